// Spacing limits with their half-to-even rounding, row names and the message text.
#include <gtest/gtest.h>

#include "boltholes/spacing_limits.h"

namespace bexel::boltholes {
namespace {

// For a 24.5 hole and a 20 plate, row 0 spans 49 to 98 and row 1 spans 73.5 (rounded to 74) to
// 196. Rows 2 and up reach 392.
TEST(SpacingLimits, RowsOfTheDefaultBoltAndPlate) {
  struct Case {
    int row;
    long lo, hi;
  };
  const Case cases[] = {{0, 49, 98}, {1, 74, 196}, {2, 74, 392}, {12, 74, 392}};
  for (const Case& c : cases) {
    const SpacingLimit limit = LimitOf(c.row, 24.5, 20);
    EXPECT_EQ(limit.lo, c.lo) << c.row;
    EXPECT_EQ(limit.hi, c.hi) << c.row;
  }
}

// 73.5 rounds to the even 74 and 67.5 to 68, but 40.5 rounds down to 40. A 10 plate caps the upper
// limit below the multiple of the hole diameter.
TEST(SpacingLimits, ProductsRoundHalfToEvenAndThePlateMayBound) {
  EXPECT_EQ(LimitOf(1, 24.5, 20).lo, 74);   // 73.5
  EXPECT_EQ(LimitOf(1, 22.5, 20).lo, 68);   // 67.5
  EXPECT_EQ(LimitOf(0, 20.25, 20).lo, 40);  // 40.5
  EXPECT_EQ(LimitOf(0, 24.5, 10).hi, 80);   // 8 t < 4 dh
  EXPECT_EQ(LimitOf(2, 24.5, 10).hi, 240);  // 24 t < 16 dh
}

TEST(SpacingLimits, MessageNamesTheRowTheRangeAndTheFormula) {
  EXPECT_EQ(SpacingMessage(true, 0, LimitOf(0, 24.5, 20)),
            "孔距 +d00 取值范围：49～98，计算公式：\r\n2x螺栓孔径～min（4x螺栓孔径，8x端板厚）\r\n"
            "详见钢结构设计规范GB50017-2003P82。");
  // Upper rows take +, lower rows take -, and row numbers always have two digits.
  EXPECT_EQ(RowName(false, 7), "-d07");
  EXPECT_EQ(RowName(true, 12), "+d12");
}

}  // namespace
}  // namespace bexel::boltholes
