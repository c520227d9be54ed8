/*
 * Parses and formats numbers in the platform's manner. Parse trims spaces, ScanNumber checks the
 * shape (sign, digits with at most one point, optional exponent) and estimates the decimal
 * magnitude, and from_chars gives the value; the Is…, CDbl, CInt and CLng entry points read its
 * status. NumberText and FormatFixed both start from the 15 correctly rounded significant digits
 * of SignificantDigitsOf, then place the point or exponent in text. Integer conversions round
 * halves to even and raise Overflow when out of range.
 */
#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "common/error.h"

namespace bexel {
namespace {

// Saturating keeps value * 10 from overflowing long long on long exponent strings; 10^9 is already
// far outside the range of a double.
constexpr long long kExponentLimit = 1'000'000'000;  // larger exponents saturate here
constexpr int kSignificantDigits = 15;

std::string_view TrimView(std::string_view text) {
  // Only the space character is trimmed; tabs and other whitespace leave the text non-numeric.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a trimmed text that has the numeric form.
struct NumberShape {
  bool negative = false;
  std::string_view unsignedPart;  // digits, point and exponent, without the sign
  long long fractionDigits = 0;   // digits after the point, before the exponent
  long long exponent = 0;         // the written exponent, saturated at ±kExponentLimit
  long long magnitude = 0;        // the first non-zero digit stands for 10^(magnitude - 1)
  bool allZero = true;
};

// Reads the exponent digits from `pos`; false when there are none or junk follows.
bool ScanExponent(std::string_view text, std::size_t pos, long long& exponent) {
  bool negative = false;
  // The exponent sign is optional, but a digit must follow: "1e", "1e+" and "1e5x" all fail.
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  if (pos == text.size()) return false;
  long long value = 0;
  for (; pos < text.size(); ++pos) {
    if (!IsDigit(text[pos])) return false;
    value = std::min(kExponentLimit, value * 10 + (text[pos] - '0'));
  }
  exponent = negative ? -value : value;
  return true;
}

std::optional<NumberShape> ScanNumber(std::string_view text) {
  NumberShape shape;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) shape.negative = text[pos++] == '-';
  shape.unsignedPart = text.substr(pos);
  bool point = false;
  long long integerDigits = 0;
  long long firstNonZero = 0;  // 1-based position among the integer or fraction digits
  bool nonZeroInInteger = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    // A second point stops the scan here and then fails the 'e' check below, so "1.2.3" is not
    // numeric.
    if (!IsDigit(c)) break;
    long long& count = point ? shape.fractionDigits : integerDigits;
    ++count;
    if (c != '0' && shape.allZero) {
      shape.allZero = false;
      nonZeroInInteger = !point;
      firstNonZero = count;
    }
  }
  // An empty text, a lone sign or a lone point has no digits; ".5" and "5." are accepted.
  if (integerDigits + shape.fractionDigits == 0) return std::nullopt;
  if (pos < text.size()) {
    if (text[pos] != 'e' && text[pos] != 'E') return std::nullopt;
    if (!ScanExponent(text, pos + 1, shape.exponent)) return std::nullopt;
  }
  // Worked: "0.0123" has one integer digit and its first non-zero at fraction position 2, so
  // position is -1 and the 1 stands for 10^-2; "120" gives 3 - 1 + 1 = 3, so its 1 stands for
  // 10^2.
  const long long position = nonZeroInInteger ? integerDigits - firstNonZero + 1 : 1 - firstNonZero;
  shape.magnitude = position + shape.exponent;
  return shape;
}

enum class ParseStatus { Ok, NotNumeric, OutOfRange };

struct Parsed {
  ParseStatus status = ParseStatus::NotNumeric;
  double value = 0;
  NumberShape shape;
};

Parsed Parse(std::string_view text) {
  Parsed parsed;
  const auto shape = ScanNumber(TrimView(text));
  if (!shape) return parsed;
  parsed.shape = *shape;
  const std::string_view digits = shape->unsignedPart;
  double magnitude = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::general);
  // from_chars reports both overflow and underflow this way; a positive magnitude means the first
  // digit stands for at least 10^0, so that case overflowed, while "1e-400" (magnitude -399) has
  // underflowed and reads as zero.
  if (error == std::errc::result_out_of_range) {
    // Too large, or so small that it becomes zero.
    if (shape->magnitude > 0) {
      parsed.status = ParseStatus::OutOfRange;
      return parsed;
    }
    magnitude = 0;
  } else if (error != std::errc{} || end != digits.data() + digits.size()) {
    return parsed;
  }
  parsed.status = ParseStatus::Ok;
  parsed.value = shape->negative ? -magnitude : magnitude;
  return parsed;
}

