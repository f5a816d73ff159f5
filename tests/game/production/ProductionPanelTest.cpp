/*
 * Drives the production panel through its two phases by moving the clock. RenderInit starts the
 * outline on the "Process" timer, which ticks at once and then every 500 ms; at 100 it asks for
 * chapters or counts on. StartSerial starts the serial, whose 300 ms ticks finish chapters, roll
 * volumes over, bring offers and move the audience. Both phases spend 5 stamina a working tick and
 * rest at the floor of 10 until the automatic recovery reaches its limit. PanelRig supplies the
 * nodes whose texts and visibility the tests read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "PanelRig.h"
#include "ProductionFixture.h"
#include "engine/core/Log.h"
#include "game/state/PublishingHouseData.h"

namespace {

using Assets::Script::CharacterStatus;
using Assets::Script::RoleWorkStatus;

class ProductionPanelTest : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        rig_ = std::make_unique<PanelRig>(*root_);
        Comic().name = "星海";
        Comic().type = {0, "热血"};
        Comic().theme = {1, "职场"};
        Comic().word = 1;
        Comic().vol = 1;
        Comic().scalePairing = {"中篇", 20};
        // Timers registered from here on run without a further start; the test of the restored
        // outline stops them again first.
        TimerManager::Instance().StartAllTimers();
    }
    // Index 4 is the speed that sets progress per tick: 50 gives 5, 9 gives nothing, 1000 a whole
    // chapter.
    void SetSpeed(int v) { Player().Attributes[4].value = v; }
    // The serial, as the rating panel's continue button starts it.
    void StartSerial() { rig_->StartSerial(Comic()); }
    std::unique_ptr<PanelRig> rig_;
};

TEST_F(ProductionPanelTest, StartFillsTheLabelsAndClearsTheLastComicsMarks) {
    // Lit beforehand, so the check below proves that RenderInit hides the mark and not that it was
    // never shown.
    rig_->marks[1]->SetActive(true);
    rig_->panel->RenderInit();
    EXPECT_EQ(rig_->panel->name->text(), "星海");
    EXPECT_EQ(rig_->panel->type->text(), "热血");
    EXPECT_EQ(rig_->panel->theme->text(), "职场");
    EXPECT_EQ(rig_->panel->word->text(), "第1章");
    EXPECT_EQ(rig_->panel->vol->text(), "第1卷");
    EXPECT_EQ(rig_->panel->score->text(), "暂无");
    EXPECT_EQ(rig_->panel->numberViewers->text(), "暂无");
    EXPECT_FALSE(rig_->subscribers->activeSelf());
    EXPECT_EQ(rig_->stage->text(), "构思中");
    EXPECT_FALSE(rig_->marks[1]->activeSelf());
    EXPECT_TRUE(TimerManager::Instance().IsTimerExist("Process"));
    EXPECT_EQ(Player().characterStatus, CharacterStatus::Job);
}

TEST_F(ProductionPanelTest, StartRefusesWhenARequiredPartIsMissing) {
    // The check for required parts must come before the timer is registered, so a refused start
    // leaves no "Process" behind. Any text will do to fill the gap afterwards, here the name's.
    rig_->panel->healthText.reset();
    EXPECT_THROW(rig_->panel->RenderInit(), std::logic_error);
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("Process"));
    rig_->panel->healthText = rig_->panel->name;
    rig_->panel->numberSubscriber.reset();  // not required
    EXPECT_NO_THROW(rig_->panel->RenderInit());
}

TEST_F(ProductionPanelTest, OutlineStagesTurnOneTickAfterTheThresholds) {
    rig_->panel->RenderInit();
    std::vector<std::pair<float, std::string>> seen;
    for (int i = 0; i < 20 && Comic().Progress < 100; ++i) {
        // The first tick is due at once, so Run(0) yields the sample at 5; the later ones come 500
        // ms apart.
        Run(i == 0 ? 0 : 500);
        seen.emplace_back(Comic().Progress, rig_->stage->text());
    }
    auto stageAt = [&](float progress) {
        // Returns the first sample at that progress. Progress moves in exact steps of 5, so
        // comparing floats with == holds, and a value never reached gives "?" and fails the check.
        for (auto& [p, s] : seen)
            if (p == progress) return s;
        return std::string("?");
    };
    EXPECT_EQ(stageAt(35), "构思中");
    EXPECT_EQ(stageAt(40), "绘画中");
    EXPECT_EQ(stageAt(70), "绘画中");
    EXPECT_EQ(stageAt(75), "编辑中");
    EXPECT_EQ(stageAt(90), "编辑中");
    // Stamina ran out at 90: the outline waits for the recovery, then goes on.
    EXPECT_FALSE(seen.empty());
}

TEST_F(ProductionPanelTest, OutlineRestsAtTenAndResumesAtTheRecoveryLimit) {
    struct Case {
        RoleWorkStatus effort;
        float limit;
    };
    for (const Case c : {Case{RoleWorkStatus::Leisure, 60}, Case{RoleWorkStatus::Assiduous, 40}}) {
        SCOPED_TRACE(static_cast<int>(c.effort));
        // The cases share one comic and player, so progress, stamina and effort go back to their
        // starting values before the panel starts again.
        Comic().Progress = 0;
        Player().Physical->Value(100);
        Player().roleWorkStatus = c.effort;
        rig_->panel->RenderInit();
        Run(0);
        std::vector<float> stamina{Stamina()};
        for (int i = 0; i < 16; ++i) {
            Run(500);
            stamina.push_back(Stamina());
        }
        for (std::size_t i = 1; i < stamina.size(); ++i) EXPECT_FLOAT_EQ(stamina[i - 1] - stamina[i], 5) << i;
        // Run(0) and sixteen more runs make 17 ticks: 100 - 17 * 5 = 15, with progress at 85.
        EXPECT_FLOAT_EQ(Stamina(), 15);
        // The 18th tick meets the floor of 10: one recovery step at once, and
        // the automatic recovery's first 2.5 with it.
        Run(500);
        EXPECT_FLOAT_EQ(Comic().Progress, 90);
        // The tick itself ends at 10; two recovery steps of 2.5 then bring it to 15, so the value
        // equals the one before the tick although stamina was spent.
        EXPECT_FLOAT_EQ(Stamina(), 15);
        EXPECT_TRUE(TimerManager::Instance().IsTimerExist("AutomaticRecovery"));
        const float progressWhileResting = Comic().Progress;
        Run(5000);
        EXPECT_FLOAT_EQ(Comic().Progress, progressWhileResting);
        Run(60000);
        // Recovered to the limit, the outline went on and finished.
        EXPECT_FALSE(TimerManager::Instance().IsTimerExist("AutomaticRecovery"));
        EXPECT_FLOAT_EQ(Comic().Progress, 100);
        // From 90, two more ticks of 5 finish the outline, costing 10 stamina after the recovery:
        // 60 ends at 50, and 40 at 30.
        EXPECT_FLOAT_EQ(Stamina(), c.limit - 10);
        EXPECT_EQ(rig_->stage->text(), "发布中");
        EXPECT_FALSE(TimerManager::Instance().IsTimerExist("Process"));
        EXPECT_TRUE(rig_->knowledge->activeSelf());
        EXPECT_TRUE(rig_->process->activeSelf());
        // Hidden again so that the next case has to show it itself.
        rig_->knowledge->SetActive(false);
    }
}

TEST_F(ProductionPanelTest, SpeedBelowTenSpendsStaminaWithoutProgress) {
    // Just under the speed that yields a first step of progress. The tick still costs its 5
    // stamina, so two of them leave 90.
    SetSpeed(9);
    rig_->panel->RenderInit();
    Run(0);
    Run(500);
    EXPECT_FLOAT_EQ(Comic().Progress, 0);
    EXPECT_FLOAT_EQ(Stamina(), 90);
}

TEST_F(ProductionPanelTest, FinishedPieceWithChaptersAlreadyChosenCountsOnInsteadOfAsking) {
    // With chapters already chosen, the tick from 95 to 100 raises the count from 3 to 4. The
    // previous tests leave the count at its default and get the knowledge page instead.
    Comic().worldInput = 3;
    Comic().Progress = 95;
    rig_->panel->RenderInit();
    Run(0);
    EXPECT_EQ(Comic().worldInput, 4);
    EXPECT_FALSE(rig_->knowledge->activeSelf());
    EXPECT_FLOAT_EQ(rig_->ring->Value(), 100);
}

TEST_F(ProductionPanelTest, JustBelowAHundredIsStillThePiece) {
    // At this speed a tick adds nothing, which holds progress at 99.9 and shows that the finish is
    // not reached by rounding.
    SetSpeed(9);
    Comic().Progress = 99.9f;
    rig_->panel->RenderInit();
    Run(0);
    EXPECT_FLOAT_EQ(rig_->ring->Value(), 99.9f);
    EXPECT_EQ(rig_->stage->text(), "构思中");
    EXPECT_FALSE(rig_->knowledge->activeSelf());
    EXPECT_TRUE(TimerManager::Instance().IsTimerExist("Process"));
}

TEST_F(ProductionPanelTest, RestoredOutlineWaitsStoppedWithItsStage) {
    // Stopped first, because a restored outline registers its timer without starting it. The 2000
    // ms that pass while stopped are not made up: the first tick after the start adds a single 5.
    TimerManager::Instance().StopAllTimers();
    rig_->panel->RestCreateCreateOutline("绘画中");
    EXPECT_EQ(rig_->stage->text(), "绘画中");
    Run(2000);
    EXPECT_FLOAT_EQ(Comic().Progress, 0);
    TimerManager::Instance().StartAllTimers();
    Run(0);
    EXPECT_FLOAT_EQ(Comic().Progress, 5);
}

TEST_F(ProductionPanelTest, AudienceGrowsWhileThePlayerRests) {
    Comic().e_Book.score = 70;
    Comic().e_Book.terrace.Character = 4;
    StartSerial();
    // Resting stops the writing but not the audience: over 1500 ms the chapter stays put while
    // viewers come in.
    Player().characterStatus = CharacterStatus::Rest;
    const int before = Comic().word;
    Run(300 * 5);
    EXPECT_EQ(Comic().word, before);
    EXPECT_GT(Comic().e_Book.numberViewers, 0);
}

TEST_F(ProductionPanelTest, FirstSerialTickFinishesChapterOne) {
    StartSerial();
    // A serial starts with its first chapter as good as written, so the tick that is due at once
    // closes chapter 1 and sets progress back to 0.
    Run(0);
    EXPECT_EQ(Comic().word, 2);
    EXPECT_EQ(rig_->panel->word->text(), "第2章");
    EXPECT_FLOAT_EQ(Comic().Progress, 0);
    EXPECT_EQ(rig_->stage->text(), "发布中");
    Run(300);
    EXPECT_EQ(rig_->stage->text(), "编辑中");  // the ring still showed 100
}

// Speed 1000 writes a whole chapter each tick, so the counters run quickly.
TEST_F(ProductionPanelTest, ChaptersRollOverAtTheMultiplierAndOffersComeAtTheirChapters) {
    // The multiplier is the chapter number that is never reached: with 20, chapter 19 of volume 1
    // is followed by chapter 1 of volume 2. Chapter 15 brings the platform offer, so 15 makes both
    // offers fall on one chapter end and 12 never gets that far.
    struct Case {
        int multiplier;
    };
    for (const Case c : {Case{20}, Case{15}, Case{12}}) {
        SCOPED_TRACE(c.multiplier);
        rig_->board->posts.clear();
        // Assigns into the existing object, so whoever holds the shared pointer goes on with the
        // same comic.
        Comic() = ComicType{};
        Comic().word = 1;
        Comic().vol = 1;
        Comic().e_Book.terrace.Name = "星河";
        Comic().scalePairing = {"", c.multiplier};
        Player().Physical->Value(100);
        SetSpeed(1000);
        StartSerial();
        std::vector<std::string> labels;
        // Stops on entering volume 4, which means three volume starts were crossed. Stamina runs
        // out on the way, and the loop simply runs on through the rests.
        while (Comic().vol < 4) {
            Run(300);
            const std::string shown = rig_->panel->vol->text() + rig_->panel->word->text();
            if (labels.empty() || labels.back() != shown) labels.push_back(shown);  // rest ticks change nothing
        }
        const std::string lastOfVolume = "第1卷第" + std::to_string(c.multiplier - 1) + "章";
        auto at = std::find(labels.begin(), labels.end(), lastOfVolume);
        ASSERT_NE(at, labels.end());
        // Makes sure there is a next label before it is read.
        ASSERT_NE(at + 1, labels.end());
        EXPECT_EQ(*(at + 1), "第2卷第1章");
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "第1卷第" + std::to_string(c.multiplier) + "章"), 0);
        // Volumes 2 and 3 each opened with a house offer; chapter 15 brought a platform offer in each volume.
        const auto& posts = rig_->board->posts;
        const long platform = std::count(posts.begin(), posts.end(), "平台:星河");
        const long houses = static_cast<long>(posts.size()) - platform;
        // One for each start crossed: volumes 2, 3 and 4.
        EXPECT_EQ(houses, 3);
        EXPECT_EQ(platform, c.multiplier >= 15 ? 3 : 0);
        if (c.multiplier == 15) {
            ASSERT_GE(posts.size(), 2u);
            EXPECT_EQ(posts[0], "平台:星河");  // the same chapter end as the first house offer
            // Finding the prefix at position 0 is a starts-with test; the house's name is left
            // open.
            EXPECT_EQ(posts[1].rfind("出版社:", 0), 0u);
        }
        EXPECT_TRUE(rig_->redDot->activeSelf());
        // The serial's timers must go before the next case starts its own. The recovery timer
        // exists only if the loop ended during a rest.
        TimerManager::Instance().UnregisterTimer("ComicData");
        TimerManager::Instance().UnregisterTimer("ComicNumber");
        if (TimerManager::Instance().IsTimerExist("AutomaticRecovery"))
            TimerManager::Instance().UnregisterTimer("AutomaticRecovery");
    }
}

TEST_F(ProductionPanelTest, NoHouseOfferOnceAPhysicalContractIsSigned) {
    Comic().agency.isSigningPhysicalBookAgency = true;
    // With 3, a volume has two chapters, so four chapter ends reach volume 3. Chapter 15 never
    // comes, so no platform offer can fill the board either.
    Comic().scalePairing = {"", 3};
    SetSpeed(1000);
    StartSerial();
    Run(300 * 8);
    EXPECT_GE(Comic().vol, 3);
    EXPECT_TRUE(rig_->board->posts.empty());
}

TEST_F(ProductionPanelTest, SerialRestsAtTheFloorAndResumesAfterRecovery) {
    SetSpeed(100);
    StartSerial();
    // Set after the start, leaving two ticks to the floor: 20, 15, 10. Here a single recovery step
    // of 2.5 follows, unlike the two of the outline.
    Player().Physical->Value(20);
    Run(0);
    Run(300);
    // 15 - 5 meets the floor; the automatic recovery's first step comes at once.
    EXPECT_FLOAT_EQ(Stamina(), 12.5f);
    EXPECT_EQ(Player().characterStatus, CharacterStatus::Rest);
    const float progress = Comic().Progress;
    Run(3000);
    EXPECT_FLOAT_EQ(Comic().Progress, progress);
    // Steps by seconds until the work resumes, at most 40 of them, so a recovery that never ends
    // fails the next check instead of hanging.
    for (int i = 0; i < 40 && Player().characterStatus == CharacterStatus::Rest; ++i) Run(1000);
    EXPECT_EQ(Player().characterStatus, CharacterStatus::Job);
    EXPECT_GE(Stamina(), 55);  // back at 60, less the tick that resumed at once
    const int chapter = Comic().word;
    // At speed 100 a tick writes a tenth of a chapter, so ten ticks hold one chapter end wherever
    // the progress stood.
    Run(300 * 10);
    EXPECT_EQ(Comic().word, chapter + 1);
}

TEST_F(ProductionPanelTest, AudienceTickGrowsSubscribersOnlyUnderAnEBookContract) {
    Comic().e_Book.score = 60;
    Comic().e_Book.terrace.Character = 3;
    StartSerial();
    Run(0);
    EXPECT_EQ(Comic().e_Book.numberSubscribers, 0);
    EXPECT_EQ(rig_->panel->numberViewers->text(), std::to_string(Comic().e_Book.numberViewers));
    EXPECT_NE(rig_->panel->score->text().find('%'), std::string::npos);
    // Signed only after the first tick, so the same run shows both sides: zero subscribers without
    // the contract, then a visible row whose text matches the count.
    Comic().agency.isE_bookAgency = true;
    Run(300 * 12);
    EXPECT_TRUE(rig_->subscribers->activeSelf());
    EXPECT_EQ(rig_->subscriberCount->text(), std::to_string(Comic().e_Book.numberSubscribers));
}

TEST_F(ProductionPanelTest, EndTestNeedsAllThreeConditionsAndShowsTheMarksThatHold) {
    // Exactly 50 is not enough, which leaves the middle mark dark; 50.5 below passes. While a
    // condition is missing, the page of conditions opens and the timers keep running.
    Comic().e_Book.score = 50;
    Comic().agency.isE_bookAgency = true;
    Comic().agency.isSigningPhysicalBookAgency = true;
    rig_->panel->RenderEndComic();
    EXPECT_TRUE(rig_->marks[0]->activeSelf());
    EXPECT_FALSE(rig_->marks[1]->activeSelf());
    EXPECT_TRUE(rig_->marks[2]->activeSelf());
    EXPECT_TRUE(rig_->condition->activeSelf());
    EXPECT_TRUE(rig_->drawers->activeSelf());
    EXPECT_FALSE(rig_->end->activeSelf());
    EXPECT_TRUE(TimerManager::Instance().AllTimersStarted());

    Comic().e_Book.score = 50.5f;
    StartSerial();
    rig_->panel->RenderEndComic();
    EXPECT_TRUE(rig_->marks[1]->activeSelf());
    EXPECT_TRUE(rig_->end->activeSelf());
    EXPECT_TRUE(rig_->process->activeSelf());
    // Ending stops the timers but keeps them registered, so "ComicData" still exists.
    EXPECT_FALSE(TimerManager::Instance().AllTimersStarted());
    EXPECT_TRUE(TimerManager::Instance().IsTimerExist("ComicData"));
    // The finished list takes the comic at settlement, not here.
    EXPECT_TRUE(ComicData::Instance().historyComic.empty());
}

TEST_F(ProductionPanelTest, DestroyingThePanelRemovesItsTimersAndDropsPostedWork) {
    rig_->panel->RenderInit();
    bool ran = false;
    // The work is posted from another thread, and join makes sure it is queued before the panel
    // goes. Draining the queue afterwards must not call it, since it belongs to a destroyed panel.
    std::thread([&] { rig_->panel->ExecuteOnMainThread([&] { ran = true; }); }).join();
    rig_->host->Destroy();
    engine::Node::FlushDestroyed();
    engine::MainThread::Drain();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("Process"));
}

}  // namespace
