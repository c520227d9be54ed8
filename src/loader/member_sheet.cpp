#include "loader/member_sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "loader/drawing_layers.h"
#include "loader/member_detail.h"
#include "loader/member_slope_mark.h"
#include "loader/sheet_extent.h"
#include "member/geometry/elevation.h"

namespace bexel::loader {

namespace {

// The label's outlines are 300 units tall at scale 1 (the annotation height over 300).
constexpr double kLabelOutlineHeight = 300;

Point Plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
Point Direction(double angle) { return {std::cos(angle), std::sin(angle)}; }

// The extent of the drawn lines along a direction, measured from `origin`.
struct Extent {
  double low = std::numeric_limits<double>::max();
  double high = std::numeric_limits<double>::lowest();
};

// The lines and the texts drawn so far, so that no dimension is drawn over a label.
Extent ExtentAlong(const MemberSheet& sheet, Point origin, Point direction) {
  Extent e;
  const auto add = [&](Point q) {
    const double d = Dot(Minus(q, origin), direction);
    e.low = std::min(e.low, d);
    e.high = std::max(e.high, d);
  };
  for (const SheetLine& line : sheet.lines) {
    add(line.a);
    add(line.b);
  }
  for (const SheetText& text : sheet.texts) {
    for (Point q : TextCorners(text)) add(q);
  }
  return e;
}

void AddDimensions(MemberSheet& sheet, const member::MemberElevation& elevation, Point shift, double gap) {
  const double theta = sheet.params.angle;
  const Point along = Direction(theta);
  // The dimension line of the length stands on the side of flange 1 as shown.
  const Point across = Direction(elevation.mirrored ? theta - kPi / 2 : theta + kPi / 2);
  const Extent lengthwise = ExtentAlong(sheet, sheet.start, along);
  const Extent crosswise = ExtentAlong(sheet, sheet.start, across);
  auto shown = [&](const char* name) { return Plus(elevation.Shown(elevation.points.At(name)), shift); };
  auto at = [&](Point direction, double d) { return PolarPoint(sheet.start, LineAngle({0, 0}, direction), d); };

  sheet.dimensions.push_back(
      {.aligned = true, .ext1 = sheet.start, .ext2 = sheet.end, .line = at(across, crosswise.high + gap)});
  sheet.dimensions.push_back(
      {.ext1 = shown("P1"), .ext2 = shown("Q1"), .line = at(along, lengthwise.low - gap), .rotation = theta + kPi / 2});
  sheet.dimensions.push_back({.ext1 = shown("P2"),
                              .ext2 = shown("Q2"),
                              .line = at(along, lengthwise.high + gap),
                              .rotation = theta + kPi / 2});
}

void AddSlopeMark(MemberSheet& sheet, const MemberOrder& order, Point endOneTop) {
  const SlopeMarkDrawing mark = LayOutSlopeMark(endOneTop, order.slopeText, order.detail.on, order.detail.textHeight);
  sheet.lines.insert(sheet.lines.end(), mark.lines.begin(), mark.lines.end());
  sheet.texts.insert(sheet.texts.end(), mark.texts.begin(), mark.texts.end());
}

// The detail stands to the right of everything drawn so far, its top level with the top.
void AddDetail(MemberSheet& sheet, const MemberOrder& order, double gap) {
  const DrawnExtent drawn = ExtentOf(sheet);
  const DetailDrawing detail =
      LayOutDetail(order.detail, ListParts(sheet.params, order.detail.numbering, order.detail.firstNumber),
                   {drawn.right + 2 * gap, drawn.top});
  sheet.lines.insert(sheet.lines.end(), detail.lines.begin(), detail.lines.end());
  sheet.texts.insert(sheet.texts.end(), detail.texts.begin(), detail.texts.end());
}

// The preview's turn of the label. A member placed by a picked end point may point anywhere
// to the left, where the preview's turn would set the label upside down: half a turn more
// makes it read from below again, as the preview's rule does for a member pointing down.
double LabelRotation(double previewRotation) {
  return std::cos(previewRotation) < 0 ? previewRotation - kPi : previewRotation;
}

}  // namespace

MemberSheet LayOutMember(const MemberOrder& order, const MemberPlacement& placement, double dimensionGap) {
  MemberSheet sheet;
  member::MemberParameters& p = sheet.params;
  p = order.params;
  p.plateMagnification = 0;
  p.flangeMagnification = 0;
  p.angle = placement.angle;
  p.length = placement.length;

  // Built without a view, the preview's working-point crosses shrink to nothing and are left
  // out; the end marks take their place.
  const member::MemberElevation elevation = member::BuildElevation(p, {0, 0}, 0);
  const Point m1 = elevation.Shown(elevation.points.At("M1"));
  const Point m2 = elevation.Shown(elevation.points.At("M2"));
  const Point shift = Minus(placement.start, m1);
  for (const member::Segment& s : elevation.segments) {
    if (s.a == s.b) continue;
    const LineStyle style = StyleOf(s.colour);
    sheet.lines.push_back({Plus(s.a, shift), Plus(s.b, shift), style.layer, style.colour});
  }
  sheet.start = placement.start;
  sheet.end = Plus(m2, shift);
  if (p.type != member::MemberType::GableColumn) sheet.marks = {{sheet.start}, {sheet.end}};

  if (const auto label = member::PlaceSectionLabel(p, elevation, order.label)) {
    sheet.texts.push_back({order.specText, Plus(label->anchor, shift), label->scale * kLabelOutlineHeight,
                           LabelRotation(label->rotation)});
    sheet.labelled = true;
  }
  if (order.dimensionSlope) {
    AddSlopeMark(sheet, order, Plus(elevation.points.At("P1"), shift));
  }
  AddDimensions(sheet, elevation, shift, dimensionGap);
  if (order.detail.on) AddDetail(sheet, order, dimensionGap);
  return sheet;
}

}  // namespace bexel::loader
