/*
 * Turns the parameters and the built elevation into text placements. The section label is anchored
 * below the member from R or inside it from P1, then moved back along the axis by the mean inset
 * and rotated; the slope mark is built in picture coordinates from P1. Both read named points, so
 * the elevation must exist first.
 */
#include "member/geometry/label_placement.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "member/geometry/member_angle.h"
#include "member/geometry/plane_helpers.h"

namespace bexel::member {

namespace {

int IntSum(int a, int b) { return CInt(static_cast<double>(a) + b); }

// Below the member: the annotation height plus the deeper end with its extension.
Point AnchorBelow(const MemberParameters& p, const MemberElevation& elevation, int height) {
  const bool gable = p.type == MemberType::GableColumn;
  // Example: h1 = 400 with X = 50 gives 450, h2 = 300 with X = 100 gives 400, so an annotation
  // height of 350 puts the anchor 800 below R.
  const int end1 = IntSum(gable ? p.b1 : p.h1, p.end1.extension);
  const int end2 = IntSum(gable ? p.b1 : p.h2, p.end2.extension);
  return PolarPoint(elevation.points.At("R"), p.angle - kPi / 2, IntSum(height, std::max(end1, end2)));
}

// Inside the member, halfway along what is left beside a connected beam.
Point AnchorInside(const MemberParameters& p, const MemberElevation& elevation) {
  const bool connected = LeftConnected(p) || RightConnected(p);
  double along = p.length / 2;
  if (connected) {
    // The connected beam's height is taken off the length first; the left beam wins when both are
    // connected.
    along = (p.length - (LeftConnected(p) ? p.left.beamHeight : p.right.beamHeight)) / 2;
  }
  // A quarter of h1 + h2 is half the mean depth: 400 and 300 give 175.
  const double across = p.type == MemberType::GableColumn ? p.b1 / 2.0 : IntSum(p.h1, p.h2) / 4.0;
  const Point onFlange = PolarPoint(elevation.points.At("P1"), p.angle, along);
  const Point anchor = PolarPoint(onFlange, p.angle - kPi / 2, across);
  return connected ? elevation.Shown(anchor) : anchor;
}

}  // namespace

std::optional<preview::OutlinePlacement> PlaceSectionLabel(const MemberParameters& p, const MemberElevation& elevation,
                                                           const SectionLabelInputs& inputs) {
  if (inputs.annotationEnabled && !inputs.annotationChecked) return std::nullopt;
  preview::OutlinePlacement placement;
  if (inputs.annotationEnabled) {
    // The outline scale is text height over 300: 350 gives about 1.17.
    placement.scale = inputs.annotationHeight / 300.0;
    placement.anchor = AnchorBelow(p, elevation, inputs.annotationHeight);
  } else {
    placement.scale = inputs.detailTextHeight / 300.0 * 1.5;
    placement.anchor = AnchorInside(p, elevation);
  }
  // Insets of 40 and 20 move the anchor 30 back towards end 1.
  placement.anchor = PolarPoint(placement.anchor, p.angle, -(p.end1.inset + p.end2.inset) / 2);
  placement.rotation = IsThreeQuarterTurn(p.angle) ? kPi / 2 : p.angle;
  return placement;
}

SlopeMark PlaceSlopeMark(Point endOneTop, int slope, bool detail, int detailTextHeight) {
  constexpr double u = 300;
  // Only the lift and the number's position follow the detail height; the triangle (10u by u) and
  // both text scales (3) stay fixed.
  const double t = detail ? detailTextHeight : 300;
  const double lift = detail ? 12.0 * detailTextHeight : 1500;
  const double x0 = endOneTop.x + u / 2;
  const double y0 = endOneTop.y + lift;
  const Point a{x0, y0};
  const Point b{x0 + 10 * u, y0};
  const Point c{x0 + 10 * u, y0 - u};
  const Point d{x0, y0 - u};
  SlopeMark mark;
  mark.lines.push_back({a, b, Colour::White});
  if (slope > 0) {
    mark.lines.push_back({a, d, Colour::White});
    mark.lines.push_back({d, b, Colour::White});
  } else {
    mark.lines.push_back({b, c, Colour::White});
    mark.lines.push_back({c, a, Colour::White});
  }
  const double oneX = slope > 0 ? x0 - 0.8 * u : x0 + 10 * u + 0.8 * u;
  mark.one = {{oneX, y0 - 0.5 * u}, u / 100, 0};
  mark.number = {{x0 + 5 * t, y0 + 0.86 * t}, u / 100, 0};
  return mark;
}

}  // namespace bexel::member
