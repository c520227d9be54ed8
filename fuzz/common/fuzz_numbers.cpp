// Feeds arbitrary text to the number rules and checks that they agree with each other, and
// that every number text and fixed format reads back as the value it came from.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "common/error.h"
#include "common/numbers.h"

namespace {

using namespace bexel;

// Aborts on a failed condition, so the fuzzer reports the input as a crash.
void Check(bool condition) {
  if (!condition) std::abort();
}

// A non-finite value must make NumberText throw Overflow. A finite one must parse back within
// 1e-14 of its size; for example, 0.1 may return within 1e-15.
void CheckNumberText(double value) {
  if (!std::isfinite(value)) {
    try {
      NumberText(value);
      Check(false);
    } catch (const RuntimeError& error) {
      Check(error.number() == ErrorNumber::Overflow);
    }
    return;
  }
  const std::string text = NumberText(value);
  const auto back = ParseNumber(text);
  if (!back) {
    Check(std::fabs(value) > 1.7976931348623e308);  // 15 digits round above the largest double
    return;
  }
  Check(std::fabs(*back - value) <= 1e-14 * std::fabs(value));
}

void CheckFixed(double value, int decimals) {
  if (!std::isfinite(value)) return;
  const std::string text = FormatFixed(value, decimals);
  // For example, -0.001 at 2 decimals must print 0.00.
  Check(text[0] != '-' || text.find_first_of("123456789") != std::string::npos);  // no "-0.0"
  const auto point = text.find('.');
  // With decimals = 2, "3.14" has its point at 1, and 4 - 1 - 1 = 2 digits follow it.
  Check(decimals == 0 ? point == std::string::npos : text.size() - point - 1 == static_cast<std::size_t>(decimals));
  const auto back = ParseNumber(text);
  if (!back) {
    Check(std::fabs(value) > 1.7976931348623e308);
    return;
  }
  const double step = std::pow(10.0, -decimals);
  // The slack is half a last-place step: at 2 decimals, 1.005 may read back as 1.00 or 1.01.
  Check(std::fabs(*back - value) <= 0.5 * step * (1 + 1e-9) + 1e-14 * std::fabs(value));
}

// A rounded result must lie within 0.5 of the parsed value. A failure must be TypeMismatch or
// Overflow for a non-number, or Overflow past the type's range.
void CheckRoundedInteger(std::string_view text, const std::optional<double>& value) {
  try {
    const std::int32_t rounded = CLng(text);
    Check(value.has_value() && std::fabs(rounded - *value) <= 0.5);
  } catch (const RuntimeError& error) {
    if (!value) {
      Check(error.number() == ErrorNumber::TypeMismatch || error.number() == ErrorNumber::Overflow);
    } else {
      Check(error.number() == ErrorNumber::Overflow && std::fabs(*value) >= 2147483647.5);
    }
  }
  try {
    const std::int16_t rounded = CInt(text);
    Check(value.has_value() && std::fabs(rounded - *value) <= 0.5);
  } catch (const RuntimeError& error) {
    Check(!value || (error.number() == ErrorNumber::Overflow && std::fabs(*value) >= 32767.5));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = ParseNumber(text);
  Check(IsNumeric(text) == value.has_value());
  // Text accepted as an in-range integer must also parse, count as an integer and contain no
  // point.
  if (IntegerInRange(text, -100000, 100000)) {
    Check(value && IsInteger(text) && text.find('.') == std::string_view::npos);
  }
  if (OneDecimalInRange(text, -1e6, 1e6)) Check(value && std::fabs(*value) <= 1e6);
  CheckRoundedInteger(text, value);
  if (value) {
    Check(CDbl(text) == *value);
    CheckNumberText(*value);
    for (int decimals = 0; decimals <= 2; ++decimals) CheckFixed(*value, decimals);
  }
  // The first eight bytes are also read as a raw double, which reaches NaNs, infinities and
  // subnormals that text rarely yields. The last byte picks 0, 1 or 2 decimals.
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    CheckNumberText(raw);
    CheckFixed(raw, static_cast<int>(data[size - 1] % 3));
  }
  return 0;
}
