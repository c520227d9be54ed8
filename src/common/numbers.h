#pragma once
// Numbers typed by the user, and the platform's conversions of them.
//
// A text is numeric when, after trimming blanks, it is an optional sign, digits with at most one
// decimal point (at least one digit in all), and an optional exponent ("e" or "E", optional
// sign, digits). Nothing else is numeric: no thousands separators, no currency, no hex, no
// "d" exponent, no tabs or other white space, no digits other than the ASCII ones.
// Examples: "08", " -1.5 ", ".5", "5.", "1e3", "2.5E-1" are numeric; "", " ", "1,000", "&H10",
// "1e", ".", "+", "1.2.3" are not. The decimal point is always ".", whatever the locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bexel {

// Leading and trailing blanks (spaces only, like the platform's Trim) removed.
std::string Trim(std::string_view text);

// The value of a numeric text, or nothing. A value beyond the double range is nothing too
// (CDbl raises the overflow error for it); one too small for a double is 0.
std::optional<double> ParseNumber(std::string_view text);
bool IsNumeric(std::string_view text);

// Numeric and its value equals its integer part ("08" and "8.0" are integers, "8.5" is not).
bool IsInteger(std::string_view text);

// The integer rule of the checks: numeric, no ".", integer value in [lo, hi]. An exponent form
// passes when its value is a whole number ("1e3" is 1000; "15e-1" fails).
bool IntegerInRange(std::string_view text, long lo, long hi);
// The one-decimal rule: numeric, at most one digit written after the point, value in [lo, hi].
// "12.5", "12." and "12" pass, "12.25" and "12.50" do not. An exponent shifts the point:
// "125e-1" has one decimal, "1e-2" two.
bool OneDecimalInRange(std::string_view text, double lo, double hi);

// Conversions of the platform: halves round to the even neighbour; outside the 16-bit
// (CInt) or 32-bit (CLng) range they raise the overflow error.
std::int16_t CInt(double value);
std::int32_t CLng(double value);
// Text conversions: a text that is not numeric raises the type-mismatch error, a numeric text
// beyond the double range the overflow error.
double CDbl(std::string_view text);
std::int16_t CInt(std::string_view text);
std::int32_t CLng(std::string_view text);

// The formats "0", "0.0" and "0.00" (decimals 0, 1, 2; up to 15 are accepted): halves round
// away from zero. The rounding works on the decimal text of the value (15 significant digits),
// not on its binary form, so 0.35 gives "0.4" and 295.785 gives "295.79". A value that rounds to
// zero prints without a sign ("0.0"). Infinities and NaN raise the overflow error.
std::string FormatFixed(double value, int decimals);

// The number text of a double as the platform writes it into records: at most 15 significant
// digits, no trailing zeros, "." as decimal point, no exponent for ordinary magnitudes
// (5 → "5", 0.5 → "0.5", arctan 0.1 → "0.099668652491162"). The exponent form ("1E+15",
// "3.33333333333333E-02") is used from 1e15 up, and below 0.1 when the fixed form would need
// more than 15 decimals. Infinities and NaN raise the overflow error. Every text reads back
// with ParseNumber, except for the few values within 5e-15 of the largest double.
std::string NumberText(double value);

}  // namespace bexel
