// The layouts of both modes as values: blocks, scales, rotations, offsets N and M and the chained
// dimensions.
#include <gtest/gtest.h>

#include <cmath>

#include "common/error.h"
#include "common/geometry.h"
#include "purlin/layout.h"

namespace bexel::purlin {
namespace {

// Tolerance in drawing units for coordinates that come through trigonometry or polar offsets.
constexpr double kTol = 1e-3;

// Purlin-mode input: six C plates along a 9000-long horizontal rafter, 200 from the ridge and then
// 1500 apart. With text height 100 and this reference height of 50, the layout reports a dimension
// scale of 2.0.
LayoutInput Rafter() {
  LayoutInput in;
  in.type = 0;
  in.textHeight = "100";
  in.referenceHeight = 50;
  in.start = {9000, 0};  // the ridge on the right, drawn from right to left
  in.end = {0, 0};
  in.angle = static_cast<float>(kPi);
  in.height = "160";
  in.firstDistance = "200";
  in.spacing = "1500";
  in.count = 6;
  return in;
}

// Wall-mode input up a 6000-high column with every row facing up. The blank row 3 ends the run, so
// only the rows 1200, 1500 and 2200 are placed.
LayoutInput Column() {
  LayoutInput in;
  in.type = 0;
  in.wallMode = true;
  in.textHeight = "100";
  in.referenceHeight = 100;
  in.start = {0, 0};
  in.end = {0, 6000};
  in.height = "160";
  in.facingUp.fill(true);
  in.rows = {"1200", "1500", "2200", "", "900", "", "", "", "", ""};
  return in;
}

// Keeps the layout's item order, so blocks[i] is the i-th plate placed.
std::vector<PlacedBlock> Blocks(const PurlinLayout& layout) {
  std::vector<PlacedBlock> blocks;
  for (const LayoutItem& item : layout.items) {
    if (const auto* block = std::get_if<PlacedBlock>(&item)) blocks.push_back(*block);
  }
  return blocks;
}

// Keeps item order, so dims[i] pairs with the plate it ends at, apart from a plate that sits on
// the start point.
std::vector<ChainDimension> Dimensions(const PurlinLayout& layout) {
  std::vector<ChainDimension> dims;
  for (const LayoutItem& item : layout.items) {
    if (const auto* dim = std::get_if<ChainDimension>(&item)) dims.push_back(*dim);
  }
  return dims;
}

void ExpectNear(Point actual, Point expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
}

TEST(PurlinLayout, OffsetsForTextHeight100AndHeight160) {
  const PurlinLayout layout = LayOutPlates(Rafter());
  // N and M add up to 460 here, as they do for the fixed T-plate offsets 105 and 355.
  EXPECT_EQ(layout.n, 184);
  EXPECT_EQ(layout.m, 276);
  EXPECT_DOUBLE_EQ(layout.dimensionScale, 2.0);
  const auto dims = Dimensions(layout);
  ASSERT_FALSE(dims.empty());
  // The dimension line lies N + M = 460 from the plates.
  EXPECT_NEAR(dims[0].line.y, -460, kTol);
}

TEST(PurlinLayout, RightToLeftRafterChainsFromTheRidge) {
  const PurlinLayout layout = LayOutPlates(Rafter());
  const auto blocks = Blocks(layout);
  const auto dims = Dimensions(layout);
  ASSERT_EQ(blocks.size(), 6u);
  ASSERT_EQ(dims.size(), 6u);
  // Block, then its dimension, plate by plate.
  EXPECT_TRUE(std::holds_alternative<PlacedBlock>(layout.items[0]));
  EXPECT_TRUE(std::holds_alternative<ChainDimension>(layout.items[1]));
  for (int i = 0; i < 6; ++i) {
    // Drawn from the ridge at 9000 towards 0: 8800, 7300, …, 1300.
    const double x = 9000 - 200 - 1500.0 * i;
    EXPECT_EQ(blocks[i].name, "H-C型钢200");
    ExpectNear(blocks[i].at, {x, 0});
    EXPECT_EQ(blocks[i].xScale, 1);  // angle π: unturned, x scale 1
    EXPECT_EQ(blocks[i].rotation, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(blocks[i].yScale), 0.8f);
    // Each dimension ends N = 184 below the plate, on the side away from the drawing direction.
    ExpectNear(dims[i].second, {x, -184});
  }
  ExpectNear(dims[0].first, {9000, 0});  // from the ridge itself
  // Chained: each dimension starts where the one before it ended.
  ExpectNear(dims[1].first, dims[0].second);
}

TEST(PurlinLayout, LeftToRightFlipsAndFirstDistanceZeroSkipsTheFirstDimension) {
  LayoutInput in = Rafter();
  in.start = {0, 0};
  in.end = {9000, 0};
  in.angle = 0;
  in.firstDistance = "0";
  const PurlinLayout layout = LayOutPlates(in);
  const auto blocks = Blocks(layout);
  const auto dims = Dimensions(layout);
  ASSERT_EQ(blocks.size(), 6u);
  // Drawn left to right at angle 0, the block is mirrored, with x scale -1.
  EXPECT_EQ(blocks[0].xScale, -1);
  ExpectNear(blocks[0].at, {0, 0});
  // With first distance 0, the first plate sits on the start point, so that zero-length dimension
  // is left out: six plates give five dimensions.
  ASSERT_EQ(dims.size(), 5u);
  // Left to right, the dimensions lie on the +y side at N = 184.
  ExpectNear(dims[0].first, {0, 184});
  ExpectNear(dims[0].second, {1500, 184});
}

TEST(PurlinLayout, SlopedRafterTurnsBlocksAndDimensions) {
  LayoutInput in = Rafter();
  in.start = {0, 900};
  in.end = {9000, 0};  // falls to the right
  in.angle = static_cast<float>(-std::atan(0.1));
  in.count = 2;
  const PurlinLayout layout = LayOutPlates(in);
  const auto blocks = Blocks(layout);
  const auto dims = Dimensions(layout);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].xScale, -1);
  EXPECT_NEAR(blocks[0].rotation, -std::atan(0.1), 1e-7);
  const double along = std::atan2(-900, 9000);
  // The second plate lies 200 + 1500 = 1700 along the line from the start point.
  ExpectNear(blocks[1].at, PolarPoint({0, 900}, along, 1700));
  EXPECT_NEAR(dims[1].rotation, -std::atan(0.1), 1e-7);
  // Consecutive dimension ends keep the 1500 spacing along the slope.
  EXPECT_NEAR(Distance(dims[0].second, dims[1].second), 1500, kTol);
}