// Under the default rounding mode (to nearest, halves to even), which nothing here changes,
// nearbyint rounds halves to the even neighbour and is exact for every double.
template <typename Int>
Int RoundToInteger(double value) {
  const double rounded = std::nearbyint(value);
  // The negated test also rejects NaN, which fails both comparisons; 2.5 gives 2, 3.5 gives 4, and
  // for Int16 32767.5 rounds to 32768 and overflows.
  if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max())) {
    Raise(ErrorNumber::Overflow);
  }
  return static_cast<Int>(rounded);
}

// The first 15 significant digits of a positive finite value, correctly rounded:
// value ≈ d.dddddddddddddd × 10^exponent.
struct Significant {
  std::string digits;
  int exponent = 0;
};

Significant SignificantDigitsOf(double magnitude) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const auto e = text.find('e');
  Significant out;
  out.digits = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
  const std::string_view exponent = text.substr(e + 1);
  const std::size_t skipPlus = exponent.front() == '+' ? 1 : 0;
  std::from_chars(exponent.data() + skipPlus, exponent.data() + exponent.size(), out.exponent);
  return out;
}

std::string ScientificText(const std::string& digits, int exponent) {
  // Digits "125" with exponent 20 give "1.25E+20", with exponent -5 "1.25E-05"; the exponent
  // always has at least two digits.
  std::string out(1, digits[0]);
  if (digits.size() > 1) out += "." + digits.substr(1);
  out += exponent < 0 ? "E-" : "E+";
  const std::string power = std::to_string(std::abs(exponent));
  if (power.size() < 2) out += '0';
  return out + power;
}

std::string FixedText(const std::string& digits, int exponent) {
  const auto count = static_cast<int>(digits.size());
  // Digits "125" give "0.00125" for exponent -3, "12500" for exponent 4 and "12.5" for exponent 1.
  if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  if (count <= exponent + 1) return digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
  const auto point = static_cast<std::size_t>(exponent + 1);
  return digits.substr(0, point) + "." + digits.substr(point);
}

// Adds one unit in the last place of a digit string; true when it carried out of the front.
bool IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  // A carry through all nines lengthens the string, "999" becoming "1000"; the caller then moves
  // the point one place right.
  digits.insert(digits.begin(), '1');
  return true;
}

}  // namespace

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::optional<double> ParseNumber(std::string_view text) {
  const Parsed parsed = Parse(text);
  if (parsed.status != ParseStatus::Ok) return std::nullopt;
  return parsed.value;
}

bool IsNumeric(std::string_view text) { return Parse(text).status == ParseStatus::Ok; }

bool IsInteger(std::string_view text) {
  const Parsed parsed = Parse(text);
  // Whole values count however they are written, so "2.0" and "1e3" pass here, unlike in
  // IntegerInRange.
  return parsed.status == ParseStatus::Ok && parsed.value == std::trunc(parsed.value);
}

bool IntegerInRange(std::string_view text, long lo, long hi) {
  const Parsed parsed = Parse(text);
  // Any written point is refused even when the value is whole, so "3.0" fails while "3e0" passes.
  if (parsed.status != ParseStatus::Ok || text.find('.') != std::string_view::npos) return false;
  const double value = parsed.value;
  return value == std::trunc(value) && value >= static_cast<double>(lo) && value <= static_cast<double>(hi);
}

