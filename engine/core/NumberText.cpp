/*
 * Turns floating-point values into decimal text and whole numbers. Formatting first cuts a value
 * to a set count of significant digits, then either rounds those digits as a string to fixed
 * places or lays them out in general format. RoundAwayFromZero takes the same fixed-text path and
 * parses the result back, so it rounds as Fixed does for doubles. The integer conversions deal
 * with NaN and out-of-range values before casting, since such a cast is undefined.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

namespace {

// A value taken to a number of significant digits: sign, the digits, and how
// many of them stand before the decimal point.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Zero or negative for values below 0.1: 0.05 has digits starting at 5 and pointPos -1.
    int pointPos = 1;
};

// to_chars rather than printf: the text must not follow the machine's locale.
Decimal Significant(double v, int significant) {
    char buf[64];
    // Scientific form puts one digit before the point, hence significant - 1 after it. With 7
    // digits, 123.456 becomes 1.234560e+02, giving digits 1234560 and pointPos 3.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));  // [-]d.ddde[+-]XX
    Decimal d;
    if (!s.empty() && s[0] == '-') {
        d.negative = true;
        s.remove_prefix(1);
    }
    auto epos = s.find('e');
    for (char c : s.substr(0, epos))
        if (c != '.') d.digits += c;
    int exp = 0;
    std::string_view e = s.substr(epos + 1);
    // from_chars accepts a minus but not a plus, and would leave exp at 0.
    if (!e.empty() && e[0] == '+') e.remove_prefix(1);
    std::from_chars(e.data(), e.data() + e.size(), exp);
    d.pointPos = exp + 1;
    return d;
}

// Rounds to `decimals` places, ties away from zero, working on the digits so
// no binary error creeps back in. Returns the fixed text.
std::string RoundToText(const Decimal& d, int decimals) {
    const int n = static_cast<int>(d.digits.size());
    // Count of leading digits that survive. 2.675f gives digits 2675000 and pointPos 1, so two
    // decimals keep 3: 267, and the next digit 5 lifts it to 268, shown as 2.68.
    const int keep = d.pointPos + decimals;
    std::string whole;  // the value times 10^decimals, as digits
    if (keep >= n) {
        whole = d.digits + std::string(static_cast<std::size_t>(keep - n), '0');
    } else if (keep < 0) {
        // Even the first digit lies at least two places below the last one shown, so nothing can
        // round up: 0.06 at 0 decimals gives 0.
        whole = "0";
    } else {
        whole = d.digits.substr(0, static_cast<std::size_t>(keep));
        // With keep at 0 the first digit still decides the rounding, so there must be a digit to
        // carry into: 0.5 at 0 decimals becomes 1.
        if (whole.empty()) whole.assign(1, '0');
        if (d.digits[static_cast<std::size_t>(keep)] >= '5') {
            int i = static_cast<int>(whole.size()) - 1;
            while (i >= 0 && whole[static_cast<std::size_t>(i)] == '9') whole[static_cast<std::size_t>(i--)] = '0';
            // Every kept digit was a 9 and is now 0, so the number grows by one: 9.96 at one
            // decimal goes from 99 to 100, shown as 10.0.
            if (i < 0) whole.insert(0, 1, '1');
            else ++whole[static_cast<std::size_t>(i)];
        }
    }
    auto first = whole.find_first_not_of('0');
    bool zero = first == std::string::npos;
    whole.erase(0, zero ? whole.size() : first);
    // Leaves at least one digit before the point: 5 at two decimals becomes 005, then 0.05.
    if (static_cast<int>(whole.size()) < decimals + 1)
        whole.insert(0, static_cast<std::size_t>(decimals + 1) - whole.size(), '0');
    if (decimals > 0) whole.insert(whole.size() - static_cast<std::size_t>(decimals), 1, '.');
    return (d.negative && !zero) ? "-" + whole : whole;
}

// Far more than any text needs, and it keeps a stray argument from asking for gigabytes.
constexpr int kMaxDecimals = 99;

int ClampDecimals(int decimals) { return decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals); }

std::string FixedText(double v, int significant, int decimals) {
    // Non-finite values have no digits or exponent for Significant to split, so they are answered
    // first.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return RoundToText(Significant(v, significant), ClampDecimals(decimals));
}

// General format: fixed notation for exponents from -5 (exclusive) up to the
// digit count, else d.dddE+XX; no trailing zeros.
std::string GeneralFormat(double v, int significant) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Also catches -0, which therefore shows without a sign.
    if (v == 0) return "0";
    Decimal d = Significant(v, significant);
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exp = d.pointPos - 1;
    std::string out;
    // The upper bound depends on the digit count: a float of 1e7 has exponent 7, not below 7, and
    // gives 1E+07, while a double of 1e7 gives 10000000.
    if (exp > -5 && exp < significant) {
        if (exp >= 0) {
            if (static_cast<int>(digits.size()) <= exp + 1) {
                // Puts back integer zeros that the trimming removed: 1000 was cut to 1 with
                // exponent 3.
                out = digits + std::string(static_cast<std::size_t>(exp + 1) - digits.size(), '0');
            } else {
                out = digits.substr(0, static_cast<std::size_t>(exp + 1)) + "." +
                      digits.substr(static_cast<std::size_t>(exp + 1));
            }
        } else {
            out = "0." + std::string(static_cast<std::size_t>(-exp - 1), '0') + digits;
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out.append(1, '.').append(digits, 1, std::string::npos);
        std::string e = std::to_string(exp < 0 ? -exp : exp);
        if (e.size() < 2) e.insert(0, 1, '0');
        out += std::string("E") + (exp < 0 ? '-' : '+') + e;
    }
    return d.negative ? "-" + out : out;
}

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

}  // namespace

namespace NumberText {

std::string Float(float v) { return GeneralFormat(static_cast<double>(v), kFloatDigits); }

std::string Double(double v) { return GeneralFormat(v, kDoubleDigits); }

std::string Fixed(double v, int decimals) { return FixedText(v, kDoubleDigits, decimals); }

std::string Fixed(float v, int decimals) { return FixedText(static_cast<double>(v), kFloatDigits, decimals); }

std::string Padded(long long v, int width) {
    // Negated as unsigned because the lowest long long has no positive counterpart and negating it
    // would overflow.
    unsigned long long magnitude =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    std::string digits = std::to_string(magnitude);
    // The minus sign is not counted in the width: -5 at width 2 gives -05.
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

}  // namespace NumberText

int TruncateToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

long long TruncateToLong(double v) {
    if (std::isnan(v)) return 0;
    // This is 2^63, one above the largest long long, which a double cannot hold exactly. Equality
    // must saturate too, as 2^63 itself does not fit.
    if (v >= 9.2233720368547758e18) return std::numeric_limits<long long>::max();
    if (v <= -9.2233720368547758e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(v);
}

int RoundHalfEvenToInt(double v) {
    if (std::isnan(v)) return 0;
    // 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
    return TruncateToInt(r);
}

double RoundAwayFromZero(double v, int decimals) {
    if (!std::isfinite(v)) return v;
    std::string text = FixedText(v, kDoubleDigits, decimals);
    double r = 0;
    std::from_chars(text.data(), text.data() + text.size(), r);
    // The text drops the sign of a zero result, so it is restored here: -0.04 at one decimal
    // returns -0.0.
    return std::signbit(v) && r == 0 ? -0.0 : r;
}

}  // namespace engine
