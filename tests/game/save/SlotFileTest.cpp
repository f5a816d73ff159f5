// The slot file: what a save writes, and that it reads back as it was.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "game/save/SaveManger.h"
#include "game/save/SlotList.h"
#include "game/save/SlotReader.h"
#include "game/state/EntityBooksData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"

namespace {

using Assets::Script::Save::SaveManger;
using Assets::Script::Save::SlotList;
using Assets::Script::Save::SlotReader;
using Assets::Script::Save::SlotSnapshot;
using savetest::Comic;
using savetest::Json;
using savetest::Player;

// Saves the running game through SaveManger and checks the slot from two sides: as raw JSON text
// on disk, and as the snapshot SlotReader::Read returns, which Install puts into the running game.
// The game state sits in singletons that the tests change directly, so a round trip is judged by
// comparing StateText from before and after. Other cases edit the JSON by hand between two steps,
// to bring in content a save would not write itself. The last two turn to SlotList: what it lists,
// in which order, and the folder it makes.
class SlotFileTest : public savetest::SaveStateTest {};

TEST_F(SlotFileTest, AFreshGameSavedAtOnceHoldsTheNineKeysInOrder) {
    ASSERT_EQ(SaveManger().SaveData(SlotPath("abc")), SaveManger::Outcome::Saved);
    const Json slot = Json::parse(ReadSlot("abc"));
    std::vector<std::string> keys;
    // The order check relies on Json iterating in file order; a map that sorts its keys would
    // yield CurrentComic first instead of Money.
    for (auto it = slot.begin(); it != slot.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"Money", "Konknowledge", "World_Timer", "GamerData", "CurrentComic",
                                              "HistoryComic", "WaitingSale", "SaleDatas", "SaveScore"}));
    EXPECT_EQ(slot["Money"], 1000);
    EXPECT_EQ(slot["Konknowledge"], 0);
    EXPECT_EQ(slot["World_Timer"], Json::parse(R"({"Timer": "2024-1-1-8:00"})"));
    const Json& gamer = slot["GamerData"];
    EXPECT_EQ(gamer["Physical"], 100);
    EXPECT_EQ(gamer["MaxPhysical"], 100);
    EXPECT_EQ(gamer["Name"], "林小画");
    EXPECT_EQ(gamer["Attributes"].size(), 5u);
    EXPECT_TRUE(slot["CurrentComic"]["name"].is_null()) << "no comic in production is a null name, not an empty one";
    EXPECT_EQ(slot["HistoryComic"], Json::array());
    EXPECT_EQ(slot["WaitingSale"], Json::array());
    EXPECT_EQ(slot["SaleDatas"], Json::parse("[0,0,0,0,0]"));
    EXPECT_EQ(slot["SaveScore"], Json::parse("[0,0,0,0,0]"));

    EXPECT_EQ(SlotList::ReadFile(), (std::vector<std::string>{"save/data/abc.qsv"}));
    const std::string before = savetest::StateText();
    auto read = SlotReader::Read(SlotPath("abc"));
    // A failed read ends the test here, before the snapshot is dereferenced.
    ASSERT_TRUE(read) << read.problem;
    read.snapshot->Install();
    EXPECT_EQ(savetest::StateText(), before);
    // The null name in the file comes back as an empty string, the running game's form of "no
    // comic in production".
    EXPECT_TRUE(Comic().name.empty());
}

