#pragma once
#include <optional>
#include <string>

// Arithmetic on clock texts. A clock text reads as "yyyy-M-d-H:mm" (the new
// game's "2024-1-1-8:00") and is written as "yyyy-MM-dd-HH:00". The year has
// four digits both ways, so time ends at the last hour of 9999: adding hours
// there gives that hour again, and every text the clock writes reads back.
class ChangesInTimer {
public:
    static constexpr int kLastYear = 9999;
    static constexpr const char* kLastHour = "9999-12-31-23:00";

    struct ClockText {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
    };

    // Adds hours with day, month and year carries, stopping at kLastHour.
    // Throws std::invalid_argument when the text is not a clock text.
    static std::string IncrementDateByHours(const std::string& currentDate, int increaseHours);
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);
    // "小于", "大于" or "等于" for two "yyyy-M-d" dates; "" when either does not read.
    std::string CompareTimeSizes(const std::string& Time1, const std::string& Time2) const;
    bool IsDeadline(const std::string& nowTime, const std::string& deadline) const;
    std::string ComputeDeadline(const std::string& startTime, int endDay) const;

    // The parts of a clock text; empty when it does not match the pattern or
    // names no real date (a text read from a save may be anything).
    static std::optional<ClockText> ParseClockText(const std::string& text);
    // Whether the text reads as the last hour the clock reaches.
    static bool IsLastHour(const std::string& text);
    // A clock text as a slot may hold it: the text itself when it reads; the
    // last hour for a text of the clock's shape whose year runs past 9999
    // (builds before the clock stopped wrote "10000-01-01-00:00"); empty
    // otherwise.
    static std::optional<std::string> SlotClockText(const std::string& text);
    static std::string Format(int year, int month, int day, int hour);
};
