// Hostile slots through the shipped hub's slot screen: the last hour of the
// clock played on and saved, a huge sparse slot, a game too large to save, a
// slot that does not read, a folder, FIFO or link in a slot's place, a full
// disk and a failing memory.
// Each case checks the toast the player sees and the log line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <new>

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/save/AtomicFile.h"
#include "engine/ui/Button.h"
#include "game/save/SlotKeys.h"
#include "game/shell/GameTimer.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"
#include "game/time/ChangesInTimer.h"
#include "tests/support/Shots.h"

namespace {

namespace fs = std::filesystem;
using Assets::Script::Save::LoadManger;
using Assets::Script::Save::RenderSave;
using Assets::Script::Save::SlotKeys;
using savetest::Json;

std::string Fill(const char* pattern, const std::string& name) {
    std::string text = pattern;
    text.replace(text.find("{0}"), 3, name);
    return text;
}

std::string Clock() { return Assets::Script::World_Timer::Instance().Timer->Value(); }
void SetClock(const std::string& text) { Assets::Script::World_Timer::Instance().Timer->Value(text); }
float Money() { return Assets::Script::World::World_Data::Instance().Money->Value(); }
void SetMoney(float v) { Assets::Script::World::World_Data::Instance().Money->Value(v); }

// What the process holds in memory now.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

class SlotHostileTest : public savetest::SaveHubTest {
protected:
    void SetUp() override {
        SaveHubTest::SetUp();
        ASSERT_TRUE(d_.click("SaveButton"));
    }
    void TearDown() override {
        engine::AtomicFile::SetInterruptHookForTest({});
        TimerManager::Instance().StopAllTimers();
        SaveHubTest::TearDown();
    }
    // The slot screen lists again (as after any change) and the row of `name` is selected.
    bool Select(const std::string& name) {
        Screen()->Start();  // lists the folder again
        for (const auto& row : Screen()->SaveContent->children()) {
            if (row->destroyed()) continue;
            engine::Node* label = row->Find("存档的名字", engine::FindMode::IncludeHidden);
            if (!label || label->GetComponent<engine::Text>()->text() != name) continue;
            engine::Node* b = row->Find("存储条", engine::FindMode::IncludeHidden);
            return b && b->GetComponent<engine::Button>()->Click();
        }
        return false;
    }
    bool Press(const char* button) {
        if (!d_.click(button)) return false;
        d_.advance(3100);
        return true;
    }
    bool Toast(const std::string& text) { return savetest::ToastShown(HubToasts(), text); }
    void Shot(const char* name) { testsupport::ShotIfAsked(d_, "SAVE_SHOTS_DIR", name); }
    void Create(const std::string& name) {
        ASSERT_TRUE(d_.type("CreateSaveInputField", name));
        ASSERT_TRUE(Press("CreateSaveButton"));
    }
    // The running game as a slot, its clock set to `clock`.
    std::string SlotAt(const std::string& clock) {
        Json slot = SlotOfState();
        slot[SlotKeys::kTimer]["Timer"] = clock;
        return slot.dump(2);
    }
};

// The last hour the clock can write: played on, the clock stays there and the
// player is told once; overwritten and loaded again, the slot reads.
TEST_F(SlotHostileTest, TheLastHourPlayedOnIsSavedAndLoadsAgain) {
    WriteSlot("末日", SlotAt("9999-12-31-22:00"));
    ASSERT_TRUE(Select("末日"));
    ASSERT_TRUE(Press("LoadSaveButton"));
    ASSERT_EQ(Clock(), "9999-12-31-22:00");
    engine::LogCapture log;
    TimerManager::Instance().StartAllTimers();
    d_.advance(GameTimer::kTickMs * 5);  // one hour, then hours that cannot come
    TimerManager::Instance().StopAllTimers();
    EXPECT_EQ(Clock(), ChangesInTimer::kLastHour);
    EXPECT_TRUE(Toast(GameTimer::kClockAtEnd));
    Shot("clock_at_last_hour");
    int told = 0;
    for (const auto& e : log.Entries()) told += e.text == "GameTimer: the clock stays at 9999-12-31-23:00.";
    EXPECT_EQ(told, 1) << "told once, not every tick";

    SetMoney(4321);
    ASSERT_TRUE(Select("末日"));
    ASSERT_TRUE(Press("CoverSaveButton"));
    EXPECT_NE(ReadSlot("末日").find("\"Timer\": \"9999-12-31-23:00\""), std::string::npos);
    SetClock("2024-1-1-8:00");
    SetMoney(1);
    ASSERT_TRUE(Select("末日"));
    ASSERT_TRUE(Press("LoadSaveButton"));
    EXPECT_EQ(Clock(), ChangesInTimer::kLastHour);
    EXPECT_EQ(Money(), 4321);
    EXPECT_FALSE(Toast(LoadManger::LoadFailedText("save/data/末日.qsv")));
}

// Slots that earlier builds wrote past the last hour still load, at the last hour.
TEST_F(SlotHostileTest, ASlotWrittenPastTheLastHourLoadsAtTheLastHour) {
    struct Case {
        const char* clock;
        bool loads;
    };
    for (const Case& c : {Case{"10000-01-01-00:00", true}, Case{"123456789-12-31-23:00", true},
                          Case{"1234567890-01-01-00:00", false}, Case{"10000-13-01-00:00", false}}) {
        SCOPED_TRACE(c.clock);
        SetClock("2024-1-1-8:00");
        WriteSlot("旧", SlotAt(c.clock));
        engine::LogCapture log;
        ASSERT_TRUE(Select("旧"));
        ASSERT_TRUE(Press("LoadSaveButton"));
        EXPECT_EQ(Clock(), c.loads ? ChangesInTimer::kLastHour : "2024-1-1-8:00");
        EXPECT_EQ(Toast(LoadManger::LoadFailedText("save/data/旧.qsv")), !c.loads);
        if (c.loads) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is past the last hour; read as 9999-12-31-23:00"));
        } else {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not read"));
        }
    }
}

