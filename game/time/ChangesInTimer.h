#pragma once
#include <optional>
#include <string>

// Arithmetic on clock texts. A clock text reads as "yyyy-M-d-H:mm" (the new
// game's "2024-1-1-8:00") and is written as "yyyy-MM-dd-HH:00".
class ChangesInTimer {
public:
    struct ClockText {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
    };

    // Adds hours with day, month and year carries. Throws std::invalid_argument
    // when the text is not a clock text.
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
    static std::string Format(int year, int month, int day, int hour);
};
