// The end plate laid out from the bolt-hole record: holes at their rows from each plate end and
// b1 either side of the centre line, magnified and turned with the slope; the section placed by
// the position; chained dimensions; a record that is not the dialog's is refused.
#include <gtest/gtest.h>

#include <cmath>

#include "common/error.h"
#include "common/text_ops.h"
#include "loader/bolt_plate_sheet.h"

namespace bexel::loader {
namespace {

const std::string kDefault =
    "20x240x900|700x180x6x8|60|60|0,0|1|1|1|0|0|1|1|1|2|24|0.55|0.5|3|300|"
    "50,100,100,100|50,100,100,100|8|100|24|40|20x240x900|700x180x6x8";

BoltPlateOrder Order(std::string record) { return BoltPlateFromResult(SplitText(record, '|')); }

TEST(BoltPlateSheet, HolesAtTheirRowsUprightAtFullSize) {
  const BoltPlateSheet sheet = LayOutBoltPlate(Order(kDefault), {1000, 2000});
  ASSERT_EQ(sheet.holes.size(), 16u);
  // Upper rows 50, 150, 250, 350 below the upper end; lower rows as far above the lower end.
  const double ys[] = {1950, 1850, 1750, 1650, 1150, 1250, 1350, 1450};
  for (std::size_t row = 0; row < 8; ++row) {
    EXPECT_NEAR(sheet.holes[2 * row].x, 940, 1e-9);
    EXPECT_NEAR(sheet.holes[2 * row + 1].x, 1060, 1e-9);
    EXPECT_NEAR(sheet.holes[2 * row].y, ys[row], 1e-9) << row;
  }
  // Chains: 9 spacings along the length, the length, 3 across, the width.
  EXPECT_EQ(sheet.dimensions.size(), 9u + 1 + 3 + 1);
  EXPECT_DOUBLE_EQ(sheet.dimensionScale, 120);
  EXPECT_EQ(sheet.texts.at(1).text, "16-M24 10.9级高强螺栓，孔径24.5，摩擦系数0.55");
}

TEST(BoltPlateSheet, MagnifiedTurnedAndPlacedByPosition) {
  std::string record = kDefault;
  record.replace(record.find("|0,0|1|1|1|"), 11, "|10,0.5|10|1|0|");  // slope, ×10, 靠前
  const BoltPlateOrder order = Order(record);
  const BoltPlateSheet sheet = LayOutBoltPlate(order, {0, 0});
  EXPECT_DOUBLE_EQ(sheet.linearScale, 0.1);
  // The first upper hole, -b1 across and 50 down, turned by 0.5 rad and magnified 10 times.
  const double u = -60, v = 50, c = std::cos(0.5), s = std::sin(0.5);
  EXPECT_NEAR(sheet.holes[0].x, 10 * (u * c + v * s), 1e-9);
  EXPECT_NEAR(sheet.holes[0].y, 10 * (u * s - v * c), 1e-9);
  // 靠前: the section's top flange lies on the upper plate end.
  const SheetPolyline& section = sheet.polylines.at(1);
  EXPECT_EQ(section.layer, kHiddenLayer);
  EXPECT_NEAR(section.points[0].x, 10 * (-90 * c), 1e-9);
  EXPECT_NEAR(section.points[0].y, 10 * (-90 * s), 1e-9);
}

TEST(BoltPlateSheet, RefusesARecordThatIsNotTheDialogs) {
  EXPECT_THROW(BoltPlateFromResult(SplitText("1|2|3", '|')), RuntimeError);
  std::string record = kDefault;
  record.replace(record.find("|0,0|1|1|1|"), 11, "|0,0|1|7|1|");
  EXPECT_THROW(Order(record), RuntimeError);
}

}  // namespace
}  // namespace bexel::loader
