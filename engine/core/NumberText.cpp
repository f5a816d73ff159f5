#include "engine/core/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine {

namespace {

// Strips trailing zeros of a %g/%e mantissa and formats the exponent as E+XX.
std::string GeneralFormat(double v, int digits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
    // buf: [-]d.ddddde[+-]XX
    std::string s(buf);
    auto epos = s.find('e');
    int exp = std::atoi(s.c_str() + epos + 1);
    std::string mant = s.substr(0, epos);
    bool neg = mant[0] == '-';
    if (neg) mant.erase(0, 1);
    std::string digitsOnly;
    for (char c : mant)
        if (c != '.') digitsOnly += c;
    while (digitsOnly.size() > 1 && digitsOnly.back() == '0') digitsOnly.pop_back();
    std::string out;
    if (exp >= -5 && exp < digits) {
        if (exp >= 0) {
            if (static_cast<int>(digitsOnly.size()) <= exp + 1) {
                out = digitsOnly + std::string(exp + 1 - digitsOnly.size(), '0');
            } else {
                out = digitsOnly.substr(0, exp + 1) + "." + digitsOnly.substr(exp + 1);
            }
        } else {
            out = "0." + std::string(-exp - 1, '0') + digitsOnly;
        }
    } else {
        out = digitsOnly.substr(0, 1);
        if (digitsOnly.size() > 1) out += "." + digitsOnly.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        out += e;
    }
    return neg ? "-" + out : out;
}

}  // namespace

namespace NumberText {

std::string Float(float v) {
    return GeneralFormat(static_cast<double>(v), 7);
}

std::string Double(double v) { return GeneralFormat(v, 15); }

std::string Fixed(double v, int decimals) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    double r = RoundAwayFromZero(v, decimals);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
    std::string s(buf);
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string Padded(long long v, int width) {
    unsigned long long magnitude = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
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
    if (v >= 9.2233720368547758e18) return std::numeric_limits<long long>::max();
    if (v <= -9.2233720368547758e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(v);
}

int RoundHalfEvenToInt(double v) {
    if (std::isnan(v)) return 0;
    double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
    return TruncateToInt(r);
}

double RoundAwayFromZero(double v, int decimals) {
    if (!std::isfinite(v)) return v;
    double scale = std::pow(10.0, decimals);
    double scaled = v * scale;
    // Correct for the representation error of v*scale so 2.675 -> 2.68 only
    // when the decimal text really ends in 5.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", scaled);
    double clean = std::strtod(buf, nullptr);
    return std::round(clean) / scale;
}

}  // namespace engine
