/*
 * Pins the calling order of EventManager, newest listener first, and its behaviour when listeners
 * are repeated, unknown or changed during a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/EventManager.h"

using Assets::Script::Utility::EventManager;

namespace {

TEST(EventManager, RunsLastToFirstAndRefusesDuplicates) {
    EventManager<int> ev;
    std::string order;
    auto a = ev.AddListener([&](int) { order += "A"; });
    ev.AddListener([&](int) { order += "B"; });
    ev.AddListener([&](int v) { order.append("C").append(std::to_string(v)); });
    // Adding a handle that is already listed returns false and leaves the count at 3.
    EXPECT_FALSE(ev.AddListener(a));
    ev.Invoke(7);
    EXPECT_EQ(order, "C7BA");
    EXPECT_EQ(ev.Count(), 3u);
}

TEST(EventManager, EmptyAndUnknownListenersChangeNothing) {
    EventManager<bool> ev;
    ev.Invoke(true);
    auto stranger = EventManager<bool>::MakeListener([](bool) {});
    ev.RemoveListener(stranger);
    int calls = 0;
    ev.AddListener([&](bool) { ++calls; });
    ev.RemoveListener(stranger);
    ev.Invoke(false);
    EXPECT_EQ(calls, 1);
    ev.RemoveAllListeners();
    ev.Invoke(false);
    EXPECT_EQ(calls, 1);
}

TEST(EventManager, ListenerRemovingItselfKeepsTheWalkGoing) {
    EventManager<int> ev;
    std::string order;
    EventManager<int>::Handle self;
    ev.AddListener([&](int) { order += "A"; });
    // The walk goes from the back of [A, S]. S removes itself and N takes the freed place at index
    // 1, which the walk has already passed, so A at index 0 comes next. The second Invoke sees [A,
    // N] and gives NA.
    self = ev.AddListener([&](int) {
        order += "S";
        ev.RemoveListener(self);
        ev.AddListener([&](int) { order += "N"; });  // behind the walk
    });
    ev.Invoke(0);
    EXPECT_EQ(order, "SA");
    order.clear();
    ev.Invoke(0);
    EXPECT_EQ(order, "NA");
}

}  // namespace
