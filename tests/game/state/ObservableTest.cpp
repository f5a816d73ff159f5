/*
 * Pins how Observable reports changes. Ref creates a property under a name, and setting a
 * different value stores it and then calls the watchers of that name in the order they were added.
 * Watchers hang on the name and not on the property, so they outlive a replacement. Watch hands
 * over std::any values, WatchAs unpacks them to a type, and RefList reports the edits of a wrapped
 * vector through the same watchers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/Observable.h"

namespace {

struct Call {
    float oldValue;
    float newValue;
};

TEST(Observable, ChangeNotifiesWithOldAndNewValueAfterStoring) {
    Observable obs;
    auto money = obs.Ref<float>(1000, "Money");
    std::vector<Call> calls;
    float seenInside = 0;
    obs.WatchAs<float>("Money", [&](float o, float n) {
        calls.push_back({o, n});
        seenInside = money->Value();
    });
    money->Value(1200);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].oldValue, 1000);
    EXPECT_EQ(calls[0].newValue, 1200);
    EXPECT_EQ(seenInside, 1200);  // stored before any watcher runs
}

TEST(Observable, EqualValuesNotifyNobody) {
    Observable obs;
    // NaN is unequal even to itself, so a plain comparison would report a change each time NaN is
    // set again. The test demands that NaN to NaN counts as equal.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto stamina = obs.Ref<float>(5, "Physical");
    int calls = 0;
    obs.Watch("Physical", [&](const std::any&, const std::any&) { ++calls; });
    stamina->Value(5);
    EXPECT_EQ(calls, 0);
    stamina->Value(nan);  // 5 -> NaN is a change
    EXPECT_EQ(calls, 1);
    stamina->Value(nan);  // NaN -> NaN is not
    EXPECT_EQ(calls, 1);
    auto zero = obs.Ref<float>(0.0f, "Physical");
    // Negative zero compares equal to zero, so the watcher, still attached after the second Ref,
    // stays at one call.
    zero->Value(-0.0f);
    EXPECT_EQ(calls, 1);

    auto clock = obs.Ref<std::string>("2024-1-1-8:00", "Timer");
    int clockCalls = 0;
    obs.Watch("Timer", [&](const std::any&, const std::any&) { ++clockCalls; });
    // Joined at run time to get a separate string with the same text: equality goes by content,
    // not by storage.
    std::string same = std::string("2024-1-1-") + "8:00";
    clock->Value(same);
    EXPECT_EQ(clockCalls, 0);
}

TEST(Observable, SameHandleTwiceIsCalledTwiceAndUnwatchRemovesOneEntry) {
    Observable obs;
    auto clock = obs.Ref<std::string>("a", "Timer");
    int calls = 0;
    auto handle = obs.Watch("Timer", [&](const std::any&, const std::any&) { ++calls; });
    // The same handle now has two entries, so "b" gives two calls. Unwatch takes away one entry,
    // so "c" gives one more, three in total. An unknown name or a null handle leaves the list
    // alone.
    obs.Watch("Timer", handle);
    clock->Value("b");
    EXPECT_EQ(calls, 2);
    obs.Unwatch("Timer", handle);
    clock->Value("c");
    EXPECT_EQ(calls, 3);
    obs.Unwatch("Never", handle);  // nothing happens
    obs.Unwatch("Timer", nullptr);
    EXPECT_EQ(obs.WatcherCount("Timer"), 1u);
}

TEST(Observable, WalkRunsOverACopySoWatchersMayRemoveThemselves) {
    Observable obs;
    auto clock = obs.Ref<std::string>("a", "Timer");
    std::vector<std::string> order;
    Observable::Handle self;
    Observable::Handle added;
    // The first change walks a copy of [self, other], so removing self doesn't skip other, and
    // added stays silent because it is not in the copy. The live list is then [other, added],
    // which is what the second change walks.
    self = obs.Watch("Timer", [&](const std::any&, const std::any&) {
        order.push_back("self");
        obs.Unwatch("Timer", self);
        added = obs.Watch("Timer", [&](const std::any&, const std::any&) { order.push_back("added"); });
    });
    obs.Watch("Timer", [&](const std::any& o, const std::any& n) {
        order.push_back("other " + std::any_cast<std::string>(o) + ">" + std::any_cast<std::string>(n));
    });
    clock->Value("b");
    EXPECT_EQ(order, (std::vector<std::string>{"self", "other a>b"}));
    order.clear();
    clock->Value("c");
    EXPECT_EQ(order, (std::vector<std::string>{"other b>c", "added"}));
}

TEST(Observable, AWatcherErrorStopsTheWalkAndReachesTheSetter) {
    Observable obs;
    auto money = obs.Ref<float>(1, "Money");
    int later = 0;
    obs.Watch("Money", [](const std::any&, const std::any&) { throw std::runtime_error("boom"); });
    obs.Watch("Money", [&](const std::any&, const std::any&) { ++later; });
    EXPECT_THROW(money->Value(2), std::runtime_error);
    // The value is stored before the walk, so the property reads 2 although its setter threw. The
    // second watcher is never reached.
    EXPECT_EQ(money->Value(), 2);
    EXPECT_EQ(later, 0);
}

TEST(Observable, AnOwnedWatcherFallsSilentWithItsOwnerAndItsErrorEndsOnlyItself) {
    engine::LogCapture log;
    Observable obs;
    auto clock = obs.Ref<std::string>("8:00", "Timer");
    // Passing an owner changes two things. An error in an owned watcher is logged and the walk
    // goes on, where an unowned one would throw through the setter. The watchers also don't keep
    // the owner alive, so reset() silences both of them and only the unowned one still hears
    // "10:00".
    auto owner = std::make_shared<int>(0);
    std::vector<std::string> heard;
    obs.WatchAs<std::string>(
        "Timer", [&](const std::string&, const std::string& now) { heard.push_back(now); }, owner);
    obs.Watch(
        "Timer", [](const std::any&, const std::any&) { throw std::runtime_error("broken"); }, owner);
    obs.Watch("Timer", [&](const std::any&, const std::any&) { heard.push_back("later"); });
    clock->Value("9:00");
    EXPECT_EQ(heard, (std::vector<std::string>{"9:00", "later"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken"));
    owner.reset();
    heard.clear();
    clock->Value("10:00");
    EXPECT_EQ(heard, std::vector<std::string>{"later"});
}

TEST(Observable, ReplacedPropertyKeepsTheWatchersOfItsName) {
    Observable obs;
    auto first = obs.Ref<float>(1000, "Money");
    std::vector<Call> calls;
    obs.WatchAs<float>("Money", [&](float o, float n) { calls.push_back({o, n}); });
    auto second = obs.Ref<float>(50, "Money");  // Ref notifies nobody
    EXPECT_TRUE(calls.empty());
    second->Value(70);
    ASSERT_EQ(calls.size(), 1u);
    // The old value is 50, from the second property, and not 1000 from the first: the watcher
    // moved over, the former value did not.
    EXPECT_EQ(calls[0].oldValue, 50);
    EXPECT_EQ(calls[0].newValue, 70);
}

TEST(ObservableList, NotifiesEachChangeOnTheWrappedList) {
    Observable obs;
    std::vector<int> items{1, 2};
    auto list = obs.RefList(items, "List");
    std::vector<std::pair<std::any, std::any>> seen;
    obs.Watch("List", [&](const std::any& o, const std::any& n) { seen.emplace_back(o, n); });
    // Traced from [1, 2]: Add(3) reports an empty old value, Set(0, 9) reports 1 to 9, and
    // RemoveAt(1) on [9, 2, 3] reports 2 with a default int, 0, as the new value. Clear reports
    // the whole former list, [9, 3]. The edits land in items itself, which is empty at the end.
    list->Add(3);
    list->Set(0, 9);
    list->RemoveAt(1);
    list->Clear();
    EXPECT_TRUE(items.empty());
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FALSE(seen[0].first.has_value());
    EXPECT_EQ(std::any_cast<int>(seen[1].first), 1);
    EXPECT_EQ(std::any_cast<int>(seen[1].second), 9);
    EXPECT_EQ(std::any_cast<int>(seen[2].first), 2);
    EXPECT_EQ(std::any_cast<int>(seen[2].second), 0);
    EXPECT_EQ(std::any_cast<std::vector<int>>(seen[3].first), (std::vector<int>{9, 3}));
}

}  // namespace
