// The slot screens' edges: the load request, deletes by index, saves that
// fail, buttons with nothing selected, and the main menu's listing log.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/save/AtomicFile.h"
#include "engine/scene/SceneManager.h"
#include "game/save/RenderMainMenuLoadSave.h"
#include "game/save/SaveData.h"
#include "game/save/SaveManger.h"
#include "game/save/SlotList.h"

namespace {

using Assets::Script::Save::RenderMainMenuLoadSave;
using Assets::Script::Save::SaveData;
using Assets::Script::Save::SaveManger;
using Assets::Script::Save::SlotList;

// Counts live nodes of this name in the whole subtree, n included. A destroyed node adds nothing
// itself, yet its children are still visited. The tests pass the world root, so a second copy
// would be found at whatever depth it hung.
int CountNamed(engine::Node& n, const std::string& name) {
    int count = n.name() == name && !n.destroyed() ? 1 : 0;
    for (const auto& child : n.children()) count += CountNamed(*child, name);
    return count;
}

class SlotScreensTest : public savetest::SaveHubTest {
protected:
    // The ASSERT sits in a helper, so a failed save ends only the helper and the test goes on. The
    // slot is written straight through the manager, without touching a screen.
    void Save(const std::string& name) { ASSERT_EQ(SaveManger().SaveData(SlotPath(name)), SaveManger::Outcome::Saved); }
    std::vector<std::string> Listed() { return Screen()->dataFiles(); }
    // Counts the rows the player would see. A child marked destroyed may still hang in the list,
    // so it is skipped and not taken for a slot.
    int Rows() {
        int rows = 0;
        for (const auto& child : Screen()->SaveContent->children()) rows += child->destroyed() ? 0 : 1;
        return rows;
    }
};

TEST_F(SlotScreensTest, TheLoadRequestIsOneObjectThatOutlivesTheScene) {
    SaveData& first = SaveData::Instance();
    EXPECT_EQ(&SaveData::Instance(), &first);
    EXPECT_EQ(CountNamed(engine::SceneManager::World(), "SaveData"), 1);
    EXPECT_FALSE(first.IsLoadSave);
    EXPECT_EQ(first.DataPath, "");
    // The path is a marker: after the scene change only the same object could still hold it, which
    // the address check alone would not show.
    first.DataPath = "save/data/abc.qsv";
    ASSERT_TRUE(d_.load("MainMenu"));
    EXPECT_EQ(&SaveData::Instance(), &first);
    EXPECT_EQ(SaveData::Instance().DataPath, "save/data/abc.qsv");
    EXPECT_EQ(CountNamed(engine::SceneManager::World(), "SaveData"), 1);
}

TEST_F(SlotScreensTest, DeletingTheSecondOfThreeKeepsTheOthersInOrderAndABadIndexChangesNothing) {
    for (const char* name : {"a", "b", "c"}) Save(name);
    ASSERT_TRUE(d_.click("SaveButton"));
    d_.frame();
    ASSERT_EQ(Listed().size(), 3u);
    engine::LogCapture log;
    // With three slots the valid indexes are 0 to 2, so -1 is just below, 3 is just past the end,
    // and the maximum int catches any arithmetic on the index.
    for (int bad : {-1, 3, std::numeric_limits<int>::max()}) {
        Screen()->DeleteSave(bad);
        EXPECT_EQ(Listed().size(), 3u);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid index in DeleteSave."));
    // Index 1 of a, b, c is b. A frame runs before the rows are counted, and the list, the rows
    // and the disk must then agree that only b went.
    Screen()->DeleteSave(1);
    d_.frame();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"save/data/a.qsv", "save/data/c.qsv"}));
    EXPECT_EQ(Rows(), 2);
    EXPECT_FALSE(std::filesystem::exists(SlotFile("b")));
}

TEST_F(SlotScreensTest, OverwriteAndLoadWithNothingSelectedDoNothing) {
    ASSERT_TRUE(d_.click("SaveButton"));
    Save("a");
    // Taken after the slot exists, so any difference at the end could only come from the four
    // calls below.
    const std::string before = savetest::StateText();
    // Both triggers are called directly, as no button click could prove that the methods
    // themselves check the selection before they raise the overlay.
    Screen()->TriggerCoverSaveLoadingAnimation("正在覆盖存档……");
    Screen()->TriggerLoadingAnimation("正在读取存档……");
    EXPECT_FALSE(d_.shown("LoadOverlay"));
    EXPECT_FALSE(Screen()->CoverSave());
    EXPECT_FALSE(Screen()->LoadSelected());
    EXPECT_EQ(savetest::StateText(), before);
}

