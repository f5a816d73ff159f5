/*
 * Checks save files that hold JSON values by key under one data folder: typed round trips,
 * replaced keys, refused paths, damaged files and interrupted writes. SaveStore turns a relative
 * slot path into a place below AppData::Root, and a test hook in AtomicFile can stop a write
 * midway. Root and hook are process-wide, so the fixture sets a temporary root before each test
 * and resets both afterwards. A failed save returns false and a failed load throws SaveError.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/TempDir.h"
#include "engine/save/AppData.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/SaveStore.h"

using engine::AppData;
using engine::AtomicFile;
using engine::LogCapture;
using engine::LogLevel;
using engine::SaveError;
using engine::SaveStore;

namespace {

enum class Mood { Calm, Busy };

struct Entry {
    std::string name;
    int value = 0;
    // Ties each member to its key in the JSON. C++ offers no list of members to walk, so a new
    // member needs a line here or it would not survive a save.
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("name", &Entry::name), Field("value", &Entry::value));
    }
    // Compares all members, so a round trip that loses or alters one of them is noticed.
    bool operator==(const Entry&) const = default;
};

// Brings together the shapes a stored value can take here: text, whole number, float, enum, a list
// of nested structs and an optional one.
struct Profile {
    std::string Avatar;
    std::string Name;
    int Fans = 0;
    float Physical = 0;
    Mood mood = Mood::Calm;
    std::vector<Entry> Attributes;
    // Empty in a default Profile, which lets the round trip cover both the filled and the empty
    // state.
    std::optional<Entry> best;
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("Avatar", &Profile::Avatar), Field("Name", &Profile::Name),
                               Field("Fans", &Profile::Fans), Field("Physical", &Profile::Physical),
                               Field("mood", &Profile::mood), Field("Attributes", &Profile::Attributes),
                               Field("best", &Profile::best));
    }
    bool operator==(const Profile&) const = default;
};

constexpr const char* kSlot = "save/data/slot1.qsv";

// Every test gets its own data folder.
class SaveStoreTest : public ::testing::Test {
protected:
    // The root is one level below the temporary folder, so a test can check that nothing lands
    // beside it.
    void SetUp() override { AppData::SetRoot(dir_.path() / "data"); }
    // Runs even when a test stops early at a failed ASSERT, so a hook left in place cannot make
    // the saves of later tests fail.
    void TearDown() override {
        AtomicFile::SetInterruptHookForTest({});
        AppData::SetRoot({});
    }
    std::string SlotText() const { return dir_.Read("data/save/data/slot1.qsv"); }
    // Reads the disk directly and so shows hidden and temporary files, which SaveStore::ListFiles
    // leaves out. directory_iterator promises no order, hence the sort.
    std::vector<std::string> FilesIn(const std::string& rel) const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_.path() / rel))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir_;
};

}  // namespace

template <>
struct engine::json::EnumNames<Mood> {
    // Listed in the order of the enumerators, Calm as 0 and Busy as 1. A new Mood needs its name
    // at the same position.
    static constexpr std::array names{"Calm", "Busy"};
};

TEST_F(SaveStoreTest, TypedValuesRoundTrip) {
    // No field keeps its default, so one that is dropped on the way shows up as a difference.
    Profile p{"Role/Avatar/3", "小明", 12, 87.5f, Mood::Busy, {{"画技", 3}, {"剧情", 5}}, Entry{"x", -1}};
    ASSERT_TRUE(SaveStore::Save(kSlot, "Money", 1000.0f));
    ASSERT_TRUE(SaveStore::Save(kSlot, "Konknowledge", 0.1f));
    ASSERT_TRUE(SaveStore::Save(kSlot, "Timer", std::string("2024-1-1-8:00")));
    ASSERT_TRUE(SaveStore::Save(kSlot, "SaleDatas", std::array<int, 5>{1, 2, 3, 4, 5}));
    // Neither 1/3 nor 0.1 is exact in binary. The loads below compare exactly, so the stored text
    // must have enough digits to give back the same float.
    ASSERT_TRUE(SaveStore::Save(kSlot, "SaveScore", std::array<float, 5>{0.5f, 1.0f / 3.0f, 0, 0, 0}));
    ASSERT_TRUE(SaveStore::Save(kSlot, "GamerData", p));
    // The default Profile checks that an empty list and an empty optional come back empty beside a
    // filled neighbour.
    ASSERT_TRUE(SaveStore::Save(kSlot, "HistoryComic", std::vector<Profile>{p, Profile{}}));
    // JSON has no number for NaN, so it must be stored in some other form that Load<float> turns
    // back into NaN.
    ASSERT_TRUE(SaveStore::Save(kSlot, "Odd", std::numeric_limits<float>::quiet_NaN()));
    // A literal is a character array and not a std::string; it must still be stored as text.
    ASSERT_TRUE(SaveStore::Save(kSlot, "Literal", "封面"));

    EXPECT_EQ(SaveStore::Load<float>(kSlot, "Money"), 1000.0f);
    EXPECT_EQ(SaveStore::Load<float>(kSlot, "Konknowledge"), 0.1f);
    EXPECT_EQ(SaveStore::Load<std::string>(kSlot, "Timer"), "2024-1-1-8:00");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((SaveStore::Load<std::array<int, 5>>(kSlot, "SaleDatas")), (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ((SaveStore::Load<std::array<float, 5>>(kSlot, "SaveScore"))[1], 1.0f / 3.0f);
    EXPECT_EQ(SaveStore::Load<Profile>(kSlot, "GamerData"), p);
    auto history = SaveStore::Load<std::vector<Profile>>(kSlot, "HistoryComic");
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0], p);
    EXPECT_EQ(history[1], Profile{});
    EXPECT_TRUE(std::isnan(SaveStore::Load<float>(kSlot, "Odd")));
    EXPECT_EQ(SaveStore::Load<std::string>(kSlot, "Literal"), "封面");
    EXPECT_NE(SlotText().find("小明"), std::string::npos) << "text is stored as UTF-8, readable";
}

TEST_F(SaveStoreTest, SaveReplacesOneKeyAndKeepsTheOthersInTheirOrder) {
    ASSERT_TRUE(SaveStore::Save(kSlot, "Money", 1000));
    ASSERT_TRUE(SaveStore::Save(kSlot, "Konknowledge", 0));
    ASSERT_TRUE(SaveStore::Save(kSlot, "World_Timer", std::string("2024-1-1-8:00")));
    // Money changes from a whole number to a fraction but keeps its first place among the keys.
    ASSERT_TRUE(SaveStore::Save(kSlot, "Money", 250.5f));
    EXPECT_EQ(SaveStore::Keys(kSlot), (std::vector<std::string>{"Money", "Konknowledge", "World_Timer"}));
    EXPECT_EQ(SaveStore::Load<float>(kSlot, "Money"), 250.5f);
    EXPECT_EQ(SaveStore::Load<std::string>(kSlot, "World_Timer"), "2024-1-1-8:00");
    // The same key with another shape replaces it too.
    ASSERT_TRUE(SaveStore::Save(kSlot, "Konknowledge", std::vector<int>{1, 2}));
    EXPECT_EQ(SaveStore::Load<std::vector<int>>(kSlot, "Konknowledge"), (std::vector<int>{1, 2}));
    EXPECT_TRUE(SaveStore::HasKey(kSlot, "World_Timer"));
    EXPECT_FALSE(SaveStore::HasKey(kSlot, "world_timer")) << "keys are exact";
    // Keys other programs wrote stay as they were.
    ASSERT_TRUE(SaveStore::Delete(kSlot));
    // Written past SaveStore, to give the file a nested value that no type in this test describes.
    dir_.Write("data/save/data/slot1.qsv", R"({"Extra": {"deep": [1, "two"]}, "Money": 1})");
    ASSERT_TRUE(SaveStore::Save(kSlot, "Money", 2));
    // dump() prints without spaces, so this compares the content and not the spacing of the file.
    EXPECT_EQ(SaveStore::LoadJson(kSlot, "Extra").dump(), R"({"deep":[1,"two"]})");
    EXPECT_EQ(SaveStore::Keys(kSlot), (std::vector<std::string>{"Extra", "Money"}));
}

TEST_F(SaveStoreTest, SaveAllWritesSeveralKeysAsOne) {
    ASSERT_TRUE(SaveStore::Save(kSlot, "Keep", 1));
    ASSERT_TRUE(SaveStore::Save(kSlot, "Money", 1));
    // The values are converted to JSON beforehand, so one call can carry different types. Money is
    // replaced in its place and SaleDatas is added at the end.
    ASSERT_TRUE(SaveStore::SaveAll(
        kSlot, {{"Money", engine::json::Write(500.5f)}, {"SaleDatas", engine::json::Write(std::array<int, 5>{})}}));
    EXPECT_EQ(SaveStore::Keys(kSlot), (std::vector<std::string>{"Keep", "Money", "SaleDatas"}));
    EXPECT_EQ(SaveStore::Load<float>(kSlot, "Money"), 500.5f);
    // Interrupted, none of the keys changes.
    AtomicFile::SetInterruptHookForTest([] { return true; });
    LogCapture capture;
    // Two existing keys and a new one: a partly applied change would show in at least one of the
    // three checks below.
    EXPECT_FALSE(SaveStore::SaveAll(kSlot, {{"Money", 1}, {"Keep", 2}, {"New", 3}}));
    AtomicFile::SetInterruptHookForTest({});
    EXPECT_EQ(SaveStore::Load<float>(kSlot, "Money"), 500.5f);
    EXPECT_EQ(SaveStore::Load<int>(kSlot, "Keep"), 1);
    EXPECT_FALSE(SaveStore::HasKey(kSlot, "New"));
}

TEST_F(SaveStoreTest, LoadHasNoDefaultAndNamesTheFileAndProblem) {
    ASSERT_TRUE(SaveStore::Save(kSlot, "Money", 10));
    ASSERT_TRUE(SaveStore::Save(kSlot, "Name", std::string("abc")));
    struct Case {
        const char* file;
        const char* key;
        std::string expected;
    };
    // Three causes of failure: no file, no key, and a path that climbs out. The error must name
    // the file as the caller wrote it, and its reason must also reach the log.
    for (const Case& c : {Case{"save/data/none.qsv", "Money", "does not exist"}, Case{kSlot, "Fans", "no key \"Fans\""},
                          Case{"../escape.qsv", "Money", "leaves the data folder"}}) {
        SCOPED_TRACE(c.key);
        LogCapture capture;
        try {
            (void)SaveStore::Load<int>(c.file, c.key);
            // Reached only if Load returns, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const SaveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.expected));
    }
    LogCapture capture;
    EXPECT_THROW((void)SaveStore::Load<int>(kSlot, "Name"), SaveError) << "a text is no whole number";
    // A single number is not accepted as a list of five.
    EXPECT_THROW((void)(SaveStore::Load<std::array<int, 5>>(kSlot, "Money")), SaveError);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Name"));
}

TEST_F(SaveStoreTest, MalformedFileIsLoggedLoadAnswersNothingAndSaveLeavesItAlone) {
    // The rows are a cut-off object, JSON that is no object, an empty file, bytes that are not
    // UTF-8, text after the object, and lists nested 100000 deep, which must be refused without
    // exhausting the stack. The length 10 is given because the string would otherwise end at its
    // null byte.
    for (const std::string& bad : std::vector<std::string>{
             "{\"Money\": 10, ", "[1, 2]", "", "42", std::string("\xff\xfe\0garbage", 10), "{\"Money\": 10} trailing",
             "{\"Money\": 1, \"Deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}"}) {
        // Shortened because the deeply nested row has over 200000 characters.
        SCOPED_TRACE(bad.substr(0, 40));
        dir_.Write("data/save/data/slot1.qsv", bad);
        LogCapture capture;
        EXPECT_THROW((void)SaveStore::Load<int>(kSlot, "Money"), SaveError);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"save/data/slot1.qsv\" failed: the file is malformed"));
        // Emptied so that the next check can match only what Save logs.
        capture.Clear();
        EXPECT_FALSE(SaveStore::Save(kSlot, "Money", 20));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"save/data/slot1.qsv\" is malformed"));
        EXPECT_EQ(SlotText(), bad) << "the player's file is not overwritten";
        // Queries answer as if the file held no keys, yet Exists still sees it, so a damaged slot
        // can be told from an absent one.
        EXPECT_FALSE(SaveStore::HasKey(kSlot, "Money"));
        EXPECT_TRUE(SaveStore::Keys(kSlot).empty());
        EXPECT_TRUE(SaveStore::Exists(kSlot));
    }
    // Deleting the broken slot lets the player save again.
    EXPECT_TRUE(SaveStore::Delete(kSlot));
    EXPECT_TRUE(SaveStore::Save(kSlot, "Money", 20));
}

TEST_F(SaveStoreTest, HostilePathsAreRefusedAndNothingLandsOutside) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the whole of "a\0b.qsv", which a plain C string would cut to "a". Other
    // rows are empty, absolute, climb out of the data folder, or name a folder instead of a file.
    for (std::string_view bad : {""sv, "/tmp/cc-hostile.qsv"sv, "../x.qsv"sv, "save/data/../../../x.qsv"sv,
                                 "save/data/"sv, "."sv, "save/.."sv, "a\0b.qsv"sv, "save/data/.."sv}) {
        SCOPED_TRACE(std::string(bad));
        LogCapture capture;
        EXPECT_FALSE(SaveStore::Save(bad, "Money", 1));
        EXPECT_FALSE(SaveStore::Exists(bad));
        EXPECT_FALSE(SaveStore::Delete(bad));
        EXPECT_FALSE(SaveStore::Resolve(bad));
        EXPECT_THROW((void)SaveStore::Load<int>(bad, "Money"), SaveError);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "refused")) << "the refusal is logged";
    }
    EXPECT_FALSE(std::filesystem::exists("/tmp/cc-hostile.qsv"));
    // Not even the data folder exists yet: neither setting the root nor a refused save creates it.
    EXPECT_EQ(FilesIn(""), (std::vector<std::string>{})) << "nothing written beside the data folder";
    // Names that only look odd stay inside and work.
    ASSERT_TRUE(SaveStore::Save("save/./data/we..ird name 存档.qsv", "Money", 5));
    EXPECT_EQ(SaveStore::Load<int>("save/data/we..ird name 存档.qsv", "Money"), 5);
    EXPECT_EQ(*SaveStore::Resolve("save//data/x.qsv"), AppData::Root() / "save/data/x.qsv");
}

TEST_F(SaveStoreTest, DeleteExistsAndListFiles) {
    for (const char* f : {"save/data/b.qsv", "save/data/a.qsv", "save/data/c.txt", "save/data/sub/d.qsv"})
        ASSERT_TRUE(SaveStore::Save(f, "Money", 1));
    // These three names start with a dot and must stay out of the listings: a hidden file, a
    // temporary one, and a bare extension.
    dir_.Write("data/save/data/.hidden.qsv", "{}");
    dir_.Write("data/save/data/.~a.qsv.1.0.tmp", "{}");
    dir_.Write("data/save/data/.qsv", "{}");
    // Results are sorted and relative to the data folder, so they can be passed straight to Load.
    // Files in sub are left out. The extension works with or without its dot, and an empty one
    // matches all visible files.
    EXPECT_EQ(SaveStore::ListFiles("save/data", ".qsv"),
              (std::vector<std::string>{"save/data/a.qsv", "save/data/b.qsv"}));
    EXPECT_EQ(SaveStore::ListFiles("save/data/", "qsv"),
              (std::vector<std::string>{"save/data/a.qsv", "save/data/b.qsv"}));
    EXPECT_EQ(SaveStore::ListFiles("save/data", ""),
              (std::vector<std::string>{"save/data/a.qsv", "save/data/b.qsv", "save/data/c.txt"}));
    // This folder holds only another folder, and listings do not descend.
    EXPECT_EQ(SaveStore::ListFiles("save", ".qsv"), (std::vector<std::string>{}));
    EXPECT_TRUE(SaveStore::ListFiles("mod", ".json").empty()) << "a missing folder lists nothing";
    EXPECT_EQ(SaveStore::Load<int>(SaveStore::ListFiles("save/data", ".qsv")[0], "Money"), 1);

    EXPECT_TRUE(SaveStore::Exists("save/data/a.qsv"));
    // The path is there, but a folder does not count as a save file.
    EXPECT_FALSE(SaveStore::Exists("save/data"));
    EXPECT_TRUE(SaveStore::Delete("save/data/a.qsv"));
    EXPECT_FALSE(SaveStore::Exists("save/data/a.qsv"));
    LogCapture capture;
    // Deleting a file that is already gone is reported as false.
    EXPECT_FALSE(SaveStore::Delete("save/data/a.qsv"));
    EXPECT_FALSE(SaveStore::Delete("save/data")) << "a folder is not a save file";
    EXPECT_THROW((void)SaveStore::Load<int>("save/data/a.qsv", "Money"), SaveError);
    EXPECT_EQ(SaveStore::ListFiles("save/data", ".qsv"), (std::vector<std::string>{"save/data/b.qsv"}));
}

TEST_F(SaveStoreTest, FailedWriteLeavesThePreviousFileWhole) {
    ASSERT_TRUE(SaveStore::Save(kSlot, "Money", 1000));
    // Makes the file several thousand bytes long, so a partly written one could not pass for the
    // whole.
    ASSERT_TRUE(SaveStore::Save(kSlot, "Name", std::string(5000, 'x')));
    const std::string before = SlotText();
    // Returning true makes the write fail midway while the process lives on, so it can still
    // remove its temporary file. The crash test below covers the case where it cannot.
    AtomicFile::SetInterruptHookForTest([] { return true; });
    LogCapture capture;
    EXPECT_FALSE(SaveStore::Save(kSlot, "Money", 5));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "slot1.qsv"));
    EXPECT_EQ(SlotText(), before);
    EXPECT_EQ(FilesIn("data/save/data"), (std::vector<std::string>{"slot1.qsv"})) << "no temp file is left";
    AtomicFile::SetInterruptHookForTest({});
    EXPECT_EQ(SaveStore::Load<int>(kSlot, "Money"), 1000);
    // The same save works once the hook is gone, so the failure left nothing behind that blocks
    // later writes.
    EXPECT_TRUE(SaveStore::Save(kSlot, "Money", 5));
    EXPECT_EQ(SaveStore::Load<int>(kSlot, "Money"), 5);
}

TEST_F(SaveStoreTest, CrashInTheMiddleOfAWriteLeavesThePreviousFileWhole) {
    // Forked where it stands (not re-run), so the child writes into this test's folder.
    ::testing::FLAGS_gtest_death_test_style = "fast";
    ASSERT_TRUE(SaveStore::Save(kSlot, "Money", 1000));
    ASSERT_TRUE(SaveStore::Save(kSlot, "HistoryComic", std::vector<int>(2000, 7)));
    const std::string before = SlotText();
    // The process dies with half the new file on the disk, as in a power cut.
    EXPECT_EXIT(
        {
            AtomicFile::SetInterruptHookForTest([]() -> bool { std::_Exit(3); });
            SaveStore::Save(kSlot, "Money", 5);
        },
        ::testing::ExitedWithCode(3), "");
    // The forked child set the hook in its own copy of the memory, so the parent has none to clear
    // and can read and save at once.
    EXPECT_EQ(SlotText(), before);
    EXPECT_EQ(SaveStore::Load<int>(kSlot, "Money"), 1000);
    EXPECT_EQ(SaveStore::Keys(kSlot), (std::vector<std::string>{"Money", "HistoryComic"}));
    // std::_Exit ends the process without any cleanup, which leaves two files: the slot and the
    // temporary one.
    EXPECT_EQ(FilesIn("data/save/data").size(), 2u) << "the crash left its temp file behind";
    EXPECT_EQ(SaveStore::ListFiles("save/data", ".qsv"), (std::vector<std::string>{kSlot}))
        << "the half-written temp file is no slot";
    EXPECT_EQ(FilesIn("data/save/data"), (std::vector<std::string>{"slot1.qsv"}))
        << "the listing clears what the dead writer left";
    EXPECT_TRUE(SaveStore::Save(kSlot, "Money", 6));
    EXPECT_EQ(SaveStore::Load<int>(kSlot, "Money"), 6);
}

TEST_F(SaveStoreTest, SavesFromTwoThreadsKeepEveryKey) {
    // A save must keep the other keys, so it reads the file, changes one key and writes everything
    // back. If the two threads could interleave between those steps, one would overwrite a key the
    // other had just added.
    auto writer = [](const char* prefix) {
        for (int i = 0; i < 20; ++i) SaveStore::Save(kSlot, prefix + std::to_string(i), i);
    };
    std::thread a(writer, "a"), b(writer, "b");
    a.join();
    b.join();
    // Two prefixes times 20 numbers give 40 distinct keys.
    EXPECT_EQ(SaveStore::Keys(kSlot).size(), 40u);
    EXPECT_EQ(SaveStore::Load<int>(kSlot, "b19"), 19);
}

// A root given to SetRoot comes first, then XDG_DATA_HOME if it is absolute, then .local/share
// under HOME. The environment is read again on each call, as the answers change below without
// another SetRoot.
TEST(AppData, RootFollowsSetRootThenXdgThenHome) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Copied into strings because setenv may invalidate the pointers from getenv. The optional
    // keeps an unset variable apart from one set to empty text.
    std::optional<std::string> savedXdg = xdg ? std::optional<std::string>(xdg) : std::nullopt;
    std::optional<std::string> savedHome = home ? std::optional<std::string>(home) : std::nullopt;

    AppData::SetRoot({});
    ::setenv("XDG_DATA_HOME", "/x/share", 1);
    ::setenv("HOME", "/home/p", 1);
    EXPECT_EQ(AppData::Root(), std::filesystem::path("/x/share/comic-career"));
    ::setenv("XDG_DATA_HOME", "relative/share", 1);
    // A relative XDG_DATA_HOME is ignored, so the answer falls back to HOME.
    EXPECT_EQ(AppData::Root(), std::filesystem::path("/home/p/.local/share/comic-career"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(AppData::Root(), std::filesystem::path("/home/p/.local/share/comic-career"));
    AppData::SetRoot("/srv/d/../data");
    // The given root is normalized: /srv/d/../data becomes /srv/data. A relative one, as below, is
    // taken from the current folder.
    EXPECT_EQ(AppData::Root(), std::filesystem::path("/srv/data"));
    AppData::SetRoot("rel");
    EXPECT_EQ(AppData::Root(), std::filesystem::current_path() / "rel");
    AppData::SetRoot({});

    // XDG_DATA_HOME is already unset here, so only a former value must be put back. HOME was
    // overwritten and needs both branches.
    if (savedXdg) ::setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
    if (savedHome) ::setenv("HOME", savedHome->c_str(), 1);
    else ::unsetenv("HOME");
}

TEST_F(SaveStoreTest, StaleTempsGoWhenThatSlotIsSavedAndLiveOnesStay) {
    ASSERT_TRUE(SaveStore::Save(kSlot, "Money", 1));
    // pid 0x7ffffff0 stands for a writer that is gone; our own pid for a live one.
    const std::string dead = ".~slot1.qsv.2147483632.0.tmp";
    const std::string other = ".~other.qsv.2147483632.0.tmp";
    const std::string live = ".~slot1.qsv." + std::to_string(::getpid()) + ".99.tmp";
    for (const auto& name : {dead, other, live}) dir_.Write("data/save/data/" + name, "{\"Mo");
    ASSERT_TRUE(SaveStore::Save(kSlot, "Money", 2));
    // Saving a slot clears only that slot's dead temporary files. The one of the other slot stays
    // until the listing below goes through the folder, and the live one survives both.
    EXPECT_EQ(FilesIn("data/save/data"), (std::vector<std::string>{other, live, "slot1.qsv"}));
    SaveStore::ListFiles("save/data", ".qsv");
    EXPECT_EQ(FilesIn("data/save/data"), (std::vector<std::string>{live, "slot1.qsv"}));
}

TEST_F(SaveStoreTest, SymbolicLinksNeverLeadOutOfTheDataFolder) {
    namespace fs = std::filesystem;
    const fs::path outside = dir_.path() / "outside";
    fs::create_directories(outside);
    dir_.Write("outside/victim.qsv", "{\"Money\": 7}");
    fs::create_directories(dir_.path() / "data/save");
    // The slot's folder is itself the link here. The path text stays within the data folder, so
    // only following the link shows that it leads outside.
    fs::create_directory_symlink(outside, dir_.path() / "data/save/data");
    LogCapture log;
    EXPECT_FALSE(SaveStore::Save(kSlot, "Money", 1));
    EXPECT_THROW(SaveStore::Load<int>("save/data/victim.qsv", "Money"), SaveError);
    EXPECT_FALSE(SaveStore::Delete("save/data/victim.qsv"));
    EXPECT_TRUE(SaveStore::ListFiles("save/data", ".qsv").empty());
    // Unchanged content shows that neither the save nor the delete reached through the link.
    EXPECT_EQ(dir_.Read("outside/victim.qsv"), "{\"Money\": 7}");
    EXPECT_FALSE(fs::exists(outside / "slot1.qsv"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "symbolic link"));

    // A slot file that is itself a link out is no slot either.
    fs::remove(dir_.path() / "data/save/data");
    fs::create_directories(dir_.path() / "data/save/data");
    // Now the folder is real and the file is the link. The listing skips it, and both loading and
    // saving refuse it instead of touching its target.
    fs::create_symlink(outside / "victim.qsv", dir_.path() / "data/save/data/linked.qsv");
    EXPECT_TRUE(SaveStore::ListFiles("save/data", ".qsv").empty());
    EXPECT_THROW(SaveStore::Load<int>("save/data/linked.qsv", "Money"), SaveError);
    EXPECT_FALSE(SaveStore::Save("save/data/linked.qsv", "Money", 1));
    EXPECT_EQ(dir_.Read("outside/victim.qsv"), "{\"Money\": 7}");
}

TEST_F(SaveStoreTest, LastWriteTimeIsTheTimeOfTheLastSave) {
    // Before the first save there is no file, and the answer is an empty optional.
    EXPECT_FALSE(SaveStore::LastWriteTime(kSlot));
    // Two seconds of slack on either side allow for file times that are coarser than the system
    // clock.
    const auto before = std::chrono::system_clock::now() - std::chrono::seconds(2);
    ASSERT_TRUE(SaveStore::Save(kSlot, "Money", 1));
    auto written = SaveStore::LastWriteTime(kSlot);
    ASSERT_TRUE(written);
    EXPECT_GE(*written, before);
    EXPECT_LE(*written, std::chrono::system_clock::now() + std::chrono::seconds(2));
}
