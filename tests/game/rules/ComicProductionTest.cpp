/*
 * Tests the production model from single steps up to whole timed runs. WorkStep, FinishPiece,
 * EndChapter and AudienceStep are called directly on local records, while StartOutline,
 * StartSerial and ResumeRestored register timers that work on the current comic and report through
 * callbacks. The fixture supplies a manual clock, scripted draws and a post function that can drop
 * work, so each tick happens when the test says so. Registering a timer is not enough: it ticks
 * only while the manager's timers are started and RunNow or RunMs lets the due ones run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "engine/time/TimerService.h"
#include "game/rules/ComicProduction.h"
#include "game/state/PublishingHouseData.h"
#include "game/time/GameTimers.h"
#include "game/time/TimerManager.h"

namespace {

using Assets::Script::CharacterStatus;
using game::rules::ComicProduction;
using PieceEnd = ComicProduction::PieceEnd;

// The production model on its own timers, a scripted random source and a
// post that runs at once unless the owner is gone.
class ComicProductionTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        testsupport::StartNewGame(50);  // speed 50: five points a work step
        Player().characterStatus = CharacterStatus::Job;
        // The installed clock is a plain pointer to a member of this fixture, so TearDown has to
        // take it out again before the member dies.
        engine::InstallClock(&clock_);
        engine::TimerService::Instance().Clear();
        // Posted work passes through here. Clearing ownerAlive_ makes the function drop it, which
        // stands for an owner destroyed between a tick and its work.
        production_ = std::make_unique<ComicProduction>(rng_, timers_, [this](std::function<void()> work) {
            if (ownerAlive_) work();
        });
    }
    // The model goes first, since it was built on rng_ and timers_ and its timers may still be in
    // the service.
    void TearDown() override {
        production_.reset();
        engine::TimerService::Instance().Clear();
        engine::InstallClock(nullptr);
    }
    // Runs the ticks due now (a started timer's first), then steps 100 ms at a time.
    void RunNow() { engine::TimerService::Instance().RunDue(now_); }
    // A time that is no multiple of 100 is rounded up: RunMs(250) moves the clock by 300. The
    // clock is set before the due timers run, so a callback that reads it sees the same time as
    // the service.
    void RunMs(int ms) {
        for (int passed = 0; passed < ms; passed += 100) {
            now_ += 100;
            clock_.Set(now_);
            engine::TimerService::Instance().RunDue(now_);
        }
    }

    engine::ScriptedRng rng_;
    engine::ManualClock clock_;
    int64_t now_ = 0;
    TimerManager timers_;
    bool ownerAlive_ = true;
    // Declared last and so destroyed first, before the random source and the timers it was given.
    std::unique_ptr<ComicProduction> production_;
};

TEST_F(ComicProductionTest, WorkStepAddsATenthOfTheSpeedOnlyAtWork) {
    ComicType comic;
    Assets::Script::GameType player;
    // All five entries carry the name of the speed, with 57 points, so one step adds 5.7 cut to 5.
    player.Attributes.assign(5, {"速度", 57});
    player.characterStatus = CharacterStatus::Rest;
    EXPECT_FALSE(ComicProduction::WorkStep(player, comic));
    EXPECT_EQ(comic.Progress, 0);

    player.characterStatus = CharacterStatus::Job;
    EXPECT_TRUE(ComicProduction::WorkStep(player, comic));
    EXPECT_EQ(comic.Progress, 5);  // whole tenths only

    engine::LogCapture log;
    // The four entries left still bear the speed's name, yet the step fails: the speed is found by
    // its place, the fifth, not by its name. A failed step leaves the progress as it was.
    player.Attributes.resize(4);
    EXPECT_FALSE(ComicProduction::WorkStep(player, comic));
    EXPECT_EQ(comic.Progress, 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "speed"));
}

TEST_F(ComicProductionTest, APieceEndsAtAHundredAndCountsItsInvestment) {
    struct Case {
        float progress;
        int worldInput;
        PieceEnd end;
        int worldInputAfter;
    };
    // Just under 100 nothing ends and the investment count stays. At 100 the count decides: with 0
    // the player must be asked, with 2 the investment carries on and becomes 3. Progress beyond
    // 100, such as 130, counts as one finished piece.
    for (const Case& c : {Case{99.9f, 0, PieceEnd::Working, 0}, Case{99.9f, 2, PieceEnd::Working, 2},
                          Case{100, 0, PieceEnd::AskInvestment, 0}, Case{130, 2, PieceEnd::InvestmentKept, 3}}) {
        ComicType comic;
        comic.Progress = c.progress;
        comic.worldInput = c.worldInput;
        EXPECT_EQ(ComicProduction::FinishPiece(comic), c.end) << c.progress << " / " << c.worldInput;
        EXPECT_EQ(comic.worldInput, c.worldInputAfter);
    }
}

TEST_F(ComicProductionTest, ChaptersCountIntoVolumesAndBringTheirOffers) {
    auto& houses = Assets::Script::Publishing_house::PublishingHouseData::Instance().publishingHouses;
    // The houses are shared data, so the list is copied here and put back at the end for the tests
    // that follow.
    const auto savedHouses = houses;
    houses.assign(2, {});
    houses[0].name = "甲";
    houses[0].issuanceCapability = 1;
    houses[1].name = "乙";
    // The same capability as the first house, so only the draw decides between the two.
    houses[1].issuanceCapability = 1;
    struct Case {
        int word, vol;
        bool eBook, physicalSigned;
        int wordAfter, volAfter;
        bool platform, subscribers, publisher;
    };
    // With a costMultiplier of 20, a volume is over when its chapter count would reach 20: chapter
    // 19 of volume 1 becomes chapter 1 of volume 2, while 14 just becomes 15.
    const Case cases[] = {
        {1, 1, false, false, 2, 1, false, false, false},
        {14, 1, false, false, 15, 1, true, false, false},  // the platforms call at chapter 15
        {14, 1, true, false, 15, 1, true, true, false},    // an e-book's subscribers start each chapter
        {19, 1, false, false, 1, 2, false, false, true},   // the second volume: the publishers call
        {19, 2, false, true, 1, 3, false, false, false},   // signed already: nobody calls
        {5, 3, false, false, 6, 3, false, false, false},   // mid-volume: nobody calls
    };
    for (const Case& c : cases) {
        ComicType comic;
        comic.word = c.word;
        comic.vol = c.vol;
        comic.Progress = 100;
        comic.scalePairing.costMultiplier = 20;
        comic.agency.isE_bookAgency = c.eBook;
        comic.agency.isSigningPhysicalBookAgency = c.physicalSigned;
        comic.e_Book.score = 40;
        // Rows without a publisher's offer may leave this value undrawn. The loop at the end of
        // each row empties the script, so a leftover cannot feed the next row.
        rng_.Push(1);  // the second of the equal houses
        const auto end = production_->EndChapter(comic);
        SCOPED_TRACE(testing::Message() << "chapter " << c.word << " of volume " << c.vol);
        EXPECT_EQ(comic.word, c.wordAfter);
        EXPECT_EQ(comic.vol, c.volAfter);
        EXPECT_EQ(comic.Progress, 0);
        EXPECT_EQ(end.platformOffer, c.platform);
        EXPECT_EQ(end.subscribersOpened, c.subscribers);
        EXPECT_EQ(end.publisherOffer.has_value(), c.publisher);
        if (c.publisher) {
            EXPECT_EQ(end.publisherOffer->name, "乙");
            // The offer is returned and also written into the comic, and both must name the same
            // house.
            EXPECT_EQ(comic.signingPhysicalComicBook.publishingHouse.name, "乙");
        }
        while (rng_.Remaining() > 0) rng_.NextDouble();
    }
    houses = savedHouses;
}

TEST_F(ComicProductionTest, AudienceGrowsTheReadersFansAndAnEBooksSubscribers) {
    for (const bool eBook : {false, true}) {
        ComicType comic;
        comic.agency.isE_bookAgency = eBook;
        comic.e_Book.score = 80;
        comic.e_Book.terrace.Character = 1;
        comic.e_Book.numberViewers = 10;
        comic.e_Book.numberSubscribers = 3;
        Assets::Script::GameType player;
        player.Fans = 7;
        // The returned change is the gain in viewers, 10 + change, with or without an e-book.
        // Subscribers may move from 3 only under an e-book agency.
        const int change = production_->AudienceStep(comic, player);
        SCOPED_TRACE(eBook ? "e-book" : "no e-book");
        EXPECT_EQ(comic.e_Book.numberViewers, 10 + change);
        EXPECT_GE(player.Fans, 7);
        if (eBook) EXPECT_GE(comic.e_Book.numberSubscribers, 3);
        else EXPECT_EQ(comic.e_Book.numberSubscribers, 3);
    }
}

TEST_F(ComicProductionTest, TheOutlineTicksToItsEndAndThenStops) {
    std::vector<ComicProduction::WorkTick> ticks;
    // This only registers the timer; without StartAllTimers on the next line no tick would come.
    production_->StartOutline([&](const ComicProduction::WorkTick& tick) { ticks.push_back(tick); });
    timers_.StartAllTimers();
    Comic().Progress = 90;
    // The first tick is due as soon as the timers start, not one period later. At speed 50 it
    // takes 90 to 95.
    RunNow();
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].progress, 95);
    EXPECT_EQ(ticks[0].piece, PieceEnd::Working);
    EXPECT_EQ(Stamina(), 100 - Physical::kWorkCost);

    RunMs(ComicProduction::kProcessMs);
    ASSERT_EQ(ticks.size(), 2u);
    // The second tick reaches 100. No investment has been made, so the outline asks for one and
    // removes its own timer, and five more periods bring nothing.
    EXPECT_EQ(ticks[1].piece, PieceEnd::AskInvestment);
    EXPECT_FALSE(timers_.IsTimerExist(ComicProduction::kProcessTimer));
    RunMs(5 * ComicProduction::kProcessMs);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(ComicProductionTest, TiredWorkRestsAndResumesAfterTheRecovery) {
    int worked = 0;
    production_->StartOutline([&](const ComicProduction::WorkTick&) { ++worked; });
    timers_.StartAllTimers();
    // One step's cost above the floor: a single step brings the stamina down to it, and the
    // recovery begins in place of a second step.
    SetStamina(Physical::kWorkFloor + Physical::kWorkCost);
    RunMs(ComicProduction::kProcessMs);
    EXPECT_EQ(worked, 1);
    EXPECT_TRUE(timers_.IsTimerExist(Physical::kRecoveryTimer));
    RunMs(5 * ComicProduction::kProcessMs);
    EXPECT_EQ(worked, 1) << "the outline works on while the player rests";

    // A minute is ample for the recovery, which removes its own timer when done. The outline's
    // timer was never restarted by the test, so the work after that must resume by itself.
    RunMs(60 * 1000);
    EXPECT_FALSE(timers_.IsTimerExist(Physical::kRecoveryTimer));
    RunMs(ComicProduction::kProcessMs);
    EXPECT_GT(worked, 1) << "the outline did not resume after the recovery";
}

TEST_F(ComicProductionTest, ASerialTickEndsItsChapterBeforeItIsDrawn) {
    Comic().scalePairing.costMultiplier = 20;
    Comic().word = 14;
    Comic().Progress = 95;
    std::vector<ComicProduction::WorkTick> ticks;
    int audienceTicks = 0;
    production_->StartSerial([&](const ComicProduction::WorkTick& tick) { ticks.push_back(tick); },
                             [&](int) { ++audienceTicks; });
    timers_.StartAllTimers();
    RunNow();
    ASSERT_EQ(ticks.size(), 1u);
    // The tick carries the progress reached, 95 + 5 = 100, though the comic itself is already back
    // at 0 for chapter 15. Drawing from the comic would never show a full bar.
    EXPECT_EQ(ticks[0].progress, 100);
    EXPECT_TRUE(ticks[0].chapter.platformOffer);
    EXPECT_EQ(Comic().word, 15);
    EXPECT_EQ(Comic().Progress, 0);
    // The audience has its own timer, and its first tick is due at the start as well.
    EXPECT_EQ(audienceTicks, 1);
    EXPECT_TRUE(timers_.IsTimerExist(ComicProduction::kComicDataTimer)) << "a serial goes on after its chapter";
}

TEST_F(ComicProductionTest, TicksAfterTheOwnerIsGoneDoNothing) {
    int drawn = 0;
    production_->StartOutline([&](const ComicProduction::WorkTick&) { ++drawn; });
    timers_.StartAllTimers();
    // Dropped after the timers have started, so the ticks still fall due but their work does not
    // run. The progress stays at 0 too, so the step itself goes through the post and not just the
    // drawing.
    ownerAlive_ = false;
    RunMs(3 * ComicProduction::kProcessMs);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(Comic().Progress, 0);
}

// A restored comic restarts from its stage, over whatever the registry still
// holds of another comic: the stale entries go, the stage's own timers come
// (running only while the clock runs), and an audited comic takes back its
// own score window.
TEST_F(ComicProductionTest, ARestoredComicResumesFromItsStageInPlaceOfTheOldOne) {
    using Stage = ComicProduction::RestoredStage;
    using namespace game::time;
    // Each row shapes a fresh comic through saved, then names the stage it must be taken for and
    // the timers that stage may own.
    struct Case {
        const char* what;
        std::function<void(ComicType&)> saved;
        Stage stage;
        std::vector<const char*> timers;
    };
    // The score of 76 lies inside this window of 56 to 86 but outside the 30 to 60 left by the
    // other comic, so a window that was not taken back shows up.
    const auto audited = [](ComicType& c) {
        c.Progress = 100;
        c.comicStart = ComicStart::Published;
        c.e_Book.score = 76;
        c.minScoreUpperLimit = 56;
        c.maxScoreUpperLimit = 86;
    };
    const std::vector<Case> cases = {
        {"no comic", [](ComicType& c) { c.name.clear(); }, Stage::None, {}},
        {"an outline", [](ComicType& c) { c.Progress = 99.9f; }, Stage::Outline, {kProcessTimer}},
        {"a finished outline", [](ComicType& c) { c.Progress = 100; }, Stage::Waiting, {}},
        {"audited, no readers yet", audited, Stage::NewSerial, {kComicNumberTimer, kComicDataTimer}},
        {"a serial with readers",
         [&](ComicType& c) {
             audited(c);
             c.e_Book.basicAudience = 400;
             c.e_Book.numberViewers = 1200;
         },
         Stage::Serial,
         {kComicNumberTimer, kComicDataTimer}},
        {"a serial drifted down to 0",
         [&](ComicType& c) {
             // A score of 0 does not make a comic new again. The base audience of 400 marks it as
             // a running serial; going by the score would start it over and lose that number.
             audited(c);
             c.e_Book.score = 0;
             c.minScoreUpperLimit = 0;
             c.maxScoreUpperLimit = 15;
             c.e_Book.basicAudience = 400;
         },
         Stage::Serial,
         {kComicNumberTimer, kComicDataTimer}},
    };
    for (const bool clockRuns : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (clockRuns ? ", clock running" : ", clock standing"));
            // What another comic left: all three registered, ticking into nobody's drawing.
            int stale = 0;
            // These use the very names the stages register, so a leftover entry could pass for the
            // right one. The counter exposes it: at 100 ms it would fire within the 600 ms run
            // below.
            for (const char* name : kProductionTimers) timers_.RegisterTimer(name, 100, [&] { ++stale; });
            E_BookScore::minScoreUpperLimit = 30;
            E_BookScore::maxScoreUpperLimit = 60;
            // Set before the restore, because the timers it registers must follow the state of the
            // manager: they tick if it runs and wait if it stands.
            if (clockRuns) timers_.StartAllTimers();
            else timers_.StopAllTimers();
            ComicData::Instance().currentComic = std::make_shared<ComicType>();
            Comic().name = "星海漫游";
            Comic().e_Book.terrace.Character = 3;
            c.saved(Comic());
            // Read after the row has shaped the comic and before the restore, since the ticks that
            // follow change the viewers.
            const int viewers = Comic().e_Book.numberViewers;
            const double ownMin = Comic().minScoreUpperLimit, ownMax = Comic().maxScoreUpperLimit;

            int drawn = 0;
            const auto draw = [&](const ComicProduction::WorkTick&) { ++drawn; };
            EXPECT_EQ(production_->ResumeRestored(Comic(), draw, draw, [&](int) { ++drawn; }), c.stage);
            for (const char* name : kProductionTimers) {
                // The name is wrapped in a string so that the search compares text; two char
                // pointers would be compared by address.
                const bool own = std::find(c.timers.begin(), c.timers.end(), std::string(name)) != c.timers.end();
                EXPECT_EQ(timers_.IsTimerExist(name), own) << name;
            }
            RunMs(600);
            EXPECT_EQ(stale, 0);
            EXPECT_EQ(drawn > 0, clockRuns && !c.timers.empty());
            // A new serial gets its base audience worked out on restore, while a running one keeps
            // the saved 400.
            if (c.stage == Stage::NewSerial) EXPECT_GT(Comic().e_Book.basicAudience, 0);
            if (c.stage == Stage::Serial) EXPECT_EQ(Comic().e_Book.basicAudience, 400) << "kept as saved";
            const bool ownWindow = c.stage == Stage::NewSerial || c.stage == Stage::Serial;
            // Stages without a serial must leave the shared window alone, so there the 30 and 60
            // set above are still expected.
            EXPECT_EQ(E_BookScore::minScoreUpperLimit, ownWindow ? ownMin : 30);
            EXPECT_EQ(E_BookScore::maxScoreUpperLimit, ownWindow ? ownMax : 60);
            if (ownWindow && clockRuns) {
                EXPECT_TRUE(Comic().e_Book.score >= ownMin && Comic().e_Book.score <= ownMax) << Comic().e_Book.score;
                EXPECT_GE(Comic().e_Book.numberViewers, viewers);
            }
            timers_.StopAllTimers();
            // Each pass ends with the production timers stopped and removed, so the next one meets
            // only the stale entries it registers itself.
            ComicProduction::RemoveAll(timers_);
        }
    }
}

}  // namespace
