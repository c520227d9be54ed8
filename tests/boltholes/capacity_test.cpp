// The capacity figures: the pretension table by grade and diameter, and the default splice's
// shear capacity and moments with their sums of squares and arms.
#include <gtest/gtest.h>

#include "boltholes/capacity.h"

namespace bexel::boltholes {
namespace {

TEST(Pretension, TableByGradeAndDiameter) {
  struct Case {
    int grade;
    long expected[4];  // M16, M20, M24, M30
  };
  const Case cases[] = {{0, {35, 55, 75, 120}}, {1, {80, 125, 180, 280}}, {2, {100, 155, 225, 350}}};
  const long diameters[] = {16, 20, 24, 30};
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Pretension(c.grade, diameters[i]), c.expected[i]) << c.grade << " M" << diameters[i];
  }
  EXPECT_FALSE(Pretension(3, 24));
  EXPECT_FALSE(Pretension(-1, 24));
}

const BoltRows kDefault{{50, 100, 100, 100}, {50, 100, 100, 100}, 900};

TEST(Capacity, DefaultSplice) {
  EXPECT_DOUBLE_EQ(ShearCapacity(4, 4, 0.55, 225), 1782.0);
  const Moment m0 = MidAxisMoment(kDefault, 225);
  EXPECT_DOUBLE_EQ(m0.sumOfSquares, 600000);
  EXPECT_DOUBLE_EQ(m0.arm, 400);
  EXPECT_DOUBLE_EQ(m0.value, 675.0);
  const Moment m1 = LowestRowMoment(kDefault, 225);
  EXPECT_DOUBLE_EQ(m1.sumOfSquares, 1880000);
  EXPECT_DOUBLE_EQ(m1.arm, 800);
  EXPECT_DOUBLE_EQ(m1.value, 1057.5);
}

// The lowest row is row 0 of the lower group and contributes nothing; every other lower row
// counts at its distance above it. A reading that starts the lower rows at 1 and runs to nD
// would count a row beyond the group and miss none: with one lower row the sum would differ.
TEST(Capacity, LowestRowMomentCountsTheRowsThatExist) {
  const BoltRows oneLower{{50, 100}, {60}, 900};
  const Moment m1 = LowestRowMoment(oneLower, 100);
  // Upper rows at 50 and 150 from the top: 900 - 60 - 50 = 790, 900 - 60 - 150 = 690.
  EXPECT_DOUBLE_EQ(m1.sumOfSquares, 790.0 * 790 + 690.0 * 690);
  EXPECT_DOUBLE_EQ(m1.arm, 900 - 50 - 60);
}

TEST(Capacity, MidAxisArmTakesTheSideWithTheSmallerEdgeDistance) {
  // Clear length 900 - 150 - 160 = 590; the axis lies 445 from the top and 455 from the bottom.
  const BoltRows upperWider{{60, 90}, {50, 110}, 900};
  EXPECT_DOUBLE_EQ(MidAxisMoment(upperWider, 100).arm, 455 - 50);
  const BoltRows lowerWider{{50, 100}, {60, 100}, 900};
  EXPECT_DOUBLE_EQ(MidAxisMoment(lowerWider, 100).arm, 445 - 50);
  // Half a millimetre rounds to the even neighbour: clear 901 - 350 - 350 = 201, 100.5 + 350.
  const BoltRows odd{{50, 100, 100, 100}, {50, 100, 100, 100}, 901};
  EXPECT_DOUBLE_EQ(MidAxisMoment(odd, 100).arm, 450 - 50);
}

}  // namespace
}  // namespace bexel::boltholes