bool OneDecimalInRange(std::string_view text, double lo, double hi) {
  const Parsed parsed = Parse(text);
  if (parsed.status != ParseStatus::Ok) return false;
  // The decimals the written form shows once its exponent is applied: "1.25e1" has 2 - 1 = 1 and
  // passes, "0.05" has 2 and fails, and so does "1.50" because trailing zeros count.
  const long long decimals = parsed.shape.fractionDigits - parsed.shape.exponent;
  return decimals <= 1 && parsed.value >= lo && parsed.value <= hi;
}

std::int16_t CInt(double value) { return RoundToInteger<std::int16_t>(value); }
std::int32_t CLng(double value) { return RoundToInteger<std::int32_t>(value); }

double CDbl(std::string_view text) {
  const Parsed parsed = Parse(text);
  if (parsed.status == ParseStatus::NotNumeric) Raise(ErrorNumber::TypeMismatch);
  if (parsed.status == ParseStatus::OutOfRange) Raise(ErrorNumber::Overflow);
  return parsed.value;
}

std::int16_t CInt(std::string_view text) { return CInt(CDbl(text)); }
std::int32_t CLng(std::string_view text) { return CLng(CDbl(text)); }

std::string FormatFixed(double value, int decimals) {
  // The value is first cut to 15 significant digits, so places beyond those come out as zeros.
  if (decimals < 0 || decimals > kSignificantDigits) Raise(ErrorNumber::InvalidCall);
  if (!std::isfinite(value)) Raise(ErrorNumber::Overflow);
  std::string digits = "0";
  int point = 1;  // digits before the decimal point
  if (value != 0) {
    Significant significant = SignificantDigitsOf(std::fabs(value));
    digits = std::move(significant.digits);
    point = significant.exponent + 1;
  }
  // Values below 1 get leading zeros so that one digit stands before the point: 0.0042 has
  // exponent -3, so point -2, and its digits beginning "42" become "00042…" with point 1.
  if (point <= 0) {
    digits.insert(0, static_cast<std::size_t>(1 - point), '0');
    point = 1;
  }
  const auto keep = static_cast<std::size_t>(point + decimals);
  if (digits.size() < keep) digits.append(keep - digits.size(), '0');
  if (digits.size() > keep) {
    // Rounding looks at the next digit of the decimal text, not the binary value: FormatFixed(2.5,
    // 0) gives "3" and FormatFixed(-0.125, 2) gives "-0.13".
    const bool roundUp = digits[keep] >= '5';  // the halves of the decimal text go away from zero
    digits.resize(keep);
    if (roundUp && IncrementDigits(digits)) ++point;
  }
  // A value that rounds to all zeros, such as -0.001 with 2 decimals, is written without a minus
  // sign.
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  const auto pointAt = static_cast<std::size_t>(point);
  std::string out = value < 0 && !isZero ? "-" : "";
  out += digits.substr(0, pointAt);
  if (decimals > 0) out += "." + digits.substr(pointAt);
  return out;
}

std::string NumberText(double value) {
  if (!std::isfinite(value)) Raise(ErrorNumber::Overflow);
  if (value == 0) return "0";
  Significant significant = SignificantDigitsOf(std::fabs(value));
  std::string& digits = significant.digits;
  // Trailing zeros of the 15 digits are dropped, so 0.1 leaves digits "1" with exponent -1.
  digits.erase(digits.find_last_not_of('0') + 1);
  const int exponent = significant.exponent;
  const auto decimalsNeeded = static_cast<int>(digits.size()) - exponent - 1;
  // Fixed unless the exponent reaches 15 or a value below 1 would need more than 15 decimals: 1e15
  // gives "1E+15", 1e-15 needs 15 and gives "0.000000000000001", and 1.5e-15 needs 16 and gives
  // "1.5E-15".
  const bool scientific = exponent >= kSignificantDigits || (exponent < 0 && decimalsNeeded > kSignificantDigits);
  const std::string body = scientific ? ScientificText(digits, exponent) : FixedText(digits, exponent);
  return value < 0 ? "-" + body : body;
}

}  // namespace bexel
