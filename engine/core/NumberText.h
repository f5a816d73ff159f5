#pragma once
#include <concepts>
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
// Fixed decimals, ties away from zero ("F1", "F2"). The value is first taken
// to its significant digits (15 for a double, 7 for a float) and that decimal
// text is rounded, so 2.675f gives "2.68" although its binary value is a hair
// below. Negative decimals count as 0. A result that rounds to zero has no sign.
std::string Fixed(double v, int decimals);
std::string Fixed(float v, int decimals);
inline std::string F1(double v) { return Fixed(v, 1); }
inline std::string F2(double v) { return Fixed(v, 2); }
inline std::string F1(float v) { return Fixed(v, 1); }
inline std::string F2(float v) { return Fixed(v, 2); }
// Whole numbers would be ambiguous between the float and double overloads.
template <std::integral I>
std::string Fixed(I v, int decimals) {
    return Fixed(static_cast<double>(v), decimals);
}
template <std::integral I>
std::string F1(I v) {
    return Fixed(static_cast<double>(v), 1);
}
template <std::integral I>
std::string F2(I v) {
    return Fixed(static_cast<double>(v), 2);
}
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