// A slot past the size limit is refused on its size alone: loading and
// overwriting it read none of it, and the player sees the slot's toast.
TEST_F(SlotHostileTest, AHugeSparseSlotIsRefusedUnread) {
    const fs::path huge = SlotFile("巨大");
    fs::create_directories(huge.parent_path());
    { std::ofstream(huge) << "{"; }
    fs::resize_file(huge, std::uintmax_t{2} << 30);  // 2 GiB of holes
    const std::size_t before = ResidentBytes();
    engine::LogCapture log;
    ASSERT_TRUE(Select("巨大"));
    ASSERT_TRUE(Press("LoadSaveButton"));
    EXPECT_TRUE(Toast(LoadManger::LoadFailedText("save/data/巨大.qsv")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "it is 2147483648 bytes, past the limit of 33554432 bytes"));
    ASSERT_TRUE(Select("巨大"));
    ASSERT_TRUE(Press("CoverSaveButton"));
    EXPECT_TRUE(Toast(Fill(RenderSave::kUnreadableSlot, "巨大")));
    EXPECT_LT(ResidentBytes(), before + (16u << 20)) << "nothing of it was read";
    EXPECT_EQ(fs::file_size(huge), std::uintmax_t{2} << 30) << "kept as it is";
    Shot("huge_slot_overwrite_refused");  // drawing costs memory of its own: after the measure
}

// The limit itself: a slot of exactly the limit loads, one byte more is refused.
TEST_F(SlotHostileTest, ASlotAtTheSizeLimitLoadsAndOneByteMoreDoesNot) {
    const std::string slot = SlotAt("2030-5-5-5:00");
    const std::size_t limit = engine::SaveStore::kMaxFileBytes;
    for (std::size_t size : {limit, limit + 1}) {
        SCOPED_TRACE(size);
        SetClock("2024-1-1-8:00");
        WriteSlot("边界", slot + std::string(size - slot.size(), ' '));
        ASSERT_EQ(fs::file_size(SlotFile("边界")), size);
        ASSERT_TRUE(Select("边界"));
        ASSERT_TRUE(Press("LoadSaveButton"));
        EXPECT_EQ(Clock(), size == limit ? "2030-5-5-5:00" : "2024-1-1-8:00");
        EXPECT_EQ(Toast(LoadManger::LoadFailedText("save/data/边界.qsv")), size > limit);
    }
}

