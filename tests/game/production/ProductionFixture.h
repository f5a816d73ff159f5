/*
 * Gives the production tests one shared world: the global singletons hold small known tables, a
 * manual clock and a scripted random source are installed, and a scene with a hub node waits for
 * screens. SetUp copies the tables before overwriting them and counts watchers and timers;
 * TearDown destroys the scene, compares the counts and puts the tables back. Time moves only when
 * a test calls Run, which fires timers at the moments they fall due. A derived SetUp must call
 * this one first, since screens are built under root_.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"
#include "engine/time/TimerService.h"
#include "game/production/RenderComicPanellization.h"
#include "game/rules/E_BookScore.h"
#include "game/rules/KnowledgePointManager.h"
#include "game/shell/ScreenRandom.h"
#include "game/state/ComicData.h"
#include "game/state/GamerData.h"
#include "game/state/JsonData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"
#include "game/time/GameTimers.h"
#include "game/time/TimerManager.h"
#include "tests/support/NewGameState.h"

// A fresh player (speed 50, stamina 100, at work), purse, comic and small
// tables, on a manual clock whose timers the test runs itself.
class ProductionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace Assets::Script;
        // The clock, and further down the random source, are members of the fixture installed by
        // address. TearDown installs nullptr for both; otherwise the globals would keep pointing
        // at destroyed objects.
        engine::InstallClock(&clock_);
        engine::MainThread::MarkCurrent();
        engine::MainThread::Clear();
        testsupport::StartNewGame(50, 100);
        GamerData::Instance().Game.characterStatus = CharacterStatus::Job;
        E_BookScore::maxScoreUpperLimit = 0;
        E_BookScore::minScoreUpperLimit = 0;
        KnowledgePointManager::PersistentKnowledgePointInput = 0;
        auto& t = JsonData::Instance();
        // The tables are shared by the whole process, so copies are taken before the small ones go
        // in. A table newly replaced here needs its own copy and restore, or later tests see it.
        saved_ = std::make_unique<JsonData::ForbiddenWords>(t.forbiddenWords.value_or(JsonData::ForbiddenWords{}));
        savedTypes_ = t.TypesMappingTables;
        savedThemes_ = t.ThemeMappingTables;
        savedManifestations_ = t.ManifestationsMappingTables;
        savedScales_ = t.ScaleMappingTables;
        // Not replaced here, but saved as well, so that a test may change it freely.
        savedTerraces_ = t.Terraces;
        savedTypePairings_ = t.TypePairings;
        savedScalePairs_ = t.ScalePairs;
        t.TypesMappingTables = {{0, "热血"}, {1, "恋爱"}, {2, "悬疑"}};
        t.ThemeMappingTables = {{0, "校园"}, {1, "职场"}, {2, "冒险"}};
        t.ManifestationsMappingTables = {{0, "黑白线稿"}, {1, "全彩条漫"}};
        t.ScaleMappingTables = {{0, "短篇"}, {1, "中篇"}};
        // The pairings a start looks up, one at each type and scale id.
        t.TypePairings = {
            {"热血", {0}, {0}, {0.5}, {0.5}}, {"恋爱", {1}, {1}, {0.5}, {0.5}}, {"悬疑", {0}, {2}, {0.5}, {0.5}}};
        t.ScalePairs = {{"短篇", 15}, {"中篇", 20}};
        t.forbiddenWords = JsonData::ForbiddenWords{{"暴力", "Bad"}};
        game::shell::ScreenRandom::Use(&rng_);
        // Both baselines are taken after the new game is set up and before any screen exists, so a
        // difference at the end comes from the test's own screens.
        watchers_ = Watchers();
        timers_ = engine::TimerService::Instance().Count();
        // The hub hangs under a holder so it can be destroyed like any scene
        // node: its screens unhook their watchers and timers on the way out.
        scene_ = engine::Node::NewRoot("Scene");
        root_ = &scene_->AddChild("Hub");
    }
    void TearDown() override {
        root_->Destroy();
        root_ = nullptr;
        // Carries out the pending destruction, so the screens have unhooked before their watchers
        // are counted below.
        engine::Node::FlushDestroyed();
        scene_.reset();
        EXPECT_EQ(Watchers(), watchers_) << "a screen kept watching after its scene was gone";
        auto& timers = TimerManager::Instance();
        timers.StopAllTimers();
        for (const char* name : game::time::kAllTimers)
            if (timers.IsTimerExist(name)) timers.UnregisterTimer(name);
        // Read after the named timers are removed, so what it catches is a timer held under some
        // other name or directly by the service.
        EXPECT_EQ(engine::TimerService::Instance().Count(), timers_) << "a timer outlived the test";
        game::shell::ScreenRandom::Use(nullptr);
        auto& t = JsonData::Instance();
        t.forbiddenWords = *saved_;
        t.TypesMappingTables = savedTypes_;
        t.ThemeMappingTables = savedThemes_;
        t.ManifestationsMappingTables = savedManifestations_;
        t.ScaleMappingTables = savedScales_;
        t.Terraces = savedTerraces_;
        t.TypePairings = savedTypePairings_;
        t.ScalePairs = savedScalePairs_;
        engine::MainThread::Clear();
        engine::InstallClock(nullptr);
    }

    // Moves the clock on, running every timer tick that falls due on the way.
    void Run(int64_t ms) {
        // Steps from one due time to the next instead of jumping, so a callback sees the clock at
        // its own moment. With a 500 ms timer next due at 500, Run(1200) from 0 stops at 500 and
        // 1000 and ends at 1200. Run(0) fires what is due already.
        const int64_t target = clock_.NowMs() + ms;
        auto& service = engine::TimerService::Instance();
        while (auto due = service.NextDue()) {
            if (*due > target) break;
            // An overdue timer must not turn the clock back, hence the larger of the two times.
            clock_.Set(std::max(*due, clock_.NowMs()));
            service.RunDue(clock_.NowMs());
            engine::MainThread::Drain();
        }
        clock_.Set(target);
    }

    // Looks the current comic up on each call, so it follows a test that puts another comic in its
    // place.
    static ComicType& Comic() { return *ComicData::Instance().currentComic; }
    static Assets::Script::GameType& Player() { return Assets::Script::GamerData::Instance().Game; }
    static float Stamina() { return Player().Physical->Value(); }
    static float Knowledge() { return Assets::Script::World::World_Data::Instance().knowledge->Value(); }

    engine::ManualClock clock_;
    engine::ScriptedRng rng_;
    engine::Node* root_ = nullptr;

private:
    // Watchers of the properties the screens follow: "Timer", "Money", "knowledge", "Physical".
    static std::vector<std::size_t> Watchers() {
        using namespace Assets::Script;
        const auto& world = World::World_Data::Instance()._observable;
        // Kept as four separate counts: a sum would let a lost watcher on one property hide an
        // extra one on another.
        return {World_Timer::Instance()._observable.WatcherCount("Timer"), world.WatcherCount("Money"),
                world.WatcherCount("knowledge"), GamerData::Instance()._observable.WatcherCount("Physical")};
    }

    std::unique_ptr<engine::Node> scene_;
    std::vector<std::size_t> watchers_;
    std::size_t timers_ = 0;
    std::unique_ptr<JsonData::ForbiddenWords> saved_;
    std::vector<MappingTable> savedTypes_, savedThemes_, savedManifestations_, savedScales_;
    std::vector<Terrace> savedTerraces_;
    std::vector<TypePairing> savedTypePairings_;
    std::vector<ScalePairing> savedScalePairs_;
};
