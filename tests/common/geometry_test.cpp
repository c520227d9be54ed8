#include "common/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bexel {
namespace {

TEST(GeometryTest, PiIsFourTimesArctanOne) { EXPECT_EQ(kPi, 4 * std::atan(1.0)); }

TEST(GeometryTest, PolarPointMovesAlongTheAngle) {
  const Point up = PolarPoint({1, 2}, kPi / 2, 3);
  EXPECT_NEAR(up.x, 1, 1e-12);
  EXPECT_NEAR(up.y, 5, 1e-12);
  const Point diagonal = PolarPoint({0, 0}, kPi / 6, 2);
  EXPECT_NEAR(diagonal.x, std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(diagonal.y, 1, 1e-12);
}

TEST(GeometryTest, DistanceIsEuclidean) {
  EXPECT_DOUBLE_EQ(Distance({1, 1}, {4, 5}), 5);
  EXPECT_DOUBLE_EQ(Distance({4, 5}, {1, 1}), 5);
}

TEST(GeometryTest, LineAngleCoversAxesQuadrantsAndEqualPoints) {
  const double t = std::atan(0.5);  // |dy/dx| of the quadrant cases
  const struct {
    Point b;
    double angle;
    // clang-format off
  } cases[] = {
      {{5, 0}, 0},            // right
      {{0, 5}, kPi / 2},      // up
      {{-5, 0}, kPi},         // left
      {{0, -5}, 3 * kPi / 2}, // down
      {{0, 0}, 0},            // the same point
      {{4, 2}, t},
      {{-4, 2}, kPi - t},
      {{-4, -2}, kPi + t},
      {{4, -2}, 2 * kPi - t},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(LineAngle({0, 0}, c.b), c.angle) << c.b.x << "," << c.b.y;
  }
  // Seen from another origin: the difference counts, not the position.
  EXPECT_DOUBLE_EQ(LineAngle({10, 10}, {6, 8}), kPi + t);
}

TEST(GeometryTest, LineAngleStaysBelowTwoPi) {
  const double angle = LineAngle({0, 0}, {1, -1e-300});
  EXPECT_GE(angle, 0);
  EXPECT_LT(angle, 2 * kPi);
}

}  // namespace
}  // namespace bexel
