#include "game/time/GameTimer.h"

#include <stdexcept>

#include "game/state/ImageData.h"

using namespace std::chrono_literals;

bool GameTimer::IsTimeWithinRange(TimeSpan time, TimeSpan startTime, TimeSpan endTime) {
    if (startTime <= endTime) return startTime <= time && time < endTime;
    return time >= startTime || time < endTime;
}

bool GameTimer::TryParseTimeOfDay(const std::string& text, TimeSpan& out) {
    int parts[3] = {0, 0, 0};
    int count = 0;
    std::size_t pos = 0;
    while (count < 3) {
        int digits = 0;
        int value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 2) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) return false;
        parts[count++] = value;
        if (pos == text.size()) break;
        if (text[pos] != ':') return false;
        ++pos;
    }
    if (pos != text.size() || count < 2) return false;
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return false;
    out = std::chrono::hours(parts[0]) + std::chrono::minutes(parts[1]) + std::chrono::seconds(parts[2]);
    return true;
}

engine::Sprite GameTimer::IsHours(const std::string& timer) {
    TimeSpan time{};
    if (!TryParseTimeOfDay(timer, time)) throw std::invalid_argument("Not a time of day: " + timer);
    const auto& icons = ImageData::Instance().HoursIcons;
    if (IsTimeWithinRange(time, 6h, 11h + 59min + 59s)) return icons.at(0);
    if (IsTimeWithinRange(time, 12h, 17h)) return icons.at(1);
    return icons.at(2);
}
