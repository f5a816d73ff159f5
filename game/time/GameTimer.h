#pragma once
#include <chrono>
#include <string>

#include "engine/ui/Sprite.h"

// The hub's clock button: registers the "Timer" tick (one in-game hour per
// 300 ms), switches the player between work and rest, and runs or pauses
// every timer. Its day-part rule IsHours serves the phone clock too.
class GameTimer {
public:
    using TimeSpan = std::chrono::seconds;

    // Window test; the end is excluded, and a window whose start lies after
    // its end runs over midnight.
    static bool IsTimeWithinRange(TimeSpan time, TimeSpan startTime, TimeSpan endTime);
    // The phone clock's day-part icon for a time of day "H:mm[:ss]":
    // HoursIcons[0] from 06:00 to before 11:59:59, [1] from 12:00 to before
    // 17:00, [2] otherwise. Throws std::invalid_argument for a text that is not
    // a time of day and std::out_of_range when the icon is not loaded.
    static engine::Sprite IsHours(const std::string& timer);
    // "H:mm[:ss]" as a time span; false when it does not read.
    static bool TryParseTimeOfDay(const std::string& text, TimeSpan& out);
};
