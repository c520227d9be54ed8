// What the command line reads: typed points and commands, and the repeat on an empty line.
#include <gtest/gtest.h>

#include "viewer/command_input.h"

namespace bexel::viewer {
namespace {

TEST(CommandInputTest, ReadsTypedPoints) {
  // Points starting with @ are offsets from this last point: @10,-20 gives (100+10, 200-20) =
  // (110, 180).
  const Point last{100, 200};
  // The cases cover spaces around numbers, a full-width comma, exponents, and rejects for too few
  // or too many parts, letters, a missing part, nan and an empty line.
  struct Case {
    const char* text;
    std::optional<Point> expected;
  };
  // clang-format off
  const Case cases[] = {
      {"0,0", Point{0, 0}},
      {" 12.5 , -3 ", Point{12.5, -3}},
      {"9000，7800", Point{9000, 7800}},
      {"@10,-20", Point{110, 180}},
      {"@0,0", Point{100, 200}},
      {"1e3,2", Point{1000, 2}},
      {"10", std::nullopt},
      {"10,20,30", std::nullopt},
      {"a,b", std::nullopt},
      {"10,", std::nullopt},
      {"nan,1", std::nullopt},
      {"", std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases) {
    const auto point = ParseTypedPoint(c.text, last);
    // ASSERT ends the test before dereferencing `expected` when only one side has a value.
    ASSERT_EQ(point.has_value(), c.expected.has_value()) << c.text;
    if (point) {
      EXPECT_EQ(*point, *c.expected) << c.text;
    }
  }
  EXPECT_FALSE(ParseTypedPoint("@1,1", std::nullopt)) << "a relative point needs a last point";
}

TEST(CommandInputTest, ReadsCommandsAndRepeatsTheLastOnAnEmptyLine) {
  EXPECT_FALSE(ParseCommandLine("", std::nullopt));
  const auto zoom = ParseCommandLine("  zoom  E ", std::nullopt);
  ASSERT_TRUE(zoom);
  EXPECT_EQ(zoom->name, "zoom");
  EXPECT_EQ(zoom->options, std::vector<std::string>{"E"});
  // A line of blanks counts as empty and repeats the previous command with its options.
  const auto repeated = ParseCommandLine("   ", zoom);
  ASSERT_TRUE(repeated);
  EXPECT_EQ(repeated->name, "zoom");
  EXPECT_EQ(repeated->options, std::vector<std::string>{"E"});
}

TEST(CommandInputTest, EchoesPointsShort) {
  EXPECT_EQ(FormatPoint({0, 6000}), "0,6000");
  // 12.34567 keeps six significant digits as 12.3457, and -0.00001 prints as plain 0.
  EXPECT_EQ(FormatPoint({12.34567, -0.00001}), "12.3457,0");
  EXPECT_EQ(FormatPoint({-1.5, 2.25}), "-1.5,2.25");
}

}  // namespace
}  // namespace bexel::viewer
