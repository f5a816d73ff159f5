// What may name a slot: one plain file name that lists as itself, and never
// a second spelling of a slot that is already there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/save/SlotNames.h"

namespace {

using Assets::Script::Save::SlotNames;
using Verdict = SlotNames::Verdict;

TEST(SlotNamesTest, EachRefusedKindAsksForAName) {
    const std::string longest(64, 'a');
    const std::string longestChinese = [] {
        std::string s;
        for (int i = 0; i < 64; ++i) s += "画";
        return s;
    }();
    // Four-byte characters: 55 of them are 220 bytes, within the bytes a
    // slot file's name leaves with its temp file's additions; 56 are not.
    const auto wide = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "\xf0\x9f\x8e\xa8";
        return s;
    };
    static_assert(SlotNames::kMaxBytes == 223);
    struct Case {
        std::string name;
        Verdict verdict;
    };
    const std::vector<Case> cases = {
        {"abc", Verdict::Fine},
        {"第一个存档", Verdict::Fine},
        {"存档 2", Verdict::Fine},
        {"v1.2", Verdict::Fine},
        {longest, Verdict::Fine},
        {longestChinese, Verdict::Fine},  // characters, not bytes
        {"", Verdict::Refused},
        {longest + "a", Verdict::Refused},
        {longestChinese + "画", Verdict::Refused},
        {wide(55), Verdict::Fine},
        {wide(55) + "abc", Verdict::Fine},  // 223 bytes
        {wide(55) + "abcd", Verdict::Refused},
        {wide(56), Verdict::Refused},
        {wide(60), Verdict::Refused},
        {"a/b", Verdict::Refused},
        {"../x", Verdict::Refused},
        {"a\\b", Verdict::Refused},
        {"a:b", Verdict::Refused},
        {"a*b", Verdict::Refused},
        {"a?b", Verdict::Refused},
        {"a\"b", Verdict::Refused},
        {"a<b", Verdict::Refused},
        {"a>b", Verdict::Refused},
        {"a|b", Verdict::Refused},
        {"a\nb", Verdict::Refused},
        {"a\tb", Verdict::Refused},
        {std::string("a\0b", 3), Verdict::Refused},
        {"a\x7f"
         "b",
         Verdict::Refused},
        {"a\xc2\x85"
         "b",
         Verdict::Refused},  // a C1 control character
        {".", Verdict::Refused},
        {"..", Verdict::Refused},
        {".hidden", Verdict::Refused},
        {" abc", Verdict::Refused},
        {"abc ", Verdict::Refused},
        {"abc.", Verdict::Refused},
        {"\xff\xfe", Verdict::Refused},      // not UTF-8
        {"a\xe7\x94", Verdict::Refused},     // a character cut short
        {"\xc0\xaf", Verdict::Refused},      // an overlong "/"
        {"\xed\xa0\x80", Verdict::Refused},  // a lone surrogate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.name));
        EXPECT_EQ(SlotNames::Check(c.name, {}), c.verdict);
        EXPECT_EQ(std::string(SlotNames::Message(SlotNames::Check(c.name, {}))),
                  c.verdict == Verdict::Fine ? "" : "请输入存档名字");
    }
}

TEST(SlotNamesTest, ANameThatDiffersOnlyInLetterCaseIsADuplicate) {
    const std::vector<std::string> listed = {"abc", "第一个存档", "Slot"};
    EXPECT_EQ(SlotNames::Check("abc", listed), Verdict::Duplicate);
    EXPECT_EQ(SlotNames::Check("ABC", listed), Verdict::Duplicate);
    EXPECT_EQ(SlotNames::Check("sLOT", listed), Verdict::Duplicate);
    EXPECT_EQ(SlotNames::Check("第一个存档", listed), Verdict::Duplicate);
    EXPECT_EQ(SlotNames::Check("abcd", listed), Verdict::Fine);
    EXPECT_EQ(SlotNames::Check("第二个存档", listed), Verdict::Fine);
    EXPECT_STREQ(SlotNames::Message(Verdict::Duplicate), "存档名字重复，请重新输入");
    // A refused name is refused before it is compared.
    EXPECT_EQ(SlotNames::Check("abc ", listed), Verdict::Refused);
}

TEST(SlotNamesTest, ANameAndItsSlotPathTurnIntoEachOther) {
    EXPECT_EQ(SlotNames::PathOf("abc"), "save/data/abc.qsv");
    EXPECT_EQ(SlotNames::NameOf("save/data/abc.qsv"), "abc");
    EXPECT_EQ(SlotNames::NameOf("save/data/v1.2.qsv"), "v1.2");
    EXPECT_EQ(SlotNames::NameOf(SlotNames::PathOf("第一个存档")), "第一个存档");
}

}  // namespace
