/*
 * Checks the game clock's text arithmetic: parsing, adding hours, deadlines in days, calendar
 * rules and date comparison. Clock texts are read with or without leading zeros and written back
 * padded and on the full hour. Additions past the last hour of year 9999 stop there, while
 * malformed texts and negative hours throw.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/time/ChangesInTimer.h"

namespace {

TEST(ChangesInTimer, AddsHoursAcrossDayMonthYearAndLeapYears) {
    struct Case {
        const char* from;
        int hours;
        const char* to;
    };
    // The century rows pin the full leap rule: 2100 has no 29 February, 2000 has one. Minutes are
    // dropped, so 8:30 plus one hour is 09:00, not 09:30.
    const std::vector<Case> cases{
        {"2024-1-1-8:00", 1, "2024-01-01-09:00"},    {"2024-01-31-23:00", 1, "2024-02-01-00:00"},
        {"2024-02-28-23:00", 1, "2024-02-29-00:00"}, {"2023-02-28-23:00", 1, "2023-03-01-00:00"},
        {"2024-12-31-23:00", 1, "2025-01-01-00:00"}, {"2100-02-28-23:00", 1, "2100-03-01-00:00"},
        {"2000-02-28-23:00", 1, "2000-02-29-00:00"}, {"2024-1-1-8:30", 1, "2024-01-01-09:00"},
        {"2024-1-30-8:00", 72, "2024-02-02-08:00"},  {"2024-04-30-23:00", 1, "2024-05-01-00:00"},
        {"2024-01-01-09:00", 0, "2024-01-01-09:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChangesInTimer::IncrementDateByHours(c.from, c.hours), c.to) << c.from;
    // The deadline counts days: 3 days are the 72 hours of the row above, with the same result.
    EXPECT_EQ(ChangesInTimer().ComputeDeadline("2024-1-30-8:00", 3), "2024-02-02-08:00");
}

// Time ends at the last hour a four-digit year can write; what the clock
// writes there it reads back.
TEST(ChangesInTimer, TheClockStopsAtTheLastHourOf9999) {
    struct Case {
        const char* from;
        int hours;
        const char* to;
    };
    // 23:00 on 30 December plus 24 hours lands exactly on the last hour, while 22:00 plus 5 would
    // pass it and is held there. A million hours are 41666 days and 16 hours, which from 8:00 ends
    // at midnight 41667 days later.
    const std::vector<Case> cases{
        {"9999-12-31-22:00", 1, "9999-12-31-23:00"},
        {"9999-12-31-23:00", 1, "9999-12-31-23:00"},
        {"9999-12-31-22:00", 5, "9999-12-31-23:00"},
        {"9999-12-30-23:00", 24, "9999-12-31-23:00"},
        {"9998-12-31-23:00", 1, "9999-01-01-00:00"},
        {"2024-1-1-8:00", std::numeric_limits<int>::max(), "9999-12-31-23:00"},
        {"2024-1-1-8:00", 1'000'000, "2138-01-30-00:00"},
    };
    for (const auto& c : cases) {
        const std::string next = ChangesInTimer::IncrementDateByHours(c.from, c.hours);
        EXPECT_EQ(next, c.to) << c.from << " + " << c.hours;
        EXPECT_TRUE(ChangesInTimer::ParseClockText(next).has_value()) << next;
    }
    EXPECT_TRUE(ChangesInTimer::IsLastHour("9999-12-31-23:00"));
    // Minutes do not count here either: 23:30 still lies in the last hour.
    EXPECT_TRUE(ChangesInTimer::IsLastHour("9999-12-31-23:30"));
    EXPECT_FALSE(ChangesInTimer::IsLastHour("9999-12-31-22:00"));
    // This many days times 24 does not fit an int, yet the result must be the last hour and not a
    // wrapped date.
    EXPECT_EQ(ChangesInTimer().ComputeDeadline("2024-1-1-8:00", std::numeric_limits<int>::max()), "9999-12-31-23:00");
    EXPECT_THROW(ChangesInTimer::IncrementDateByHours("2024-1-1-8:00", -1), std::invalid_argument);
    EXPECT_FALSE(ChangesInTimer::ParseClockText("10000-01-01-00:00").has_value()) << "five digits are not written";
}

TEST(ChangesInTimer, TextsThatAreNoClockTextAreRefused) {
    // Month and day may be one digit, but the year needs four and the minutes two. Impossible
    // dates, hour 24, minute 60 and trailing characters are refused as well.
    for (const char* bad : {"", "2024-1-1", "2024-13-1-8:00", "2023-2-29-8:00", "2024-1-1-24:00", "2024-1-1-8:0",
                            "24-1-1-8:00", "2024-1-1-8:00x", "垃圾", "2024-1-1-8:60"}) {
        EXPECT_FALSE(ChangesInTimer::ParseClockText(bad).has_value()) << bad;
        EXPECT_THROW(ChangesInTimer::IncrementDateByHours(bad, 1), std::invalid_argument) << bad;
    }
}

TEST(ChangesInTimer, MonthLengthsAndLeapYears) {
    EXPECT_EQ(ChangesInTimer::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(ChangesInTimer::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(ChangesInTimer::DaysInMonth(2024, 4), 30);
    EXPECT_EQ(ChangesInTimer::DaysInMonth(2024, 12), 31);
    EXPECT_TRUE(ChangesInTimer::IsLeapYear(2000));
    // Divisible by 100 but not by 400, so not a leap year.
    EXPECT_FALSE(ChangesInTimer::IsLeapYear(1900));
    EXPECT_TRUE(ChangesInTimer::IsLeapYear(2024));
}

TEST(ChangesInTimer, ComparesDatesOnly) {
    ChangesInTimer t;
    // The answer places the first date relative to the second: "大于" is later, "小于" earlier, "等于"
    // the same day, whatever the zero padding.
    EXPECT_EQ(t.CompareTimeSizes("2024-1-2", "2024-01-01"), "大于");
    EXPECT_EQ(t.CompareTimeSizes("2024-1-1", "2024-01-02"), "小于");
    EXPECT_EQ(t.CompareTimeSizes("2024-01-01", "2024-1-1"), "等于");
    EXPECT_EQ(t.CompareTimeSizes("2024-01-01-08:00", "2024-1-1"), "");
    // A text with an hour is not cut down to its date, so this is no deadline although both name
    // the same day.
    EXPECT_FALSE(t.IsDeadline("2024-01-01-08:00", "2024-1-1"));
    EXPECT_TRUE(t.IsDeadline("2024-1-1", "2024-1-1"));
}

}  // namespace
