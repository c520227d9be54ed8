/*
 * Tests two number formatters. FormatFixed writes a given count of decimals, rounding half away
 * from zero. NumberText writes at most fifteen significant digits with trailing zeros dropped and
 * switches to E notation outside a fixed range. Both refuse infinity and NaN, and ParseNumber
 * checks that NumberText's output reads back close to the original.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "common/error.h"
#include "common/numbers.h"

namespace bexel {
namespace {

// 1.005 is held in binary just below itself yet gives 1.01, and -0.04 gives 0.0 with no minus
// sign. Halves are decided on the decimal digits, and a result that rounds to zero loses its sign.
TEST(FormatFixedTest, RoundsTheDecimalTextHalfAwayFromZero) {
  const struct {
    double value;
    int decimals;
    const char* text;
    // clang-format off
  } cases[] = {
      {0.25, 1, "0.3"},       {0.35, 1, "0.4"},         {-0.25, 1, "-0.3"},     {-0.35, 1, "-0.4"},
      {2.5, 0, "3"},          {-2.5, 0, "-3"},          {3.5, 0, "4"},          {0.5, 0, "1"},
      {295.785, 2, "295.79"}, {1.005, 2, "1.01"},       {49.295, 2, "49.30"},   {49.3, 2, "49.30"},
      {591.6, 1, "591.6"},    {0.04, 1, "0.0"},         {-0.04, 1, "0.0"},      {-0.4, 0, "0"},
      {-0.0, 2, "0.00"},      {0, 0, "0"},              {9.995, 2, "10.00"},    {99.96, 1, "100.0"},
      {0.001, 2, "0.00"},     {0.005, 2, "0.01"},       {1234567.891, 2, "1234567.89"},
      {1e20, 2, "100000000000000000000.00"},            {12, 0, "12"},          {0.07, 0, "0"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals << " decimals";
  }
}

TEST(FormatFixedTest, RefusesWhatCannotBeFormatted) {
  for (const double value : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    try {
      FormatFixed(value, 1);
      ADD_FAILURE() << value;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), ErrorNumber::Overflow);
    }
  }
  // A negative count of decimals is refused too.
  EXPECT_THROW(FormatFixed(1, -1), RuntimeError);
}

// 2/3 rounds its fifteenth digit up. 1234567890123456 has sixteen digits and so switches to E
// notation, as 1e15 does. 1e-15 still prints in full, while 1e-16 does not.
TEST(NumberTextTest, WritesFifteenSignificantDigitsWithoutTrailingZeros) {
  const struct {
    double value;
    const char* text;
    // clang-format off
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {5, "5"},
      {-5, "-5"},
      {0.1, "0.1"},
      {0.5, "0.5"},
      {-0.05, "-0.05"},
      {12.5, "12.5"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {std::atan(0.1), "0.099668652491162"},
      {0.1 + 0.2, "0.3"},
      {123456789012345, "123456789012345"},
      {1234567890123456, "1.23456789012346E+15"},
      {1e15, "1E+15"},
      {999999999999999.9, "1E+15"},
      {-1.5e20, "-1.5E+20"},
      {1.0 / 30, "3.33333333333333E-02"},
      {0.000001, "0.000001"},
      {1e-15, "0.000000000000001"},
      {1e-16, "1E-16"},
      {1.5e-100, "1.5E-100"},
      {5e-324, "4.94065645841247E-324"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.text) << c.text;
  }
}

TEST(NumberTextTest, ReadsBackWithinFifteenDigits) {
  // A fixed seed keeps the 20000 checked values the same on every run.
  std::mt19937_64 generator(20240521);
  std::uniform_int_distribution<std::uint64_t> bits;
  int checked = 0;
  while (checked < 20000) {
    // Random bit patterns cover every exponent. Infinities, NaNs and values whose fifteen-digit
    // text would round up past the largest double are skipped.
    const std::uint64_t pattern = bits(generator);
    double value;
    std::memcpy(&value, &pattern, sizeof value);
    if (!std::isfinite(value) || std::fabs(value) > 1.7976931348623e308) continue;
    ++checked;
    const std::string text = NumberText(value);
    const auto back = ParseNumber(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Rounding to fifteen significant digits moves a value by at most half a unit in its fifteenth
    // digit, which stays within the 1e-14 relative bound.
    EXPECT_LE(std::fabs(*back - value), 1e-14 * std::fabs(value)) << text;
  }
}

TEST(NumberTextTest, RefusesInfinityAndNaN) {
  EXPECT_THROW(NumberText(std::numeric_limits<double>::infinity()), RuntimeError);
  EXPECT_THROW(NumberText(std::numeric_limits<double>::quiet_NaN()), RuntimeError);
}

}  // namespace
}  // namespace bexel
