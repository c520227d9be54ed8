#include "member/geometry/plane_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "common/error.h"
#include "common/slope_text.h"
#include "elevation_testing.h"
#include "member/geometry/member_angle.h"

namespace bexel::member {
namespace {

using testing::Near;

struct IntersectionCase {
  const char* what;
  Point a, b, c, d;
  Point expected;
};

TEST(LineIntersectionTest, MeetsAsDefined) {
  // clang-format off
  const IntersectionCase cases[] = {
      // y = x and y = −x + 4 meet at (2, 2)
      {"general", {0, 0}, {1, 1}, {0, 4}, {1, 3}, {2, 2}},
      {"parallel gives the origin", {5, 5}, {6, 6}, {5, 7}, {6, 8}, {0, 0}},
      {"identical lines give the origin", {1, 2}, {3, 4}, {1, 2}, {3, 4}, {0, 0}},
      // AB differs by 0.0009 in x: taken as the vertical x = 3 (A's x); on y = 2x: y = 6
      {"AB nearly vertical", {3, 0}, {3.0009, 10}, {0, 0}, {1, 2}, {3, 6}},
      // CD nearly vertical: x = 4 (C's x); on y = x + 1: y = 5
      {"CD nearly vertical", {0, 1}, {1, 2}, {4, 0}, {4.0009, -10}, {4, 5}},
      // 0.001 apart is no longer vertical: x = 0.0001·y meets y = 2x − 1 at
      // x = −0.0001 / 0.9998 (a vertical AB would give (0, −1))
      {"0.001 is not vertical", {0, 0}, {0.001, 10}, {0, -1}, {1, 1},
       {-0.0001 / 0.9998, -0.0002 / 0.9998 - 1}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Point p = LineIntersection(c.a, c.b, c.c, c.d);
    EXPECT_TRUE(Near(p, c.expected, 1e-9)) << p.x << ", " << p.y;
  }
}

TEST(MirrorAcrossAxisTest, ReflectsInTheLineThroughTheCentre) {
  const Point centre{10, 20};
  // Horizontal axis: y mirrored about 20.
  EXPECT_TRUE(Near(MirrorAcrossAxis({13, 25}, centre, 0), {13, 15}));
  // Vertical axis: x mirrored about 10.
  EXPECT_TRUE(Near(MirrorAcrossAxis({13, 25}, centre, kPi / 2), {7, 25}));
  // 45°: (dx, dy) = (3, 0) becomes (0, 3).
  EXPECT_TRUE(Near(MirrorAcrossAxis({13, 20}, centre, kPi / 4), {10, 23}));
}

TEST(QuadrilateralAreaTest, SplitsAlongTheDiagonalAD) {
  // Rectangle U1 (0,10), U2 (100,10), V1 (0,0), V2 (100,0): 100 · 10.
  EXPECT_NEAR(QuadrilateralArea({0, 10}, {100, 10}, {0, 0}, {100, 0}), 1000, 1e-9);
  // Trapezoid with parallel sides 10 and 30, 100 apart: (10 + 30) / 2 · 100.
  EXPECT_NEAR(QuadrilateralArea({0, 10}, {100, 30}, {0, 0}, {100, 0}), 2000, 1e-9);
}

TEST(MemberAngleTest, ReadsTheSlopeText) {
  struct Case {
    const char* text;
    bool checked;
    double expected;
  };
  // clang-format off
  const Case cases[] = {
      {"90度", true, kPi / 2},           {"9 0 °", true, kPi / 2},
      {"270度", true, 1.5 * kPi},        {" 270° ", true, 1.5 * kPi},
      {"0", true, 0},                    {"0.0", true, 0},
      {"10", true, std::atan(0.1)},      {"-12.5", true, std::atan(-1 / 12.5)},
      {"90", true, std::atan(1 / 90.0)},  // a number, not the vertical text
      {"90度", false, 0},                {"10", false, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MemberAngle(c.text, c.checked), c.expected);
  }
  EXPECT_TRUE(IsQuarterTurn(MemberAngle("90°", true)));
  EXPECT_TRUE(IsThreeQuarterTurn(MemberAngle("270度", true)));
}

TEST(MemberAngleTest, VerticalSlopeTexts) {
  // clang-format off
  const std::pair<const char*, bool> cases[] = {
      {"90度", true}, {" 9 0 °", true}, {"270度", true}, {"270°", true},
      {"90", false},  {"-90度", false}, {"abc", false},  {"", false},
  };
  // clang-format on
  for (const auto& [text, vertical] : cases) EXPECT_EQ(IsVerticalSlopeText(text), vertical) << text;
}

TEST(MemberAngleTest, TextThatIsNoNumberIsATypeMismatch) {
  try {
    MemberAngle("9o度", true);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), ErrorNumber::TypeMismatch);
  }
}

}  // namespace
}  // namespace bexel::member