TEST_F(SlotScreensTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldSlot) {
    ASSERT_TRUE(d_.click("SaveButton"));
    ASSERT_TRUE(d_.type("CreateSaveInputField", "abc"));
    ASSERT_TRUE(d_.click("CreateSaveButton"));
    d_.advance(3100);
    // Read after the creation has had its time to finish. Both failures below are compared with
    // these bytes.
    const std::string old = ReadSlot("abc");
    ASSERT_TRUE(d_.click("存储条"));

    // The disk fills half way through the write.
    engine::AtomicFile::SetInterruptHookForTest([] { return true; });
    // Makes the game differ from the stored slot, so that an overwrite that went through could not
    // pass as the old file.
    savetest::Player().Fans = 99;
    ASSERT_TRUE(d_.click("CoverSaveButton"));
    // The hook is cleared before the second attempt, which must then fail because of the NaN
    // alone.
    engine::AtomicFile::SetInterruptHookForTest({});
    EXPECT_FALSE(d_.shown("LoadOverlay")) << "the overlay goes at once";
    EXPECT_TRUE(savetest::ToastShown(HubToasts(), "存档「abc」没有保存成功，原来的存档保持不变"));
    EXPECT_EQ(ReadSlot("abc"), old);

    // A number that a slot cannot hold.
    savetest::Comic().e_Book.score = std::numeric_limits<float>::quiet_NaN();
    // The row is not clicked again. The message still names abc, so the selection outlives the
    // first failed overwrite.
    ASSERT_TRUE(d_.click("CoverSaveButton"));
    EXPECT_FALSE(d_.shown("LoadOverlay"));
    EXPECT_TRUE(savetest::ToastShown(HubToasts(), "当前游戏里有无法保存的数值，存档「abc」没有保存"));
    EXPECT_EQ(ReadSlot("abc"), old);
    const auto files = SlotList::ReadFile();
    EXPECT_EQ(files, (std::vector<std::string>{"save/data/abc.qsv"})) << "no temp file is left or listed";
}

// Each row logs its own path: one listing logs each path once, so the log
// grows with the slots, not with their square.
TEST_F(SlotScreensTest, TheMainMenuLogsEachPathOnceAListing) {
    for (const char* name : {"a", "b", "c"}) Save(name);
    ASSERT_TRUE(d_.load("MainMenu"));
    // Capturing starts after the scene load, so only the listing that the click causes is counted.
    engine::LogCapture log;
    ASSERT_TRUE(d_.click("LoadGameButton"));
    std::vector<std::string> logged;
    std::size_t bytes = 0;
    for (const auto& entry : log.Entries())
        if (entry.text.starts_with(RenderMainMenuLoadSave::kPathsLog)) {
            logged.push_back(entry.text);
            bytes += entry.text.size();
        }
    EXPECT_EQ(logged,
              (std::vector<std::string>{"状态存储文件位置：save/data/a.qsv", "状态存储文件位置：save/data/b.qsv",
                                        "状态存储文件位置：save/data/c.qsv"}));
    // Many slots: the listing's log stays linear in their number.
    for (int i = 0; i < 300; ++i) Save("slot" + std::to_string(1000 + i));
    // The panel is closed and opened again to get a fresh listing, now of 3 + 300 = 303 slots.
    ASSERT_TRUE(d_.click("CloseLoadButton"));
    engine::LogCapture many;
    ASSERT_TRUE(d_.click("LoadGameButton"));
    std::size_t manyBytes = 0, manyLines = 0;
    for (const auto& entry : many.Entries())
        if (entry.text.starts_with(RenderMainMenuLoadSave::kPathsLog)) {
            manyBytes += entry.text.size();
            ++manyLines;
        }
    EXPECT_EQ(manyLines, 303u);
    // A line here takes 49 bytes at most: 27 for the prefix in UTF-8 and 22 for a path such as
    // save/data/slot1000.qsv. If each line held all paths, it would run to over 6000 bytes and
    // break the limit at once.
    EXPECT_LT(manyBytes, 303u * 64) << "each line holds one path";
    auto* menu = engine::SceneManager::FindComponent<RenderMainMenuLoadSave>();
    ASSERT_TRUE(menu);
    menu->DeleteSave(1000);
    // The first capture is still alive beside the second and hears this line too.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid index in DeleteSave."));
    EXPECT_EQ(menu->dataFiles().size(), 303u);
}

}  // namespace