TEST_F(SlotFileTest, EveryValueOfACareerComesBackBitForBit) {
    Player().Physical->Value(57.5f);
    auto& comic = Comic();
    comic.name = "星海漫游";
    comic.Progress = 70;
    comic.e_Book.score = 82.5f;
    comic.e_Book.numberViewers = 1200;
    comic.e_Book.numberSubscribers = 30;
    comic.maxScoreUpperLimit = 0.1;
    // Edge values for the number text: 99.99999f is the float just below 100, -0.0f differs from 0
    // only in its sign bit, and 1e-45f rounds to the smallest positive subnormal.
    comic.signingPhysicalComicBook.scores = {0.1f, 1e-7f, 99.99999f, -0.0f, 1e-45f};
    // Copied before the random scores are added below, so this record keeps the five scores above.
    auto finished = std::make_shared<ComicType>(comic);
    finished->name = "旧作";
    // One record is entered twice here and once more in waitingSale. The file holds values, not
    // pointers, so the last check of this test expects the two history entries to come back as
    // separate objects.
    ComicData::Instance().historyComic = {finished, finished};
    auto& books = Assets::Script::EntityBooksSystem::EntityBooksData::Instance();
    books.waitingSale = {finished};
    // 2147483647 is the largest 32-bit int; passing through a float would turn it into 2147483648.
    books.saleDatas = {1, 2, 3, 4, 2147483647};
    books.scoreDatas = {0.3f, 1.0f / 3, 82.5f, 0, 99.9f};
    // Random floats of every size a rating can have, so no float is written
    // shorter than it reads.
    std::mt19937 gen(7);
    for (int i = 0; i < 2000; ++i) {
        float f;
        // Random bits spread over all exponents, so tiny values come up as often as large ones,
        // which an even draw from 0 to 100 would hardly give. The condition is a negated range so
        // that NaN, which fails both comparisons, is drawn again too.
        do f = std::bit_cast<float>(static_cast<uint32_t>(gen()));
        while (!(f >= 0 && f <= 100));
        comic.signingPhysicalComicBook.scores.push_back(f);
    }
    const std::string before = savetest::StateText();
    // A copy, because comic refers to the live state, which StartGame and Install both replace.
    const ComicType original = comic;
    ASSERT_EQ(SaveManger().SaveData(SlotPath("career")), SaveManger::Outcome::Saved);
    savetest::SaveStateTest::StartGame();
    // Proves the new game really differs; otherwise the comparison after Install would pass even
    // if Install did nothing.
    ASSERT_NE(savetest::StateText(), before);

    auto read = SlotReader::Read(SlotPath("career"));
    ASSERT_TRUE(read) << read.problem;
    read.snapshot->Install();
    EXPECT_EQ(savetest::StateText(), before);
    EXPECT_EQ(std::bit_cast<uint32_t>(Player().Physical->Value()), std::bit_cast<uint32_t>(57.5f));
    EXPECT_EQ(std::bit_cast<uint32_t>(Comic().e_Book.score), std::bit_cast<uint32_t>(82.5f));
    const auto& scores = Comic().signingPhysicalComicBook.scores;
    // The loop indexes both lists, so their sizes (5 + 2000 entries) must agree first.
    ASSERT_EQ(scores.size(), original.signingPhysicalComicBook.scores.size());
    // The bits, -0 included.
    for (std::size_t i = 0; i < scores.size(); ++i)
        ASSERT_EQ(std::bit_cast<uint32_t>(scores[i]),
                  std::bit_cast<uint32_t>(original.signingPhysicalComicBook.scores[i]))
            << i;
    EXPECT_NE(ComicData::Instance().historyComic[0], ComicData::Instance().historyComic[1])
        << "each restored entry is a record of its own";
}

TEST_F(SlotFileTest, OverwritingChangesTheValuesAndKeepsTheNameAndUnknownKeys) {
    ASSERT_EQ(SaveManger().SaveData(SlotPath("abc")), SaveManger::Outcome::Saved);
    Json slot = Json::parse(ReadSlot("abc"));
    // A key the game has no field for: it survives the next save only if SaveData carries over
    // what the old file holds.
    slot["FromANewerGame"] = {{"kept", true}};
    WriteSlot("abc", slot.dump());
    Assets::Script::World_Timer::Instance().Timer->Value("2024-1-2-9:00");
    Assets::Script::World::World_Data::Instance().Money->Value(1500);
    ASSERT_EQ(SaveManger().SaveData(SlotPath("abc")), SaveManger::Outcome::Saved);
    const Json after = Json::parse(ReadSlot("abc"));
    EXPECT_EQ(after["World_Timer"]["Timer"], "2024-1-2-9:00");
    EXPECT_EQ(after["Money"], 1500);
    EXPECT_EQ(after["FromANewerGame"]["kept"], true);
    EXPECT_EQ(SlotList::ReadFile(), (std::vector<std::string>{"save/data/abc.qsv"}));
}

TEST_F(SlotFileTest, EachKeyWriterReplacesItsOwnKeyOnly) {
    ASSERT_EQ(SaveManger().SaveData(SlotPath("abc")), SaveManger::Outcome::Saved);
    const Json old = Json::parse(ReadSlot("abc"));
    // Money changes along with the rest, so a key writer that stored more than its own key would
    // put 1 where expected still has 1000.
    Assets::Script::World::World_Data::Instance().Money->Value(1);
    Player().Fans = 5;
    Comic().name = "星海漫游";
    ComicData::Instance().historyComic = {std::make_shared<ComicType>(Comic())};
    auto& books = Assets::Script::EntityBooksSystem::EntityBooksData::Instance();
    books.waitingSale = ComicData::Instance().historyComic;
    books.saleDatas = {1, 1, 1, 1, 1};
    books.scoreDatas = {2, 2, 2, 2, 2};
    using Writer = SaveManger::Outcome (SaveManger::*)(const std::string&);
    const std::vector<std::pair<Writer, const char*>> writers = {
        {&SaveManger::SaveGameData, "GamerData"},        {&SaveManger::SaveCurrentComic, "CurrentComic"},
        {&SaveManger::SaveHistoryComic, "HistoryComic"}, {&SaveManger::SaveWaitingSale, "WaitingSale"},
        {&SaveManger::SaveSaleDatas, "SaleDatas"},       {&SaveManger::SaveScoreDatas, "SaveScore"}};
    // Starts as the old slot and takes over one key per round. After the first round GamerData is
    // new while CurrentComic must still be old, so each comparison covers both the keys already
    // written and those still to come.
    Json expected = old;
    for (const auto& [writer, key] : writers) {
        SCOPED_TRACE(key);
        SaveManger saver;
        ASSERT_EQ((saver.*writer)(SlotPath("abc")), SaveManger::Outcome::Saved);
        const Json now = Json::parse(ReadSlot("abc"));
        EXPECT_NE(now[key], expected[key]);
        expected[key] = now[key];
        EXPECT_EQ(now, expected) << "only its key changed";
    }
    EXPECT_EQ(expected["Money"], 1000) << "money is written by the whole save only";
}

