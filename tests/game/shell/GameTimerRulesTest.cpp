/*
 * Checks two static rules of the clock that need no scene: whether an hour lies in a work window,
 * and which icon belongs to a time of day.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/picture/Sprite.h"
#include "game/shell/GameTimer.h"
#include "game/state/ImageData.h"

using namespace std::chrono_literals;

namespace {

// The start belongs to the window and the end does not. When the end is smaller than the start, as
// in 6h to 0h, the window wraps: 23h is inside, while 0h and 5h are outside.
TEST(GameTimer, WindowExcludesItsEndAndMayRunOverMidnight) {
    EXPECT_TRUE(GameTimer::IsTimeWithinRange(8h, 8h, 22h));
    EXPECT_FALSE(GameTimer::IsTimeWithinRange(22h, 8h, 22h));
    EXPECT_FALSE(GameTimer::IsTimeWithinRange(7h, 8h, 22h));
    EXPECT_TRUE(GameTimer::IsTimeWithinRange(23h, 6h, 0h));
    EXPECT_TRUE(GameTimer::IsTimeWithinRange(6h, 6h, 0h));
    EXPECT_FALSE(GameTimer::IsTimeWithinRange(0h, 6h, 0h));
    EXPECT_FALSE(GameTimer::IsTimeWithinRange(5h, 6h, 0h));
}

TEST(GameTimer, IsHoursPicksTheDayPartIcon) {
    auto& icons = ImageData::Instance().HoursIcons;
    // The icon list is shared by the whole program, so it is copied here and put back at the end.
    auto saved = icons;
    icons = {engine::SolidSprite(1, 1, 1), engine::SolidSprite(1, 1, 2), engine::SolidSprite(1, 1, 3)};
    EXPECT_EQ(GameTimer::IsHours("06:00"), icons[0]);
    EXPECT_EQ(GameTimer::IsHours("11:00"), icons[0]);
    // This time is past 11:00 but before 12:00, so it gets the third icon, as 17:00 and 5:00 do.
    EXPECT_EQ(GameTimer::IsHours("11:59:59"), icons[2]);
    EXPECT_EQ(GameTimer::IsHours("12:00"), icons[1]);
    EXPECT_EQ(GameTimer::IsHours("16:00"), icons[1]);
    EXPECT_EQ(GameTimer::IsHours("17:00"), icons[2]);
    EXPECT_EQ(GameTimer::IsHours("5:00"), icons[2]);
    EXPECT_THROW(GameTimer::IsHours("夜"), std::invalid_argument);
    // With no icons, a readable time fails on the lookup, not on the parsing.
    icons.clear();
    EXPECT_THROW(GameTimer::IsHours("09:00"), std::out_of_range);
    icons = saved;
}

}  // namespace