// The writer keeps to the reader's limit: a game that writes exactly the limit
// is saved, one byte more is refused with the old slot kept whole and the
// player told, so a saved slot always loads again.
TEST_F(SlotHostileTest, ASaveAtTheSizeLimitIsWrittenAndOneByteMoreIsRefused) {
    Create("大档");
    const std::size_t limit = engine::SaveStore::kMaxFileBytes;
    auto finished = std::make_shared<ComicType>();
    ComicData::Instance().historyComic.push_back(finished);
    // The slot as the writer lays it out, with an empty name to grow.
    const std::size_t bare = SlotOfState().dump(2).size() + 1;
    for (std::size_t size : {limit, limit + 1}) {
        SCOPED_TRACE(size);
        finished->name = std::string(size - bare, 'x');
        const std::string old = ReadSlot("大档");
        engine::LogCapture log;
        ASSERT_TRUE(Select("大档"));
        ASSERT_TRUE(Press("CoverSaveButton"));
        const bool refused = size > limit;
        EXPECT_EQ(Toast(Fill(RenderSave::kSaveFailed, "大档")), refused);
        if (refused) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "past the limit of 33554432 bytes"));
            EXPECT_EQ(ReadSlot("大档"), old) << "the old slot is kept whole";
            Shot("save_past_the_size_limit");
        } else {
            EXPECT_EQ(fs::file_size(SlotFile("大档")), limit);
        }
    }
    finished->name.clear();
}

// A listed slot that does not read cannot be overwritten until it is deleted.
TEST_F(SlotHostileTest, AListedSlotThatDoesNotReadSaysDeleteItFirst) {
    WriteSlot("坏", "[1, 2, 3]");
    engine::LogCapture log;
    ASSERT_TRUE(Select("坏"));
    ASSERT_TRUE(Press("CoverSaveButton"));
    EXPECT_TRUE(Toast(Fill(RenderSave::kUnreadableSlot, "坏")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is malformed: the top level is array"));
    EXPECT_EQ(ReadSlot("坏"), "[1, 2, 3]");
}

// A folder, a FIFO or a link under a slot's name: 新建存档 says a file is in the way.
TEST_F(SlotHostileTest, SomethingInASlotsPlaceIsNamedInTheToast) {
    const fs::path folder = SlotFile("x").parent_path();
    fs::create_directories(folder);
    fs::create_directory(folder / "目录.qsv");
    ASSERT_EQ(::mkfifo((folder / "管道.qsv").c_str(), 0600), 0);
    fs::create_symlink(dir_.path() / "elsewhere.qsv", folder / "外链.qsv");
    { std::ofstream(folder / "real.json") << "{}"; }
    fs::create_symlink(folder / "real.json", folder / "内链.qsv");
    for (const char* name : {"目录", "管道", "外链", "内链"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        Create(name);
        EXPECT_TRUE(Toast(Fill(RenderSave::kNameInTheWay, name)));
        if (std::string(name) == "目录") Shot("slot_name_in_the_way");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is taken by something that is not a slot"));
    }
    EXPECT_TRUE(fs::is_directory(folder / "目录.qsv"));
    EXPECT_TRUE(fs::is_fifo(folder / "管道.qsv"));
    EXPECT_TRUE(fs::is_symlink(folder / "内链.qsv"));
    EXPECT_FALSE(fs::exists(dir_.path() / "elsewhere.qsv"));
    EXPECT_EQ(Screen()->dataFiles(), std::vector<std::string>{}) << "none of them is listed";
}

// A failed write says what became of the slot: a new one was not written, an
// old one stays as it was, whether the disk filled or the memory ran out.
TEST_F(SlotHostileTest, AFailedWriteTellsThePlayerWhatBecameOfTheSlot) {
    Create("旧档");
    ASSERT_TRUE(fs::exists(SlotFile("旧档")));
    const std::string old = ReadSlot("旧档");
    struct Case {
        const char* what;
        engine::AtomicFile::InterruptHook hook;
        const char* log;
    };
    const Case cases[] = {
        {"full disk", [] { return true; }, "write interrupted"},
        {"no memory", []() -> bool { throw std::bad_alloc(); }, "std::bad_alloc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        savetest::Player().Fans = 77;
        engine::AtomicFile::SetInterruptHookForTest(c.hook);
        engine::LogCapture log;
        Create("新档");
        EXPECT_TRUE(Toast(Fill(RenderSave::kNewSaveFailed, "新档")));
        Shot("new_slot_failed");
        EXPECT_FALSE(fs::exists(SlotFile("新档")));
        ASSERT_TRUE(Select("旧档"));
        ASSERT_TRUE(Press("CoverSaveButton"));
        engine::AtomicFile::SetInterruptHookForTest({});
        EXPECT_TRUE(Toast(Fill(RenderSave::kSaveFailed, "旧档")));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.log));
        EXPECT_EQ(ReadSlot("旧档"), old);
        EXPECT_EQ(Screen()->ReadFile(), std::vector<std::string>{"save/data/旧档.qsv"}) << "no temp file is left";
    }
}

}  // namespace
