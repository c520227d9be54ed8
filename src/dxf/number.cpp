#include "dxf/number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace bexel::dxf {
namespace {

constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
constexpr int kMostDecimals = 4;
constexpr double kWholeLimit = 9007199254740992.0;  // 2^53: every whole number below is a double
constexpr double kDecimalLimit = 8589934592.0;      // 2^33: neighbours less than 2e-6 apart

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// 10^0 to 10^16.
constexpr auto kTens = [] {
  std::array<std::uint64_t, 17> tens{};
  tens[0] = 1;
  for (std::size_t i = 1; i < tens.size(); ++i) tens[i] = tens[i - 1] * 10;
  return tens;
}();

// The number of decimal digits of `n` (below 10^16): from its bit length, then one compare.
int DigitCount(std::uint64_t n) {
  const int bits = 64 - __builtin_clzll(n | 1);
  const int guess = (bits * 1233) >> 12;  // 1233 / 4096 is just below log10(2)
  return guess + (n >= kTens[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// The last `count` decimal digits of `n` (leading zeros included) ending at `end`.
void PutDigits(char* end, std::uint64_t n, int count) {
  while (count >= 2) {
    end -= 2;
    std::memcpy(end, kPairs + 2 * (n % 100), 2);
    n /= 100;
    count -= 2;
  }
  if (count == 1) *--end = static_cast<char>('0' + n % 10);
}

// The length of the exponent form of a number with `significant` digits: "d.ddde+XX".
int ExponentFormLength(int significant) { return significant + (significant > 1 ? 1 : 0) + 4; }

// A whole number below 2^53, unless to_chars would write it with an exponent (it prefers the
// form without one when that is not longer): then nullptr.
char* PutWhole(char* at, bool negative, std::uint64_t whole) {
  const int count = DigitCount(whole);
  if (whole % 100000 == 0) {  // only five or more trailing zeros make the exponent form shorter
    int zeros = 0;
    for (std::uint64_t n = whole; n % 10 == 0; n /= 10) ++zeros;
    if (count > ExponentFormLength(count - zeros)) return nullptr;
  }
  if (negative) *at++ = '-';
  PutDigits(at + count, whole, count);
  at += count;
  std::memcpy(at, ".0", 2);
  return at + 2;
}

// `digits` / 10^`decimals` (1 to 4 decimals, the last one not 0), or nullptr where to_chars
// would write an exponent.
char* PutDecimals(char* at, bool negative, std::uint64_t digits, int decimals) {
  const int count = DigitCount(digits);
  int length = 0;
  if (count > decimals) {
    length = count + 1;  // never longer than the exponent form
  } else {
    length = 2 + decimals;  // "0.00ddd"
    if (length > ExponentFormLength(count)) return nullptr;
  }
  if (negative) *at++ = '-';
  char* end = at + length;
  PutDigits(end, digits, decimals);
  end[-decimals - 1] = '.';
  if (count > decimals) {
    PutDigits(end - decimals - 1, digits / static_cast<std::uint64_t>(kPowers[decimals]), count - decimals);
  } else {
    std::memset(at, '0', static_cast<std::size_t>(length - decimals - 1));
    at[1] = '.';
  }
  return end;
}

}  // namespace

char* PutGeneralNumber(char* at, double value) {
  char* end = std::to_chars(at, at + kNumberRoom - 2, value).ptr;
  if (std::memchr(at, '.', static_cast<std::size_t>(end - at)) == nullptr &&
      std::memchr(at, 'e', static_cast<std::size_t>(end - at)) == nullptr) {
    std::memcpy(end, ".0", 2);
    end += 2;
  }
  return end;
}

char* PutShortNumber(char* at, double value) {
  if (value == 0) {
    std::memcpy(at, "0.0", 3);
    return at + 3;
  }
  const bool negative = value < 0;
  const double magnitude = std::fabs(value);
  if (magnitude < kWholeLimit) {
    const auto whole = static_cast<std::int64_t>(magnitude);
    if (static_cast<double>(whole) == magnitude) {
      if (char* end = PutWhole(at, negative, static_cast<std::uint64_t>(whole))) return end;
    } else if (magnitude < kDecimalLimit) {
      // The shortest text of a number with at most four decimals is the one with the fewest
      // decimals that divides back to it; with the neighbours of a number below 2^33 closer
      // than 10^-4 there is only one such.
      for (int decimals = 1; decimals <= kMostDecimals; ++decimals) {
        const auto digits = static_cast<std::int64_t>(magnitude * kPowers[decimals] + 0.5);
        if (static_cast<double>(digits) / kPowers[decimals] != magnitude) continue;
        if (char* end = PutDecimals(at, negative, static_cast<std::uint64_t>(digits), decimals)) return end;
        break;
      }
    }
  }
  return nullptr;
}

char* PutNumber(char* at, double value) {
  char* end = PutShortNumber(at, value);
  return end != nullptr ? end : PutGeneralNumber(at, value);
}

}  // namespace bexel::dxf