TEST(PurlinLayout, WithoutDimensionsOnlyBlocks) {
  LayoutInput in = Rafter();
  in.dimensions = false;
  const PurlinLayout layout = LayOutPlates(in);
  // Without dimensions, the items hold one block per plate and nothing else.
  EXPECT_EQ(layout.items.size(), 6u);
  EXPECT_TRUE(Dimensions(layout).empty());
}

TEST(GirtLayout, RowsUpTheColumnUntilTheFirstBlank) {
  const PurlinLayout layout = LayOutPlates(Column());
  const auto blocks = Blocks(layout);
  const auto dims = Dimensions(layout);
  ASSERT_EQ(blocks.size(), 3u);  // row 3 is blank: row 4 is not drawn
  // Running sums of the rows: 1200, 1200 + 1500 and 2700 + 2200.
  const double ys[] = {1200, 2700, 4900};
  for (int i = 0; i < 3; ++i) {
    ExpectNear(blocks[i].at, {0, ys[i]});
    EXPECT_EQ(blocks[i].xScale, 1);
    EXPECT_NEAR(blocks[i].rotation, kPi / 2, 1e-12);
    ExpectNear(dims[i].second, {-184, ys[i]});  // dimensions on the left
    // The dimension line lies N + M = 460 out, parallel to the column.
    ExpectNear(dims[i].line, {-460, ys[i]});
    EXPECT_NEAR(dims[i].rotation, kPi / 2, 1e-12);
  }
  ExpectNear(dims[0].first, {0, 0});
}

TEST(GirtLayout, MirrorAndFacingAndFirstSpacingZero) {
  LayoutInput in = Column();
  in.mirrored = true;
  in.facingUp[1] = false;
  in.rows[0] = "0";
  const PurlinLayout layout = LayOutPlates(in);
  const auto blocks = Blocks(layout);
  const auto dims = Dimensions(layout);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].xScale, -1);
  EXPECT_EQ(blocks[1].xScale, 1);
  // Mirroring turns the wall plates to 1.5π instead of π/2.
  EXPECT_NEAR(blocks[0].rotation, 1.5 * kPi, 1e-12);
  ASSERT_EQ(dims.size(), 2u);  // no dimension for a first plate at the start point
  ExpectNear(dims[0].first, {184, 0});
  // Mirrored, the dimensions move to the +x side. A first row of 0 puts plate 1 on the start
  // point, so the first dimension runs from 0 to 1500.
  ExpectNear(dims[0].second, {184, 1500});
  ExpectNear(dims[0].line, {460, 1500});
}

TEST(GirtLayout, PlatesTurnByFacingWithFixedOffsets) {
  LayoutInput in = Column();
  in.type = 2;
  // T plates never read the height, so a text that is no number raises no error.
  in.height = "not used";
  in.facingUp[2] = false;
  const PurlinLayout layout = LayOutPlates(in);
  const auto blocks = Blocks(layout);
  // T plates use offsets 105 and 355 whatever the text height and height.
  EXPECT_EQ(layout.n, 105);
  EXPECT_EQ(layout.m, 355);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].name, "H-T节板");
  EXPECT_EQ(blocks[0].rotation, 0);
  EXPECT_EQ(blocks[0].yScale, 1);
  // A T plate that faces down turns by π and is mirrored.
  EXPECT_NEAR(blocks[2].rotation, kPi, 1e-12);
  EXPECT_EQ(blocks[2].xScale, -1);
}

TEST(PurlinLayout, ReferenceHeightZeroAndTextsThatAreNoNumbersAreErrors) {
  LayoutInput in = Rafter();
  in.referenceHeight = 0;
  try {
    LayOutPlates(in);
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    // The reference height is the divisor of the dimension scale, so 0 must be reported as
    // DivisionByZero.
    EXPECT_EQ(error.number(), ErrorNumber::DivisionByZero);
  }
  in = Rafter();
  in.textHeight = "abc";
  EXPECT_THROW(LayOutPlates(in), RuntimeError);
}

}  // namespace
}  // namespace bexel::purlin
