#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Number texts as the game shows them. "." is the decimal point whatever the
// machine's locale.
namespace NumberText {

// Default text of a 32-bit float: general format, at most 7 significant
// digits, no trailing zeros ("1000", "2.5", "0.1", "1E+07", "NaN", "-Infinity").
std::string Float(float v);
// Default text of a double: up to 15 significant digits, shortest form.
std::string Double(double v);
// Fixed decimals, ties away from zero ("F1", "F2").
std::string Fixed(double v, int decimals);
inline std::string F1(double v) { return Fixed(v, 1); }
inline std::string F2(double v) { return Fixed(v, 2); }
// Whole number with at least `width` digits, zero padded ("D2", "D4").
std::string Padded(long long v, int width);

}  // namespace NumberText

// Conversions to whole numbers: truncate toward zero, saturate at the type's
// limits, NaN gives 0.
int TruncateToInt(double v);
long long TruncateToLong(double v);
// Nearest whole number, ties to the even one, saturating, NaN gives 0.
int RoundHalfEvenToInt(double v);
// Round to `decimals` places, ties away from zero.
double RoundAwayFromZero(double v, int decimals);

}  // namespace engine
