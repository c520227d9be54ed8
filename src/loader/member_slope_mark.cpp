#include "loader/member_slope_mark.h"

#include <cstdlib>

#include "common/numbers.h"
#include "loader/drawing_layers.h"
#include "member/geometry/label_placement.h"

namespace bexel::loader {
namespace {

// The outlines of the mark's texts are 100 units tall at scale 1.
constexpr double kOutlineHeight = 100;

}  // namespace

SlopeMarkDrawing LayOutSlopeMark(Point endOneTop, const std::string& slopeText, bool detail, int detailTextHeight) {
  // The integer value of the slope, as the preview takes it.
  const int slope = CInt(ParseNumber(slopeText).value_or(0));
  const member::SlopeMark mark = member::PlaceSlopeMark(endOneTop, slope, detail, detailTextHeight);
  SlopeMarkDrawing drawing;
  for (const member::Segment& s : mark.lines) drawing.lines.push_back({s.a, s.b, kTextLayer, 256});
  drawing.texts.push_back({"1", mark.one.anchor, mark.one.scale * kOutlineHeight, 0});
  drawing.texts.push_back({std::to_string(std::abs(slope)), mark.number.anchor, mark.number.scale * kOutlineHeight, 0});
  return drawing;
}

}  // namespace bexel::loader
