/*
 * Checks the data records of the game state: how JSON text becomes a record and goes back, what
 * the singletons hold before use, and how the assistant holder joins its two lists. Records pass
 * through engine::json::Parse and Write, so these tests also fix the key names and the field order
 * that stored text relies on.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/json/Fields.h"
#include "engine/picture/Sprite.h"
#include "game/state/ComicData.h"
#include "game/state/ComicType.h"
#include "game/state/EntityBooksData.h"
#include "game/state/GamerData.h"
#include "game/state/JsonData.h"
#include "game/state/Little_Assistant.h"
#include "game/state/Read.h"
#include "game/state/Terrace.h"

namespace {

TEST(Records, ReadMatchesKeysIgnoringCaseSkipsUnknownAndKeepsDefaults) {
    // "ID" and "Text" fill id and text despite their case, and "extra" has no field to go to and
    // is dropped without an error.
    auto r = engine::json::Parse<Read>(R"({"ID": 3, "Text": "手册", "min": 2, "max": 5, "extra": true})");
    EXPECT_EQ(r.id, 3);
    EXPECT_EQ(r.text, "手册");
    EXPECT_EQ(r.min, 2);
    EXPECT_EQ(r.max, 5);
    EXPECT_EQ(r.buy, 0);  // missing member
}

TEST(Records, DerivedRecordsCarryTheirBaseFieldsFirst) {
    auto t = engine::json::Parse<Terrace>(
        R"({"img": "Terrace/a", "id": 1, "Name": "x", "Character": 3.5, "FavoriteType": [1, 2]})");
    EXPECT_EQ(t.img, "Terrace/a");
    EXPECT_EQ(t.Character, 3.5f);
    EXPECT_EQ(t.FavoriteType, (std::vector<int>{1, 2}));
    auto written = engine::json::Write(t);
    // Sorted by bytes, a capital key such as Character would come ahead of img, so this shows that
    // the fields are written in their own order.
    EXPECT_EQ(written.begin().key(), "img");
}

TEST(Records, ComicRecordRoundTripsThroughItsFields) {
    ComicType comic;
    comic.name = "星之旅";
    comic.comicStart = ComicStart::Sale;
    // 61.5, 70 and 88.25 have exact binary forms, so the trip through text can be checked with
    // plain equality. Nested records are filled as well, to show that they travel along with the
    // outer one.
    comic.signingPhysicalComicBook.scores = {61.5f, 70};
    comic.e_Book.terrace.Name = "星河漫读";
    comic.maxScoreUpperLimit = 88.25;
    auto back = engine::json::Parse<ComicType>(engine::json::Write(comic).dump());
    EXPECT_EQ(back.name, comic.name);
    EXPECT_EQ(back.comicStart, ComicStart::Sale);
    EXPECT_EQ(back.signingPhysicalComicBook.scores, comic.signingPhysicalComicBook.scores);
    EXPECT_EQ(back.e_Book.terrace.Name, "星河漫读");
    EXPECT_EQ(back.maxScoreUpperLimit, 88.25);
    // enums read by name too
    EXPECT_EQ(engine::json::Parse<ComicType>(R"({"comicStart": "Shelves"})").comicStart, ComicStart::Shelves);
}

// The singletons live as long as the process, and nothing here resets them, so this test needs
// them untouched by any test that ran earlier in the same process.
TEST(Singletons, FreshStateHoldsItsDefaults) {
    auto& comics = ComicData::Instance();
    ASSERT_NE(comics.currentComic, nullptr);
    EXPECT_EQ(comics.currentComic->comicStart, ComicStart::TreatPublish);
    EXPECT_EQ(comics.currentComic->word, 0);
    EXPECT_FALSE(comics.currentComic->agency.isE_bookAgency);
    EXPECT_EQ(&ComicData::Instance(), &comics);

    auto& books = Assets::Script::EntityBooksSystem::EntityBooksData::Instance();
    EXPECT_TRUE(books.waitingSale.empty());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(books.saleDatas[i], 0);
        EXPECT_EQ(books.scoreDatas[i], 0);
    }
    auto& gamer = Assets::Script::GamerData::Instance();
    EXPECT_EQ(gamer.Game.Physical, nullptr);
    EXPECT_EQ(gamer.Game.MaxPhysical, 100);
    EXPECT_FALSE(JsonData::Instance().forbiddenWords.has_value());
}

TEST(Little_Assistant, JoinsRowsWithPortraitsAndAppendsOnEachCall) {
    Assets::Script::Little_Assistant holder;
    for (int i = 0; i < 3; ++i) {
        Assets::Script::LittleAssistant row;
        row.id = i;
        row.name = "a" + std::to_string(i);
        holder.little_Assistants.push_back(row);
        // Each sprite is a separate object with its own colour, so the pointer check below can
        // tell whether row 2 got portrait 2.
        holder.little_AssistantsImg.push_back(engine::SolidSprite(1, 1, 0xff0000ffu + static_cast<uint32_t>(i)));
    }
    holder.CreateLittleAssistant();
    ASSERT_EQ(holder.littleAssistantDatas.size(), 3u);
    EXPECT_EQ(holder.littleAssistantDatas[2].name, "a2");
    EXPECT_EQ(holder.littleAssistantDatas[2].VerticalPainting, holder.little_AssistantsImg[2]);
    // A second call doesn't clear the result first: three joined rows are added to the three
    // already there.
    holder.CreateLittleAssistant();
    EXPECT_EQ(holder.littleAssistantDatas.size(), 6u);

    // Three rows now face two portraits. The lengths are compared before anything is joined, so
    // the result stays at 6 and not at 8. Two empty lists are equal in length and pass.
    holder.little_AssistantsImg.pop_back();
    // Caught by hand because the message is checked too, which EXPECT_THROW alone can't do.
    try {
        holder.CreateLittleAssistant();
        FAIL() << "unequal lists must be refused";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Lists are not of equal length.");
    }
    EXPECT_EQ(holder.littleAssistantDatas.size(), 6u);

    Assets::Script::Little_Assistant empty;
    empty.CreateLittleAssistant();
    EXPECT_TRUE(empty.littleAssistantDatas.empty());
}

}  // namespace
