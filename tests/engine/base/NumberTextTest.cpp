/*
 * Pins the text and rounding rules of the number helpers: default and fixed-point text, padding,
 * and conversions to whole numbers. Several tests walk a table of inputs and expected results,
 * with a SCOPED_TRACE naming the failing row. Fixed-point text rounds the decimal digits a value
 * shows and not its exact binary value, so the float and double forms of one number can differ.
 * One test switches the process-wide LC_NUMERIC locale and puts it back at its end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/core/NumberText.h"

using namespace engine;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

TEST(NumberText, FloatDefaultTextHasSevenSignificantDigits) {
    struct Case {
        float v;
        const char* text;
    };
    // The text turns to an exponent of at least two digits when the value has more than seven
    // whole digits or is below 0.0001: 1234567 stays plain, 12345678 becomes 1.234568E+07.
    // 9999999.5f has no float of its own and is stored as 10000000, hence 1E+07. Negative zero
    // loses its sign.
    for (const Case& c :
         {Case{1000.0f, "1000"}, Case{2.5f, "2.5"}, Case{0.1f, "0.1"}, Case{1.0f / 3.0f, "0.3333333"},
          Case{1e7f, "1E+07"}, Case{1234567.0f, "1234567"}, Case{12345678.0f, "1.234568E+07"}, Case{1.5e-5f, "1.5E-05"},
          Case{0.0001f, "0.0001"}, Case{0.00015f, "0.00015"}, Case{-2.25f, "-2.25"}, Case{100.0f / 3.0f, "33.33333"},
          Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{9999999.5f, "1E+07"}, Case{1e-10f, "1E-10"}, Case{3e38f, "3E+38"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText::Float(c.v), c.text);
    }
    EXPECT_EQ(NumberText::Float(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberText::Float(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(NumberText::Float(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(NumberText, DoubleDefaultTextHasFifteenSignificantDigits) {
    // The sum is 0.30000000000000004 as a double; at fifteen digits the tail rounds away.
    EXPECT_EQ(NumberText::Double(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberText::Double(1.0 / 3.0), "0.333333333333333");
    // 1e15 has sixteen whole digits and needs the exponent, while the fifteen digits of the next
    // value still fit.
    EXPECT_EQ(NumberText::Double(1e15), "1E+15");
    EXPECT_EQ(NumberText::Double(123456789012345.0), "123456789012345");
    EXPECT_EQ(NumberText::Double(1e100), "1E+100");
    EXPECT_EQ(NumberText::Double(-1.5e-7), "-1.5E-07");
}

TEST(NumberText, FixedRoundsTiesAwayFromZero) {
    struct Case {
        double v;
        int decimals;
        const char* text;
    };
    // Ties are judged on the decimal digits: 2.675 is stored slightly below the tie but reads
    // 2.67500000000000 at fifteen digits, so it gives 2.68. A result that rounds to zero drops its
    // minus sign, as -0.001 does. Large values are written out without an exponent, and a decimals
    // count of -1 acts as 0.
    for (const Case& c :
         {Case{0.125, 2, "0.13"}, Case{2.675, 2, "2.68"}, Case{-1.25, 1, "-1.3"}, Case{1.005, 2, "1.01"},
          Case{0.05, 1, "0.1"}, Case{-0.05, 1, "-0.1"}, Case{2.5, 0, "3"}, Case{-2.5, 0, "-3"}, Case{9.995, 2, "10.00"},
          Case{99.95, 1, "100.0"}, Case{0.0, 2, "0.00"}, Case{-0.001, 2, "0.00"}, Case{-0.0, 1, "0.0"},
          Case{1234.5, 1, "1234.5"}, Case{1e20, 2, "100000000000000000000.00"}, Case{0.004, 2, "0.00"},
          Case{0.0049999, 2, "0.00"}, Case{12.0, 3, "12.000"}, Case{3.14159, -1, "3"}}) {
        SCOPED_TRACE(std::to_string(c.v) + " F" + std::to_string(c.decimals));
        EXPECT_EQ(NumberText::Fixed(c.v, c.decimals), c.text);
    }
    EXPECT_EQ(NumberText::F2(kNaN), "NaN");
    EXPECT_EQ(NumberText::F1(kInf), "Infinity");
    EXPECT_EQ(NumberText::F1(-kInf), "-Infinity");
}

TEST(NumberText, FloatFixedRoundsTheFloatsSevenDigits) {
    // 2.675f is 2.67499995... in binary; its seven digits read 2.675000, which rounds up.
    EXPECT_EQ(NumberText::F2(2.675f), "2.68");
    EXPECT_EQ(NumberText::F2(0.125f), "0.13");
    EXPECT_EQ(NumberText::F1(-1.25f), "-1.3");
    EXPECT_EQ(NumberText::F1(0.35f), "0.4");    // 0.349999994 as a double
    EXPECT_EQ(NumberText::F2(1.005f), "1.01");  // 1.00499999 as a double
    EXPECT_EQ(NumberText::F1(100.0f / 3.0f), "33.3");
    EXPECT_EQ(NumberText::F2(1e7f), "10000000.00");
    EXPECT_EQ(NumberText::Fixed(16777217.0f, 0), "16777220");  // 16777216 to seven digits
    // The same binary value as a double keeps its fifteen digits and rounds down.
    EXPECT_EQ(NumberText::F2(static_cast<double>(2.675f)), "2.67");
    // Whole numbers pick neither float nor double by accident.
    EXPECT_EQ(NumberText::F1(3), "3.0");
    EXPECT_EQ(NumberText::F2(-7LL), "-7.00");
}

// A German locale (decimal comma) from the system, or compiled for this test
// into a scratch folder when the machine has only the locale sources.
static bool UseGermanNumbers() {
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return true;
    const auto dir = std::filesystem::temp_directory_path() / "comic-career-locales";
    std::filesystem::create_directories(dir);
    const std::string cmd = "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // localedef can exit with a nonzero status after mere warnings and still write its output, so
    // this gives up only when the compiled folder is absent too.
    if (std::system(cmd.c_str()) != 0 && !std::filesystem::exists(dir / "de_DE.UTF-8")) return false;
    // LOCPATH sends the next setlocale call to the scratch folder and is removed afterwards, so
    // that later calls do not look there.
    setenv("LOCPATH", dir.c_str(), 1);
    const bool ok = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    return ok;
}

TEST(NumberText, TextIgnoresTheMachineLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string that the pointer refers to.
    std::string saved = old ? old : "C";
    if (!UseGermanNumbers()) GTEST_SKIP() << "no German locale here";
    // Proves that the decimal comma is in force; otherwise the checks below would pass without
    // testing anything.
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
    EXPECT_EQ(NumberText::F2(2.5), "2.50");
    EXPECT_EQ(NumberText::F1(70.5f), "70.5");
    EXPECT_EQ(NumberText::Float(2.5f), "2.5");
    EXPECT_EQ(NumberText::Float(1.5e-5f), "1.5E-05");
    // The locale belongs to the whole process, so a German one left here would reach the tests
    // that run afterwards.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberText, PaddedKeepsTheSignInFront) {
    EXPECT_EQ(NumberText::Padded(5, 2), "05");
    EXPECT_EQ(NumberText::Padded(123, 2), "123");
    // The width counts digits and not the sign: -5 at width 3 has three digits after the minus.
    EXPECT_EQ(NumberText::Padded(-5, 3), "-005");
    EXPECT_EQ(NumberText::Padded(0, 4), "0000");
    EXPECT_EQ(NumberText::Padded(7, 0), "7");
    // The lowest long long has no positive counterpart in its type, so simply negating it to get
    // the digits would overflow.
    EXPECT_EQ(NumberText::Padded(std::numeric_limits<long long>::min(), 1), "-9223372036854775808");
}

TEST(NumberText, TruncationGoesTowardZeroAndSaturates) {
    struct Case {
        double v;
        int expected;
    };
    // NaN gives 0 and values out of range stop at the nearest int limit, since a plain cast of
    // these is undefined in C++. 2147483647.9 still fits once its fraction is dropped. The last
    // row writes the minimum as a subtraction because 2147483648 is no int literal.
    for (const Case& c : {Case{2.9, 2}, Case{-2.9, -2}, Case{0.999, 0}, Case{-0.5, 0}, Case{kNaN, 0},
                          Case{1e10, std::numeric_limits<int>::max()}, Case{-1e10, std::numeric_limits<int>::min()},
                          Case{kInf, std::numeric_limits<int>::max()}, Case{-kInf, std::numeric_limits<int>::min()},
                          Case{2147483647.9, 2147483647}, Case{-2147483648.9, -2147483647 - 1}}) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(TruncateToInt(c.v), c.expected);
    }
    EXPECT_EQ(TruncateToLong(-3.7), -3);
    EXPECT_EQ(TruncateToLong(kNaN), 0);
    EXPECT_EQ(TruncateToLong(1e19), std::numeric_limits<long long>::max());
    EXPECT_EQ(TruncateToLong(-1e19), std::numeric_limits<long long>::min());
    // 2^53 + 1 has no double of its own, so the literal already holds 9007199254740992 before the
    // call.
    EXPECT_EQ(TruncateToLong(9007199254740993.0), 9007199254740992LL);
}

TEST(NumberText, RoundHalfEvenPicksTheEvenNeighbour) {
    struct Case {
        double v;
        int expected;
    };
    // An exact half goes to the even neighbour, so 1.5 and 2.5 both give 2, while 2.5001 is past
    // the half and gives 3. NaN and huge values follow the same rules as truncation.
    for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{-0.5, 0}, Case{-1.5, -2},
                          Case{-2.5, -2}, Case{2.4999, 2}, Case{2.5001, 3}, Case{kNaN, 0},
                          Case{1e12, std::numeric_limits<int>::max()}, Case{-1e12, std::numeric_limits<int>::min()}}) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(RoundHalfEvenToInt(c.v), c.expected);
    }
}

TEST(NumberText, RoundAwayFromZeroWorksOnTheDecimalDigits) {
    EXPECT_DOUBLE_EQ(RoundAwayFromZero(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(RoundAwayFromZero(-1.25, 1), -1.3);
    EXPECT_DOUBLE_EQ(RoundAwayFromZero(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(RoundAwayFromZero(0.5, 0), 1.0);
    EXPECT_DOUBLE_EQ(RoundAwayFromZero(123.456, 0), 123.0);
    // NaN is unequal even to itself, so an equality check could not succeed here.
    EXPECT_TRUE(std::isnan(RoundAwayFromZero(kNaN, 2)));
    EXPECT_EQ(RoundAwayFromZero(kInf, 2), kInf);
}
