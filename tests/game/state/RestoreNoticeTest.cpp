#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/state/RestoreNotice.h"

namespace {

using game::state::RestoreNotice;

TEST(RestoreNoticeTest, LivingListenersRedrawInOrderAndTheGoneAreDropped) {
    const std::size_t before = RestoreNotice::ListenerCount();
    std::string drawn;
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    auto third = std::make_shared<int>(3);
    RestoreNotice::Listen(first, [&] { drawn += "a"; });
    RestoreNotice::Listen(second, [&] { drawn += "b"; });
    RestoreNotice::Listen(third, [&] { drawn += "c"; });
    RestoreNotice::Announce();
    EXPECT_EQ(drawn, "abc");

    second.reset();
    drawn.clear();
    RestoreNotice::Announce();
    EXPECT_EQ(drawn, "ac") << "a screen that is gone was told";
    EXPECT_EQ(RestoreNotice::ListenerCount(), before + 2);
    first.reset();
    third.reset();
    EXPECT_EQ(RestoreNotice::ListenerCount(), before);
}

TEST(RestoreNoticeTest, AScreenGoneOrMadeDuringARedrawIsHandledOnce) {
    std::string drawn;
    auto killer = std::make_shared<int>(1);
    auto victim = std::make_shared<int>(2);
    auto late = std::make_shared<int>(3);
    RestoreNotice::Listen(killer, [&] {
        drawn += "k";
        victim.reset();  // a redraw that destroys a later screen
        RestoreNotice::Listen(late, [&] { drawn += "l"; });
    });
    RestoreNotice::Listen(victim, [&] { drawn += "v"; });
    RestoreNotice::Announce();
    EXPECT_EQ(drawn, "k");
    killer.reset();
    drawn.clear();
    RestoreNotice::Announce();
    EXPECT_EQ(drawn, "l") << "a screen made during a restore waits for the next";
    late.reset();
}

TEST(RestoreNoticeTest, EachMomentCallsOnlyItsOwnListeners) {
    using Moment = RestoreNotice::Moment;
    const std::size_t beforeStops = RestoreNotice::ListenerCount(Moment::BeforeInstall);
    const std::size_t beforeRedraws = RestoreNotice::ListenerCount();
    std::string heard;
    auto screen = std::make_shared<int>(1);
    RestoreNotice::Listen(Moment::BeforeInstall, screen, [&] { heard += "stop "; });
    RestoreNotice::Listen(screen, [&] { heard += "draw "; });
    RestoreNotice::Listen(Moment::BeforeInstall, screen, [&] { heard += "stop2 "; });
    EXPECT_EQ(RestoreNotice::ListenerCount(Moment::BeforeInstall), beforeStops + 2);
    EXPECT_EQ(RestoreNotice::ListenerCount(Moment::Installed), beforeRedraws + 1);

    RestoreNotice::Announce(Moment::BeforeInstall);
    EXPECT_EQ(heard, "stop stop2 ");
    heard.clear();
    RestoreNotice::Announce();
    EXPECT_EQ(heard, "draw ") << "the plain announce is the installed moment";

    screen.reset();
    heard.clear();
    RestoreNotice::Announce(Moment::BeforeInstall);
    RestoreNotice::Announce(Moment::Installed);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(RestoreNotice::ListenerCount(Moment::BeforeInstall), beforeStops);
    EXPECT_EQ(RestoreNotice::ListenerCount(Moment::Installed), beforeRedraws);
}

}  // namespace