TEST_F(SlotFileTest, ANumberThatCannotBeWrittenRefusesTheSaveAndKeepsTheOldSlot) {
    ASSERT_EQ(SaveManger().SaveData(SlotPath("abc")), SaveManger::Outcome::Saved);
    const std::string old = ReadSlot("abc");
    engine::LogCapture log;
    // JSON has no number for NaN or infinity, so the save has to be refused as a whole, with the
    // old slot's text unchanged.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Comic().e_Book.score = bad;
        EXPECT_EQ(SaveManger().SaveData(SlotPath("abc")), SaveManger::Outcome::NotFinite);
        EXPECT_EQ(ReadSlot("abc"), old);
    }
    // Back to a finite score, so the next refusal can only come from maxScoreUpperLimit.
    Comic().e_Book.score = 0;
    Comic().maxScoreUpperLimit = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(SaveManger().SaveData(SlotPath("abc")), SaveManger::Outcome::NotFinite);
    EXPECT_EQ(ReadSlot("abc"), old);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not finite"));
}

TEST_F(SlotFileTest, AnEmptyNameInAFileIsNoComicJustAsNullIs) {
    ASSERT_EQ(SaveManger().SaveData(SlotPath("abc")), SaveManger::Outcome::Saved);
    Json slot = Json::parse(ReadSlot("abc"));
    // A save writes null for a missing name, so the empty string has to be put in by hand.
    slot["CurrentComic"]["name"] = "";
    WriteSlot("empty", slot.dump());
    auto read = SlotReader::Read(SlotPath("empty"));
    ASSERT_TRUE(read) << read.problem;
    EXPECT_TRUE(read.snapshot->CurrentComic.name.empty());
    // And a comic with a name is written as that name.
    Comic().name = "星海漫游";
    ASSERT_EQ(SaveManger().SaveData(SlotPath("named")), SaveManger::Outcome::Saved);
    EXPECT_EQ(Json::parse(ReadSlot("named"))["CurrentComic"]["name"], "星海漫游");
}

TEST_F(SlotFileTest, SlotsAreListedInNameOrderWithTheirLastSavedTime) {
    // Saved out of order, so a listing by creation time would give b, a, c and fail.
    for (const char* name : {"b", "a", "c"})
        ASSERT_EQ(SaveManger().SaveData(SlotPath(name)), SaveManger::Outcome::Saved);
    // Neither of these may be listed: the first has the slot extension but a leading dot, the
    // second another extension.
    dir_.Write("data/save/data/.hidden.qsv", "{}");
    dir_.Write("data/save/data/notes.txt", "x");
    EXPECT_EQ(SlotList::ReadFile(),
              (std::vector<std::string>{"save/data/a.qsv", "save/data/b.qsv", "save/data/c.qsv"}));
    // A fixed time, read back in local time as the row shows it.
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so month 4 is May.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 4;
    local.tm_mday = 3;
    local.tm_hour = 14;
    local.tm_min = 30;
    // Lets mktime decide whether daylight saving applies. With 0, a zone on summer time in May
    // would read the hour back as 15.
    local.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
    std::filesystem::last_write_time(SlotFile("a"), std::chrono::file_clock::from_sys(when));
    // The text stops at the hour, and 14:30 gives 14: the minutes are dropped, not rounded.
    EXPECT_EQ(SlotList::SavedTimeText(SlotPath("a")), "2026-05-03 14");
}

TEST_F(SlotFileTest, AMissingSlotFolderIsMadeAndLoggedOnce) {
    engine::LogCapture log;
    EXPECT_TRUE(SlotList::ReadFile().empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir_.path() / "data/save/data"));
    EXPECT_TRUE(log.Contains("Created data folder at: "));
    // A fresh capture, so the line logged by the first listing cannot count against the second.
    engine::LogCapture again;
    SlotList::ReadFile();
    EXPECT_FALSE(again.Contains("Created data folder at: "));
}

}  // namespace
