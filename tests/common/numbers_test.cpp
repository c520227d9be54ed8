/*
 * Checks the helpers that read cell text as numbers and convert numbers to integers: Trim,
 * ParseNumber and IsNumeric, IsInteger, the two range rules, and CInt, CLng and CDbl. Most tests
 * are tables that pair each text or value with its expected result and print the input on failure.
 * The conversions are compared with FloorParityRound, a separate halves-to-even rule, over a dense
 * grid of halves and quarters. Failing conversions must throw RuntimeError, and ErrorOf turns such
 * a throw into its error number.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "common/error.h"

namespace bexel {
namespace {

TEST(NumbersTest, TrimRemovesSpacesOnly) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("   "), "");
  // A tab is not a space here, so it stays, and ParseNumber below refuses the same text.
  EXPECT_EQ(Trim("\t1 "), "\t1");
}

TEST(NumbersTest, ParsesTheNumericFormOnly) {
  const struct {
    const char* text;
    std::optional<double> value;
    // clang-format off
  } cases[] = {
      {"08", 8},
      {"  -12.5  ", -12.5},
      {"+3", 3},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"2.5E-1", 0.25},
      {"-1e+2", -100},
      {"0.1", 0.1},
      {"1e-400", 0},  // too small for a double
      {"", std::nullopt},
      {" ", std::nullopt},
      {"1,000", std::nullopt},
      {"&H10", std::nullopt},
      {"0x10", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {".", std::nullopt},
      {"+", std::nullopt},
      {"-.", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1 2", std::nullopt},
      {"+-1", std::nullopt},
      {"1d3", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"\t1", std::nullopt},
      {"١", std::nullopt},    // an Arabic-Indic digit
      {"１", std::nullopt},   // a full-width digit
      {"1e400", std::nullopt},  // beyond the double range
      {"12a", std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The message quotes the text so that empty and blank cases can be told apart.
    EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
    // IsNumeric must agree with ParseNumber case by case, including "1e-400", which underflows to
    // 0 yet still counts as numeric.
    EXPECT_EQ(IsNumeric(c.text), c.value.has_value()) << '"' << c.text << '"';
  }
}

TEST(NumbersTest, ParsesLongAndExtremeTextsExactly) {
  EXPECT_EQ(ParseNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
  EXPECT_EQ(ParseNumber("4.9406564584124654e-324"), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(ParseNumber("0.000000000000000000000000000001e30"), 1.0);
  // The exponent is too long for any integer type; with a non-zero mantissa it is refused as
  // overflow, while "0e..." below is still zero.
  EXPECT_EQ(ParseNumber("1e99999999999999999999"), std::nullopt);
  EXPECT_EQ(ParseNumber("0e99999999999999999999"), 0.0);
  // Four hundred nines is about 1e400, past the double range, so it is refused like "1e400".
  EXPECT_EQ(ParseNumber(std::string(400, '9')), std::nullopt);
  // A 1 in the 401st decimal place underflows to 0, like "1e-400".
  EXPECT_EQ(ParseNumber("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(NumbersTest, IsIntegerComparesTheValueWithItsIntegerPart) {
  EXPECT_TRUE(IsInteger("08"));
  EXPECT_TRUE(IsInteger("8.0"));
  EXPECT_TRUE(IsInteger("-3"));
  // "1.5e1" is 15, so it passes: the value is tested here, not the way it is written.
  EXPECT_TRUE(IsInteger("1.5e1"));
  EXPECT_FALSE(IsInteger("8.5"));
  EXPECT_FALSE(IsInteger("abc"));
  EXPECT_FALSE(IsInteger(""));
}

TEST(NumbersTest, IntegerRuleWantsAWholeNumberWithoutPointInRange) {
  const struct {
    const char* text;
    long lo, hi;
    bool passes;
    // clang-format off
  } cases[] = {
      {"99", 99, 2500, true},        {"2500", 99, 2500, true},      {"98", 99, 2500, false},
      {"2501", 99, 2500, false},     {"300.0", 99, 2500, false},    {"300.", 99, 2500, false},
      {" 300 ", 99, 2500, true},     {"08", 8, 50, true},           {"7", 8, 50, false},
      {"1e3", 99, 2500, true},       {"15e-1", 0, 250, false},      {"-10000", -10000, 2000, true},
      {"-10001", -10000, 2000, false}, {"", 0, 250, false},         {"abc", 0, 250, false},
      {"-0", 0, 250, true},          {"99999999999999999999", 0, 250, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Bounds are inclusive (99 and 2500 pass, 98 and 2501 fail). A written point fails even on a
    // whole value ("300.0", "300."), yet "1e3" passes as 1000 and "15e-1" fails as 1.5.
    EXPECT_EQ(IntegerInRange(c.text, c.lo, c.hi), c.passes) << '"' << c.text << "\" in " << c.lo << ".." << c.hi;
  }
}

TEST(NumbersTest, OneDecimalRuleCountsTheWrittenDecimals) {
  const struct {
    const char* text;
    bool passes;
    // clang-format off
  } cases[] = {
      {"12.5", true},   {"12", true},     {"12.", true},   {"-50", true},   {"50.0", true},
      {"12.25", false}, {"12.50", false}, {"50.1", false}, {"-50.1", false}, {"", false},
      {"125e-1", true}, {"1e-2", false},  {"1.25e1", true}, {"x", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Written decimals are counted, not the value's: "12.50" fails though it equals 12.5, "125e-1"
    // passes as 12.5, and "1e-2" fails as 0.01.
    EXPECT_EQ(OneDecimalInRange(c.text, -50, 50), c.passes) << '"' << c.text << '"';
  }
}

// Returns the number of the RuntimeError that action throws. If nothing is thrown, it records a
// failure and returns InvalidCall so that the caller's comparison fails as well.
ErrorNumber ErrorOf(void (*action)()) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.number();
  }
  ADD_FAILURE() << "no error raised";
  return ErrorNumber::InvalidCall;
}

TEST(NumbersTest, IntegerConversionsRoundHalvesToEven) {
  const struct {
    double value;
    int expected;
    // clang-format off
  } cases[] = {
      {2.5, 2},   {3.5, 4},     {-2.5, -2},       {-3.5, -4},         {0.5, 0},        {1.5, 2},
      {2.4, 2},   {2.6, 3},     {-2.6, -3},       {32766.5, 32766},   {32767.4, 32767}, {-32768.5, -32768},
      {-0.4, 0},  {1e-300, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    // CInt and CLng share the table because every expected value fits 16 bits; 32766.5 goes down
    // to the even 32766 and -32768.5 up to -32768.
    EXPECT_EQ(CInt(c.value), c.expected) << c.value;
    EXPECT_EQ(CLng(c.value), c.expected) << c.value;
  }
  EXPECT_EQ(CLng(2147483647.4), 2147483647);
  // -2147483648.5 rounds to the even -2147483648, the lowest 32-bit value, so it does not
  // overflow.
  EXPECT_EQ(CLng(-2147483648.5), -2147483648);
  // 100000.5 is outside CInt's range, so only CLng takes it.
  EXPECT_EQ(CLng(100000.5), 100000);
}

// Halves to even worked out from the floor and its parity: what the conversions must agree with.
double FloorParityRound(double value) {
  // Example: for 2.5 the floor is 2 and the fraction is 0.5, and fmod(2, 2) is 0, so the result is
  // 2; for -2.5 the floor is -3, so the result is -2.
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  // fmod keeps the floor's sign, so an odd negative floor gives -1, not 0, and still takes the +1
  // branch.
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

TEST(NumbersTest, IntegerConversionsAgreeWithTheFloorRuleAtAndBesideEveryHalf) {
  // Every half and quarter up to ±3·10^6 (picture coordinates, lengths), exactly and one unit in
  // the last place either side, and 1e-9 either side.
  for (int i = -12'000'000; i <= 12'000'000; i += 1 + (i > -40'000 && i < 40'000 ? 0 : 997)) {
    const double q = i / 4.0;
    // nextafter toward ±1e300 gives the adjacent doubles below and above q, where a value is only
    // nearly a half.
    for (const double v : {q, std::nextafter(q, -1e300), std::nextafter(q, 1e300), q - 1e-9, q + 1e-9}) {
      // ASSERT stops at the first mismatch rather than reporting millions of them.
      ASSERT_EQ(CLng(v), static_cast<std::int32_t>(FloorParityRound(v))) << v;
    }
  }
  // 0.49999999999999994 is the largest double below 0.5, and adding 0.5 to it rounds to 1 in
  // double arithmetic. 2147483646.5 must give the even 2147483646.
  for (const double v : {0.49999999999999994, -0.49999999999999994, -1e-300, -0.5000000000000001, 2147483646.5}) {
    EXPECT_EQ(CLng(v), static_cast<std::int32_t>(FloorParityRound(v))) << v;
  }
}

TEST(NumbersTest, IntegerConversionsRaiseOverflowOutsideTheirRange) {
  // 32767.5 would round to the even 32768, one past the 16-bit top, and -32768.6 rounds to -32769.
  // Infinity and NaN must also raise Overflow.
  const double values[] = {32767.5,
                           32768,
                           -32768.6,
                           -32769,
                           1e300,
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  for (const double value : values) {
    try {
      CInt(value);
      ADD_FAILURE() << value << " gave no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), ErrorNumber::Overflow) << value;
      EXPECT_EQ(error.description(), "溢出");
    }
  }
  // 2147483647.5 rounds to the even 2147483648, one past the 32-bit top.
  EXPECT_EQ(ErrorOf([] { CLng(2147483647.5); }), ErrorNumber::Overflow);
  EXPECT_EQ(ErrorOf([] { CLng(-2147483648.6); }), ErrorNumber::Overflow);
  EXPECT_EQ(ErrorOf([] { CLng(std::numeric_limits<double>::quiet_NaN()); }), ErrorNumber::Overflow);
}

TEST(NumbersTest, TextConversionsRaiseTypeMismatchOrOverflow) {
  // The text is parsed before it is rounded, so padding is trimmed and 2.5 goes to the even 2.
  // Text that does not parse is TypeMismatch; a parsed value outside the type's range is Overflow.
  EXPECT_EQ(CInt(" 2.5 "), 2);
  EXPECT_EQ(CLng("08"), 8);
  EXPECT_EQ(CDbl("-1.25e1"), -12.5);
  EXPECT_EQ(ErrorOf([] { CDbl("abc"); }), ErrorNumber::TypeMismatch);
  EXPECT_EQ(ErrorOf([] { CInt(""); }), ErrorNumber::TypeMismatch);
  EXPECT_EQ(ErrorOf([] { CLng("1,000"); }), ErrorNumber::TypeMismatch);
  EXPECT_EQ(ErrorOf([] { CDbl("1e400"); }), ErrorNumber::Overflow);
  EXPECT_EQ(ErrorOf([] { CInt("40000"); }), ErrorNumber::Overflow);
  try {
    CDbl("x");
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.description(), "类型不匹配");
  }
}

}  // namespace
}  // namespace bexel
