/*
 * Puts the shared game state into a small known form for each test and back again afterwards.
 * SetUp keeps copies of the comment and name tables before replacing them, sets the clock and
 * empties the sale queue; TearDown removes leftover timers and restores the tables before the base
 * fixture is torn down. A derived fixture must call both methods, its own setup after this one and
 * its own cleanup before it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ProductionFixture.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Node.h"
#include "game/state/EntityBooksData.h"
#include "game/state/JsonData.h"
#include "game/state/World_Timer.h"
#include "game/time/TimerManager.h"

// The production fixture with what the audit, rating, phone, sales and
// settlement screens read besides: one comment of each kind ("好评", "中评",
// "差评"), small name tables, the clock and an empty sale queue.
class RoadScreensFixture : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        auto& t = JsonData::Instance();
        // JsonData is a single shared instance, so without these copies the small tables would
        // leak into later tests.
        savedPositive_ = t.ReviewComments_PositiveReviews;
        savedNeutral_ = t.ReviewComments_NeutralEvaluation;
        savedNegative_ = t.ReviewComments_NegativeReviews;
        savedAuditors_ = t.Auditors;
        savedMedias_ = t.ComicMedias;
        t.ReviewComments_PositiveReviews = {{0, "好评"}};
        t.ReviewComments_NeutralEvaluation = {{0, "中评"}};
        t.ReviewComments_NegativeReviews = {{0, "差评"}};
        t.Auditors = {{0, "林审"}, {1, "苏审"}, {2, "周审"}, {3, "吴审"}};
        t.ComicMedias = {{0, "漫报"}, {1, "画刊"}, {2, "周刊"}};
        Assets::Script::World_Timer::Instance().ReplaceClock("2024-1-1-8:00");
        Queue().clear();
    }
    void TearDown() override {
        auto& timers = TimerManager::Instance();
        // A test may end in the middle of an audit, so either timer may or may not still be
        // registered.
        for (const char* name : {"ProgressBar", "CharactersRun"})
            if (timers.IsTimerExist(name)) timers.UnregisterTimer(name);
        Queue().clear();
        auto& t = JsonData::Instance();
        t.ReviewComments_PositiveReviews = savedPositive_;
        t.ReviewComments_NeutralEvaluation = savedNeutral_;
        t.ReviewComments_NegativeReviews = savedNegative_;
        t.Auditors = savedAuditors_;
        t.ComicMedias = savedMedias_;
        ProductionFixture::TearDown();
    }

    // Returned by reference, so clear() and additions act on the shared queue itself.
    static std::vector<std::shared_ptr<ComicType>>& Queue() {
        return Assets::Script::EntityBooksSystem::EntityBooksData::Instance().waitingSale;
    }
    // One in-game hour on the clock.
    static void Hour(int n = 1) {
        auto& clock = Assets::Script::World_Timer::Instance();
        // Each hour is a write of its own with "+" added to the current text: Hour(3) makes three
        // writes, not one jump.
        for (int i = 0; i < n; ++i) clock.Timer->Value(clock.Timer->Value() + "+");
    }

private:
    std::vector<Comments> savedPositive_, savedNeutral_, savedNegative_;
    std::vector<MappingTable> savedAuditors_, savedMedias_;
};
