/*
 * Turns the dialog's values into a PurlinLayout. CommonValues first works out the dimension text
 * height and scale. LayOutPlates then takes one of two branches. In purlin mode, LayOutPurlins
 * places blocks along the picked line, the first at the first distance and each later one a
 * spacing further on. In wall mode, LayOutGirts stacks blocks upward from the start point, each
 * row's spacing above the last. With dimensions on, both branches add a chain dimension per block,
 * with extension points offset n from the block and the dimension line a further m out. Texts go
 * through CDbl/CInt/CLng, so a non-numeric field raises partway through the layout.
 */
#include "purlin/layout.h"

#include <cmath>

#include "common/error.h"
#include "common/numbers.h"

namespace bexel::purlin {
namespace {

struct Common {
  std::int16_t textHeight = 0;
  double scale = 1;
};

// Text height 100 over a reference of 50 gives a scale of 2; a reference of 0 raises before the
// division.
Common CommonValues(const LayoutInput& in) {
  Common common;
  common.textHeight = CInt(CDbl(Trim(in.textHeight)));
  if (in.referenceHeight == 0) Raise(ErrorNumber::DivisionByZero);
  common.scale = static_cast<double>(common.textHeight) / in.referenceHeight;
  return common;
}

// Text height 100 and n 184 give 100 × 1.6 + 300 − 184 = 276.
std::int32_t FurtherOffset(std::int16_t textHeight, std::int32_t n) { return CLng(textHeight * 1.6 + 300 - n); }

void LayOutPurlins(const LayoutInput& in, PurlinLayout& out, const Common& common) {
  // The blocks are drawn for a 200 section, so height 160 scales y by 0.8 and gives n = CLng(0.8 ×
  // 230) = 184.
  const float yScale = static_cast<float>(CDbl(Trim(in.height)) / 200);
  out.n = CLng(static_cast<double>(yScale) * 230);
  out.m = FurtherOffset(common.textHeight, out.n);
  const float pi = static_cast<float>(kPi);
  const double angle = in.angle;
  // Compared as floats because mAngle is a float: angle 0 gives −1, π gives 1, other positive
  // angles 1 and negative ones −1.
  const double xSign = in.angle == 0 ? -1 : in.angle == pi ? 1 : in.angle > 0 ? 1 : -1;
  // At π the block is not rotated; it differs from angle 0 only by the x sign.
  const double rotation = in.angle == pi ? 0 : angle;
  const std::int16_t first = CInt(CDbl(Trim(in.firstDistance)));
  const std::int32_t spacing = CLng(CDbl(Trim(in.spacing)));
  // With first distance 200 and spacing 1500, the plates sit at 200, 1700 and 3200 along the line
  // from start to end.
  const double theta = static_cast<float>(LineAngle(in.start, in.end));
  const Point p1 = PolarPoint(in.start, theta, first);
  const double across = angle + kPi / 2;
  Point prev = in.start;
  for (std::int32_t i = 1; i <= in.count; ++i) {
    const Point at = PolarPoint(p1, theta, static_cast<double>(i - 1) * spacing);
    out.items.emplace_back(PlacedBlock{BlockName(in.type), at, xSign, yScale, rotation});
    if (!in.dimensions) continue;
    const Point q = PolarPoint(at, across, out.n);
    // With a first distance of 0 the first plate stands on the start point, so no dimension leads
    // to it; the chain starts at its extension point.
    if (!(i == 1 && first == 0)) {
      out.items.emplace_back(ChainDimension{prev, q, PolarPoint(q, across, out.m), angle});
    }
    prev = q;
  }
}

void LayOutGirts(const LayoutInput& in, PurlinLayout& out, const Common& common) {
  const std::int16_t first = CInt(CDbl(Trim(in.rows[0])));
  // Unmirrored girts put their dimensions at angle π from the plates, mirrored ones at 0, and the
  // mirror also flips the block's x sign.
  const double side = in.mirrored ? 0 : kPi;
  const double sign = in.mirrored ? -1 : 1;
  const bool plate = in.type == 2;
  double yScale = 1;
  double rotation = 0;
  if (plate) {
    // T plates keep scale 1 and a fixed offset of 105; their rotation is set per row below.
    out.n = 105;
  } else {
    yScale = static_cast<float>(CDbl(Trim(in.height)) / 200);
    out.n = CLng(yScale * 230);
    rotation = in.mirrored ? 1.5 * kPi : kPi / 2;
  }
  out.m = FurtherOffset(common.textHeight, out.n);
  Point cur = in.start;
  Point prev = in.start;
  for (int i = 0; i < kRowCount; ++i) {
    const std::string row = Trim(in.rows[static_cast<std::size_t>(i)]);
    // The first blank row ends the stack; rows after it are ignored even when filled.
    if (row.empty()) break;
    // Each spacing is measured up from the previous girt: rows 1200 and 1500 put girts at start.y
    // + 1200 and + 2700.
    cur = PolarPoint(cur, kPi / 2, CDbl(row));
    const bool up = in.facingUp[static_cast<std::size_t>(i)];
    // T plates turn by 0 or π by facing, while the others keep their rotation and flip the x
    // scale.
    if (plate) rotation = up ? 0 : kPi;
    out.items.emplace_back(PlacedBlock{BlockName(in.type), cur, up ? sign : -sign, yScale, rotation});
    if (!in.dimensions) continue;
    const Point q = PolarPoint(cur, side, out.n);
    if (!(i == 0 && first <= 0)) {
      out.items.emplace_back(ChainDimension{prev, q, PolarPoint(q, side, out.m), kPi / 2});
    }
    prev = q;
  }
}

}  // namespace

// Only types 0 to 2 have a block; any other raises the subscript error.
const char* BlockName(int type) {
  switch (type) {
    case 0: return "H-C型钢200";
    case 1: return "H-Z型钢200";
    case 2: return "H-T节板";
  }
  Raise(ErrorNumber::SubscriptOutOfRange);
}

// The scale is kept on the layout whichever branch runs.
PurlinLayout LayOutPlates(const LayoutInput& in) {
  PurlinLayout out;
  const Common common = CommonValues(in);
  out.dimensionScale = common.scale;
  if (in.wallMode) {
    LayOutGirts(in, out, common);
  } else {
    LayOutPurlins(in, out, common);
  }
  return out;
}

}  // namespace bexel::purlin
