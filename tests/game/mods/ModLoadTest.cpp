/*
 * Checks the reading of mods without a screen: which files count as descriptions, how their text
 * becomes a ModOption, and which names and paths are accepted. The tests call ModLoad and ModPaths
 * directly, on files in a temporary data folder, and need no driver or scene. Two readers are
 * covered: LoadModOption takes the JSON descriptions of a folder and logs and skips the ones it
 * refuses, while ParseModFile takes one text of "key: value" entries and returns what it
 * recognises.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ModFixture.h"
#include "engine/core/Log.h"
#include "game/mods/ModLoad.h"
#include "game/mods/ModPaths.h"

namespace {

using namespace Assets::Script::Mod::MusicPacks;
namespace fs = std::filesystem;

// Drops the folder part, which differs from run to run, and keeps the order, so the sorting can be
// compared as well.
std::vector<std::string> FileNames(const std::vector<std::string>& paths) {
    std::vector<std::string> names;
    for (const auto& p : paths) names.push_back(fs::path(p).filename().string());
    return names;
}

TEST(ModLoad, ListsOnlyTheDescriptionsDirectlyInTheFolderByFileName) {
    modtest::DataFolder data;
    // b is written before a, so the expected order cannot come from the order of creation.
    data.Write("b.mod", "{}");
    data.Write("a.mod", "{}");
    data.Write("c.mod.bak", "{}");
    data.Write("notes.txt", "{}");
    data.Write("sub/d.mod", "{}");
    // A folder whose name ends in .mod: the extension alone is not enough, the entry must be a
    // file.
    fs::create_directories(data.mods() / "dir.mod");
    ModLoad load;
    EXPECT_EQ(FileNames(load.GetModOptionPath(data.mods().string())), (std::vector<std::string>{"a.mod", "b.mod"}));
    // A folder that does not exist gives an empty list and no exception.
    EXPECT_TRUE(load.GetModOptionPath((data.root / "none").string()).empty());
}

// Every description in one folder: the bad ones are logged with their file
// and skipped, the good ones still list, in file-name order.
TEST(ModLoad, EachDescriptionIsReadOnItsOwn) {
    engine::LogCapture log;
    modtest::DataFolder data;
    // A case either lists or is refused: where listedAs is set, logged is null, and the other way
    // round. The number that starts a file name fixes its place in the list.
    struct Case {
        const char* file;
        std::string text;
        const char* listedAs;  // the name it lists under, "" for no name, null when refused
        const char* logged;
    };
    // 03 starts with a UTF-8 byte order mark, and 04 is UTF-16 with the low byte first. 04 needs
    // its length because of the zero bytes: 2 for the mark and 12 characters of 2 bytes make 26.
    // 21 is over the limit by the 12 characters around the name.
    const std::vector<Case> cases = {
        {"01.mod", R"({"name": "甲", "type": ["MusicPacks"], "crookedNames": ["a"]})", "甲", nullptr},
        {"02.mod", R"({"Name": "乙", "TYPE": [1], "Producer": "某人"})", "乙", nullptr},
        {"03.mod", "\xEF\xBB\xBF{\"name\": \"丙\"}", "丙", nullptr},
        {"04.mod", std::string("\xFF\xFE{\0\"\0n\0a\0m\0e\0\"\0:\0\"\0\x01\x4E\"\0}\0", 26), "丁", nullptr},
        {"05.mod", "{}", "", nullptr},
        {"10.mod", "not json at all", nullptr, "Failed to read mod description "},
        {"11.mod", "null", nullptr, "Mod description holds null: "},
        {"12.mod", "[1, 2]", nullptr, "Failed to read mod description "},
        {"13.mod", R"({"name": "戊", "type": "MusicPacks"})", nullptr, "expected a list"},
        {"14.mod", R"({"name": "己", "type": ["Skins"]})", nullptr, "no such mod type"},
        {"15.mod", R"({"name": "庚", "crookedNames": {"a": 1}})", nullptr, "expected a list"},
        {"16.mod", R"({"name": "../.."})", nullptr, "Mod name is not a plain folder name"},
        {"17.mod", R"({"name": "a/b"})", nullptr, "Mod name is not a plain folder name"},
        {"18.mod", R"({"name": ""})", nullptr, "Mod name is not a plain folder name"},
        {"19.mod", R"({"name": "a\\b"})", nullptr, "Mod name is not a plain folder name"},
        {"20.mod", R"({"name": "/etc"})", nullptr, "Mod name is not a plain folder name"},
        {"21.mod", "{\"name\": \"" + std::string(ModLoad::kMaxDescriptionBytes, 'x') + "\"}", nullptr,
         "Mod description is too large"},
    };
    for (const auto& c : cases) data.Write(c.file, c.text);
    // A description that is a link to a file outside the mod folder.
    std::ofstream(data.root / "outside.mod") << R"({"name": "外"})";
    // The link has a fitting name and lies directly in the folder, so only following it to its
    // target shows that it leads out.
    fs::create_symlink(data.root / "outside.mod", data.mods() / "22.mod");

    ModLoad load;
    const auto options = load.LoadModOption(data.mods().string());
    std::vector<std::string> listed;
    for (const auto& o : options) listed.push_back(o.name.value_or(""));
    // The last entry is 05, which has no name at all and still lists. 18 has a name that is empty,
    // and that is refused.
    EXPECT_EQ(listed, (std::vector<std::string>{"甲", "乙", "丙", "丁", ""}));
    EXPECT_EQ(options[1].producer, "某人");
    EXPECT_EQ(*options[1].type, std::vector<ModType>{ModType::ThemePacks});
    EXPECT_FALSE(options[4].type.has_value()) << "no type: no kinds";
    for (const auto& c : cases) {
        if (!c.logged) continue;
        const std::string file = (data.mods() / c.file).string();
        bool found = false;
        // The reason and the full path must stand in the same error entry, so a message about
        // another file cannot satisfy the case.
        for (const auto& e : log.Entries())
            if (e.level == engine::LogLevel::Error && e.text.find(c.logged) != std::string::npos &&
                e.text.find(file) != std::string::npos)
                found = true;
        EXPECT_TRUE(found) << c.file << " should log \"" << c.logged << "\" with its file";
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Mod description leads out of the mod folder: "));
    for (const auto& e : log.Entries()) EXPECT_LT(e.text.size(), 2000u) << "a log line is cut to a readable length";
}

TEST(ModLoad, ParseModFileReadsTextsAndListsButNoKinds) {
    ModLoad load;
    // The text is cut at each ';' and the entries are read one by one. Spaces and quotes around a
    // value go, and empty list items are dropped, so four items give a and b. The entry logoPath
    // has no colon and leaves its field unset, and a quote that is never closed still gives its
    // text.
    const ModOption o = load.ParseModFile(
        "name: 曲包; producer : \"某人\" ;; crookedNames: [\"a\", b , , \"\"]; type: [MusicPacks];"
        " Version: 2; bogus: 1; logoPath; path: [x]; themePacksNames: \"未闭合");
    EXPECT_EQ(o.name, "曲包");
    EXPECT_EQ(o.producer, "某人");
    EXPECT_EQ(o.crookedNames, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(o.type.has_value());
    EXPECT_FALSE(o.version.has_value()) << "keys match letter for letter";
    EXPECT_FALSE(o.logoPath.has_value());
    EXPECT_FALSE(o.path.has_value()) << "a list is not a text";
    EXPECT_EQ(o.themePacksNames, "未闭合");
    // 乙 stands without brackets, so it is not taken as a list and crookedNames stays empty.
    const ModOption words = load.ParseModFile("x name: 甲; crookedNames: 乙; ");
    EXPECT_EQ(words.name, "甲") << "the pattern is searched for inside the entry";
    EXPECT_TRUE(words.crookedNames.empty());
    EXPECT_EQ(load.ParseModFile("prefix, name:\"a;b\"").name, "a") << "entries end at ';' even inside quotes";
}

TEST(ModPaths, SingleComponentsAndPathsThatStayInside) {
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "/x", "../x"})
        EXPECT_FALSE(ModPaths::IsSingleComponent(bad)) << bad;
    // Dots are refused only when they are the whole name, so "..a" and "a.b" pass.
    for (const char* good : {"a", "晴空", "a.b", "..a", "a b"}) EXPECT_TRUE(ModPaths::IsSingleComponent(good)) << good;
    // The length of 3 keeps the zero byte inside the string; without it the test would pass plain
    // "a", which is accepted.
    EXPECT_FALSE(ModPaths::IsSingleComponent(std::string("a\0b", 3)));

    modtest::DataFolder data;
    data.Write("pack/logo.png", "x");
    std::ofstream(data.root / "outside.png") << "x";
    fs::create_symlink(data.root / "outside.png", data.mods() / "pack" / "link.png");
    // This link leads up to the data root, which holds the mod folder itself. The clean-up can
    // still delete the tree, because remove_all removes links and does not follow them.
    fs::create_symlink(data.root, data.mods() / "pack" / "up");
    const fs::path mods = data.mods();
    EXPECT_TRUE(ModPaths::RelativeInside(mods, "pack/logo.png"));
    EXPECT_TRUE(ModPaths::RelativeInside(mods, "pack/./missing.png")) << "missing but inside";
    // Covers climbing with dots, also after entering a folder, a linked file, a linked folder, an
    // absolute path and an empty one.
    for (const char* bad : {"../outside.png", "../../x.png", "pack/../../outside.png", "pack/link.png",
                            "pack/up/outside.png", "/etc/passwd", ""})
        EXPECT_FALSE(ModPaths::RelativeInside(mods, bad)) << bad;
    EXPECT_FALSE(ModPaths::RelativeInside(mods, (data.root / "outside.png").string())) << "absolute";
}

}  // namespace
