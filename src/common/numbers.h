#pragma once
// Numbers typed by the user, and the platform's conversions of them.
//
// A text is numeric when, after trimming blanks, it is an optional sign, digits with at most one
// decimal point (at least one digit in all), and an optional exponent ("e" or "E", optional
// sign, digits). Nothing else is numeric: no thousands separators, no currency, no hex.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bexel {

// Leading and trailing blanks (spaces only, like the platform's Trim) removed.
std::string Trim(std::string_view text);

// The value of a numeric text, or nothing. A value beyond the double range is nothing too.
std::optional<double> ParseNumber(std::string_view text);
bool IsNumeric(std::string_view text);

// Numeric and its value equals its integer part ("08" and "8.0" are integers, "8.5" is not).
bool IsInteger(std::string_view text);

// The integer rule of the checks: numeric, no ".", integer value in [lo, hi].
bool IntegerInRange(std::string_view text, long lo, long hi);
// The one-decimal rule: numeric, at most one digit after the point, value in [lo, hi].
bool OneDecimalInRange(std::string_view text, double lo, double hi);

// Conversions of the platform: halves round to the even neighbour; outside the 16-bit
// (CInt) or 32-bit (CLng) range they raise the overflow error.
std::int16_t CInt(double value);
std::int32_t CLng(double value);
// Text conversions: a text that is not numeric raises the type-mismatch error.
double CDbl(std::string_view text);
std::int16_t CInt(std::string_view text);
std::int32_t CLng(std::string_view text);

// The formats "0", "0.0" and "0.00" (decimals 0, 1, 2): halves round away from zero.
std::string FormatFixed(double value, int decimals);

// The number text of a double as the platform writes it into records: at most 15 significant
// digits, no trailing zeros, no exponent for ordinary magnitudes ("0.099668652491162").
std::string NumberText(double value);

}  // namespace bexel
