/*
 * Checks how a new comic is created from the player's picks and when a comic may be started. SetUp
 * replaces the shared pairing tables and forbidden words with small known ones, and TearDown
 * restores them. Pick fills in a complete set of choices on the current comic; CreateComic then
 * either replaces that record with a fresh one or, when something is missing, leaves it in place.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "engine/core/Log.h"
#include "game/rules/InitComic.h"
#include "game/state/JsonData.h"

namespace {

class InitComicTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        auto& t = JsonData::Instance();
        savedTypes_ = t.TypePairings;
        savedScales_ = t.ScalePairs;
        savedWords_ = t.forbiddenWords;
        // The picks' ids are positions in these tables: type 1 is 恋爱, and scale 1 is 长篇 with cost
        // multiplier 30.
        t.TypePairings = {{"热血", {0}, {1}, {0.5}, {0.6}}, {"恋爱", {1}, {2}, {0.7}, {0.8}}};
        t.ScalePairs = {{"短篇", 10}, {"长篇", 30}};
        t.forbiddenWords = JsonData::ForbiddenWords{{"坏词", "Bad"}};
    }
    void TearDown() override {
        auto& t = JsonData::Instance();
        t.TypePairings = savedTypes_;
        t.ScalePairs = savedScales_;
        t.forbiddenWords = savedWords_;
    }
    void Pick() {
        Comic().type = {1, "恋爱"};
        Comic().theme = {0, "校园"};
        Comic().manifestations = {0, "黑白"};
        Comic().scale = {1, "长篇"};
        Comic().cover = "Books/cover_3";
    }
    std::vector<TypePairing> savedTypes_;
    std::vector<ScalePairing> savedScales_;
    // Optional, because having no word list at all is a case of its own, tested through CanStart.
    std::optional<JsonData::ForbiddenWords> savedWords_;
};

TEST_F(InitComicTest, CreatesAFreshComicFromThePicks) {
    Pick();
    // Leftover progress, contract flag and score must not carry over into the new comic.
    Comic().Progress = 77;
    Comic().agency.isE_bookAgency = true;
    Comic().e_Book.score = 60;
    // Holding the old record keeps it alive, so the new one cannot reuse its address and the
    // pointer comparison is reliable.
    auto before = ComicData::Instance().currentComic;
    engine::LogCapture log;
    InitComic().CreateComic();
    // The console shows False when the picks are complete and True when only some are made.
    EXPECT_TRUE(log.ConsoleContains("False"));
    // This reference is taken after CreateComic because the current record is replaced; one taken
    // earlier would still show the old comic.
    const ComicType& c = Comic();
    EXPECT_NE(ComicData::Instance().currentComic, before);
    EXPECT_EQ(c.name, "新漫画");
    EXPECT_EQ(c.type.name, "恋爱");
    EXPECT_EQ(c.scale.id, 1);
    EXPECT_EQ(c.cover, "Books/cover_3");
    EXPECT_EQ(c.typePairing.name, "恋爱");
    EXPECT_EQ(c.scalePairing.costMultiplier, 30);
    EXPECT_EQ(c.word, 1);
    EXPECT_EQ(c.vol, 1);
    EXPECT_EQ(c.Progress, 0);
    EXPECT_EQ(c.e_Book.score, 0);
    EXPECT_EQ(c.KnowledgePoints, 0);
    EXPECT_EQ(c.comicStart, ComicStart::TreatPublish);
    EXPECT_FALSE(c.agency.isE_bookAgency);
    EXPECT_EQ(c.maxScoreUpperLimit, 0);
}

// The sale queue shares the old record, so resetting it in place would wipe the volume number and
// scores of a comic still waiting to be sold.
TEST_F(InitComicTest, ARecordInTheSaleQueueOrFinishedListIsNotReset) {
    Pick();
    auto old = ComicData::Instance().currentComic;
    old->vol = 3;
    old->signingPhysicalComicBook.scores = {70, 72};
    Assets::Script::EntityBooksSystem::EntityBooksData::Instance().waitingSale.push_back(old);
    InitComic().CreateComic();
    EXPECT_EQ(old->vol, 3);
    EXPECT_EQ(old->signingPhysicalComicBook.scores.size(), 2u);
    EXPECT_EQ(Comic().vol, 1);
    EXPECT_TRUE(Comic().signingPhysicalComicBook.scores.empty());
}

// The second press works from the record the first one made, so the picks must have been copied
// into it for creation to succeed again.
TEST_F(InitComicTest, PressingAgainResetsCountersAndKeepsThePicks) {
    Pick();
    InitComic().CreateComic();
    Comic().word = 5;
    Comic().maxScoreUpperLimit = 60;
    InitComic().CreateComic();
    EXPECT_EQ(Comic().word, 1);
    EXPECT_EQ(Comic().maxScoreUpperLimit, 0);
    EXPECT_EQ(Comic().type.name, "恋爱");
}

// A fresh comic would have word 1, so word 0 together with the unchanged pointer shows that
// nothing was created.
TEST_F(InitComicTest, NothingOrPartialPicksChangeNothing) {
    auto before = ComicData::Instance().currentComic;
    InitComic().CreateComic();  // nothing picked
    EXPECT_EQ(ComicData::Instance().currentComic, before);
    EXPECT_EQ(Comic().word, 0);
    Comic().cover = "Books/cover_0";  // only a cover
    engine::LogCapture log;
    InitComic().CreateComic();
    EXPECT_TRUE(log.ConsoleContains("True"));
    EXPECT_EQ(ComicData::Instance().currentComic, before);
    EXPECT_EQ(Comic().word, 0);
}

TEST_F(InitComicTest, MissingPairingChangesNothing) {
    Pick();
    // The table has only ids 0 and 1. The lookup fails before the current comic is replaced, so
    // the player's record survives.
    Comic().scale = {5, "超长篇"};
    auto before = ComicData::Instance().currentComic;
    engine::LogCapture log;
    InitComic().CreateComic();
    EXPECT_EQ(ComicData::Instance().currentComic, before);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no scale pairing at id 5"));
}

TEST_F(InitComicTest, StartNeedsANameACoverAndNoForbiddenWord) {
    EXPECT_TRUE(InitComic::CanStart("我的漫画", true));
    // Only an empty name is refused; a single space counts as a name.
    EXPECT_TRUE(InitComic::CanStart(" ", true));
    EXPECT_FALSE(InitComic::CanStart("", true));
    EXPECT_FALSE(InitComic::CanStart("我的漫画", false));
    EXPECT_FALSE(InitComic::CanStart("坏词", true));
    EXPECT_TRUE(InitComic::CanStart("坏词漫画", true));  // only containing one is fine
    EXPECT_TRUE(InitComic::CanStart("bad", true));       // exact, case-sensitive
    // Without a word list no name is forbidden, so the word refused above now passes.
    JsonData::Instance().forbiddenWords.reset();
    EXPECT_TRUE(InitComic::CanStart("坏词", true));
}

}  // namespace
