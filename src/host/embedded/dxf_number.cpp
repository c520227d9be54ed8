#include "host/embedded/dxf_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace bexel::host::embedded {
namespace {

constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
constexpr int kMostDecimals = 4;

int DigitCount(std::uint64_t n) {
  int count = 1;
  while (n >= 10) {
    n /= 10;
    ++count;
  }
  return count;
}

// The decimal digits of `n` (`count` of them, leading zeros included) ending at `end`.
void PutDigits(char* end, std::uint64_t n, int count) {
  for (int i = 0; i < count; ++i) {
    *--end = static_cast<char>('0' + n % 10);
    n /= 10;
  }
}

// The length of the exponent form of a number with `significant` digits: "d.ddde+XX".
int ExponentFormLength(int significant) { return significant + (significant > 1 ? 1 : 0) + 4; }

// `value` = `digits` / 10^`decimals`, with the last decimal not 0 (or no decimals): written
// when to_chars would write it without an exponent (it prefers that form when it is not
// longer), else nullptr.
char* PutFixed(char* at, bool negative, std::uint64_t digits, int decimals) {
  const int count = DigitCount(digits);
  int length = 0;
  if (decimals == 0) {
    int zeros = 0;
    for (std::uint64_t n = digits; n % 10 == 0; n /= 10) ++zeros;
    if (count > ExponentFormLength(count - zeros)) return nullptr;
    length = count;
  } else if (count > decimals) {
    length = count + 1;  // never longer than the exponent form
  } else {
    length = 2 + decimals;  // "0.00ddd"
    if (length > ExponentFormLength(count)) return nullptr;
  }
  if (negative) *at++ = '-';
  if (decimals == 0) {
    PutDigits(at + count, digits, count);
    at += count;
    std::memcpy(at, ".0", 2);
    return at + 2;
  }
  if (count > decimals) {
    PutDigits(at + count - decimals, digits / static_cast<std::uint64_t>(kPowers[decimals]), count - decimals);
    at[count - decimals] = '.';
    PutDigits(at + length, digits, decimals);
  } else {
    at[0] = '0';
    at[1] = '.';
    PutDigits(at + length, digits, decimals);
  }
  return at + length;
}

}  // namespace

char* PutNumber(char* at, double value) {
  if (value == 0) {
    std::memcpy(at, "0.0", 3);
    return at + 3;
  }
  const bool negative = value < 0;
  const double magnitude = std::fabs(value);
  // A whole number below 2^53 is written with all its digits; a number below 2^33 with at most
  // four decimals is the shortest decimal that divides back to it, the only one with so few
  // decimals (its neighbours are further apart than 10^-4).
  if (magnitude < 1e15) {
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
      if (decimals == 1 && magnitude >= 8589934592.0) break;
      const double scaled = std::nearbyint(magnitude * kPowers[decimals]);
      if (scaled / kPowers[decimals] != magnitude) continue;
      if (char* end = PutFixed(at, negative, static_cast<std::uint64_t>(scaled), decimals)) return end;
      break;
    }
  }
  char* end = std::to_chars(at, at + kNumberRoom - 2, value).ptr;
  if (std::memchr(at, '.', static_cast<std::size_t>(end - at)) == nullptr &&
      std::memchr(at, 'e', static_cast<std::size_t>(end - at)) == nullptr) {
    std::memcpy(end, ".0", 2);
    end += 2;
  }
  return end;
}

}  // namespace bexel::host::embedded
