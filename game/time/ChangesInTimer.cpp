/*
 * Parses, compares and advances the game clock, which is text such as 2024-03-05-07:00. Clock text
 * and bare dates share ReadDate, which walks a position through the string; ParseWithYearDigits
 * adds hour and minute and demands that nothing follows. IncrementDateByHours parses, carries
 * hours into days and days into months, and formats the result, stopping at kLastHour.
 * ComputeDeadline builds on it, and IsDeadline on CompareTimeSizes.
 */
#include "game/time/ChangesInTimer.h"

#include <climits>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace {

// Reads `minDigits`..`maxDigits` ASCII digits at `pos`.
bool ReadNumber(std::string_view s, std::size_t& pos, int minDigits, int maxDigits, int& out) {
    int digits = 0;
    int value = 0;
    // Stops after maxDigits even when more digits follow, so a four-digit year reads 1202 from
    // 12024-1-1 and the next Expect for '-' fails.
    while (pos < s.size() && digits < maxDigits && s[pos] >= '0' && s[pos] <= '9') {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++digits;
    }
    if (digits < minDigits) return false;
    // out is written only on success, while pos has moved past the digits read either way.
    out = value;
    return true;
}

bool Expect(std::string_view s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

// "yyyy-M-d" from the start of `s`, the year in `minYear`..`maxYear` digits;
// pos is left after the day.
bool ReadDate(std::string_view s, std::size_t& pos, int& y, int& m, int& d, int minYear = 4, int maxYear = 4) {
    if (!ReadNumber(s, pos, minYear, maxYear, y) || !Expect(s, pos, '-') || !ReadNumber(s, pos, 1, 2, m) ||
        !Expect(s, pos, '-') || !ReadNumber(s, pos, 1, 2, d))
        return false;
    // The month needs its own range test, since DaysInMonth answers 31 for a month such as 13.
    return y >= 1 && m >= 1 && m <= 12 && d >= 1 && d <= ChangesInTimer::DaysInMonth(y, m);
}

std::optional<ChangesInTimer::ClockText> ParseWithYearDigits(const std::string& text, int minYear, int maxYear) {
    ChangesInTimer::ClockText t;
    std::size_t pos = 0;
    if (!ReadDate(text, pos, t.year, t.month, t.day, minYear, maxYear)) return std::nullopt;
    // The hour may be one digit but the minutes must be two: 2024-3-5-7:00 parses, 2024-3-5-7:0
    // does not.
    if (!Expect(text, pos, '-') || !ReadNumber(text, pos, 1, 2, t.hour) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 2, 2, t.minute) || pos != text.size())
        return std::nullopt;
    if (t.hour > 23 || t.minute > 59) return std::nullopt;
    return t;
}

// Years of five to nine digits: what older builds wrote past 9999 (nine
// digits still fit an int).
constexpr int kLongestOldYear = 9;

}  // namespace

std::optional<ChangesInTimer::ClockText> ChangesInTimer::ParseClockText(const std::string& text) {
    return ParseWithYearDigits(text, 4, 4);
}

// Minutes are ignored, so any time within that hour counts; unreadable text gives false.
bool ChangesInTimer::IsLastHour(const std::string& text) {
    auto t = ParseClockText(text);
    return t && t->year == kLastYear && t->month == 12 && t->day == 31 && t->hour == 23;
}

// Text with a four-digit year comes back unchanged; a year of five to nine digits, as in
// 12024-03-05-10:00, yields kLastHour; anything else gives nullopt.
std::optional<std::string> ChangesInTimer::SlotClockText(const std::string& text) {
    if (ParseClockText(text)) return text;
    if (ParseWithYearDigits(text, 5, kLongestOldYear)) return std::string(kLastHour);
    return std::nullopt;
}

std::string ChangesInTimer::Format(int year, int month, int day, int hour) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d-%02d:00", year, month, day, hour);
    return buf;
}

std::string ChangesInTimer::IncrementDateByHours(const std::string& currentDate, int increaseHours) {
    auto parsed = ParseClockText(currentDate);
    if (!parsed) throw std::invalid_argument("String '" + currentDate + "' was not recognized as a valid DateTime.");
    if (increaseHours < 0) throw std::invalid_argument("The clock only moves forward.");
    int year = parsed->year, month = parsed->month;
    // Wide enough for any int of hours; the month walk ends at 9999 at the latest.
    long long hour = parsed->hour + static_cast<long long>(increaseHours);  // the minutes are dropped
    // 2024-01-31-23:00 plus 2 hours makes hour 25, so day 32 and hour 1; the walk below takes off
    // January's 31 days and gives 2024-02-01-01:00.
    long long day = parsed->day + hour / 24;
    hour %= 24;
    while (day > DaysInMonth(year, month)) {
        day -= DaysInMonth(year, month);
        month += 1;
        if (month > 12) {
            month = 1;
            year += 1;
            if (year > kLastYear) return kLastHour;  // time stops there
        }
    }
    return Format(year, month, static_cast<int>(day), static_cast<int>(hour));
}

int ChangesInTimer::DaysInMonth(int year, int month) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11: return 30;
        case 2: return IsLeapYear(year) ? 29 : 28;
        default: return 31;
    }
}

bool ChangesInTimer::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Takes bare dates only: text with an hour after the day gives an empty string, as does an invalid
// date. IsDeadline tests for these exact result strings, so change them together.
std::string ChangesInTimer::CompareTimeSizes(const std::string& Time1, const std::string& Time2) const {
    int y1, m1, d1, y2, m2, d2;
    std::size_t p1 = 0, p2 = 0;
    if (!ReadDate(Time1, p1, y1, m1, d1) || p1 != Time1.size()) return "";
    if (!ReadDate(Time2, p2, y2, m2, d2) || p2 != Time2.size()) return "";
    // Packs the date so that numeric order is date order: 2024-3-5 becomes 20240305, whether or
    // not the text was zero-padded.
    const long a = (y1 * 100L + m1) * 100L + d1;
    const long b = (y2 * 100L + m2) * 100L + d2;
    if (a < b) return "小于";
    if (a > b) return "大于";
    return "等于";
}

// The deadline day itself counts as reached; input that cannot be compared gives false.
bool ChangesInTimer::IsDeadline(const std::string& nowTime, const std::string& deadline) const {
    const std::string r = CompareTimeSizes(nowTime, deadline);
    return r == "大于" || r == "等于";
}

// startTime must be full clock text, and the result is too, so its hour has to come off before
// CompareTimeSizes can read it.
std::string ChangesInTimer::ComputeDeadline(const std::string& startTime, int endDay) const {
    const long long hours = static_cast<long long>(endDay) * 24;
    // INT_MAX hours is over 200,000 years, far past the last year, so the cap still ends at
    // kLastHour.
    return IncrementDateByHours(startTime, hours > INT_MAX ? INT_MAX : static_cast<int>(hours));
}
