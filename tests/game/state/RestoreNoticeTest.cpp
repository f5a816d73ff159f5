/*
 * Pins who is called when a restore is announced. A listener is registered with an owner and lives
 * as long as that owner does, without keeping it alive. Each listener belongs to one moment,
 * BeforeInstall or Installed, and the calls that name no moment mean Installed. The registry is
 * static and shared by the whole process, so counts are compared with a number taken at the start
 * of the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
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
    // No announce runs between the resets and this check, so ListenerCount itself must leave out
    // listeners whose owner is gone.
    EXPECT_EQ(RestoreNotice::ListenerCount(), before);
}

TEST(RestoreNoticeTest, AScreenGoneOrMadeDuringARedrawIsHandledOnce) {
    std::string drawn;
    auto killer = std::make_shared<int>(1);
    auto victim = std::make_shared<int>(2);
    auto late = std::make_shared<int>(3);
    // The victim is alive when the walk begins and dead when its turn comes, so ownership has to
    // be tested just before each call. The listener added here joins too late for the current
    // walk, which leaves "k" alone.
    RestoreNotice::Listen(killer, [&] {
        drawn += "k";
        victim.reset();  // a redraw that destroys a later screen
        RestoreNotice::Listen(late, [&] { drawn += "l"; });
    });
    RestoreNotice::Listen(victim, [&] { drawn += "v"; });
    RestoreNotice::Announce();
    EXPECT_EQ(drawn, "k");
    // The killer goes first, because running it again would register the late listener a second
    // time.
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
    // One owner holds three listeners over two moments. BeforeInstall runs its two in the order
    // they were added, passing over the redraw registered between them, and a single reset of the
    // owner ends all three.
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

// A screen whose redraw throws is logged; the screens after it still draw
// the restored game, at this restore and the next.
TEST(RestoreNoticeTest, ARedrawThatThrowsIsLoggedAndTheOthersStillDraw) {
    std::string drawn;
    auto before = std::make_shared<int>(1);
    auto broken = std::make_shared<int>(2);
    auto after = std::make_shared<int>(3);
    RestoreNotice::Listen(before, [&] { drawn += "a"; });
    RestoreNotice::Listen(broken, [&] {
        // The letter is added before the throw, so "axc" shows that the broken listener was called
        // and that the walk went on to the one after it.
        drawn += "x";
        throw std::runtime_error("the label is gone");
    });
    RestoreNotice::Listen(after, [&] { drawn += "c"; });
    // The second round shows that a throw doesn't unregister the listener. Each round has its own
    // LogCapture, so the error must be logged anew and can't be left over from the first.
    for (int restore = 0; restore < 2; ++restore) {
        engine::LogCapture log;
        drawn.clear();
        EXPECT_NO_THROW(RestoreNotice::Announce());
        EXPECT_EQ(drawn, "axc") << "restore " << restore;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the label is gone"));
    }
    before.reset();
    broken.reset();
    after.reset();
}

}  // namespace
