// End plates of the member ends, their extension ribs and the ribs' corner marks.
#include "common/geometry.h"
#include "member/geometry/elevation_parts.h"
#include "member/geometry/plane_helpers.h"

namespace bexel::member::detail {

// No thickness, nothing drawn. a and d lie X beyond the top and bottom flange points, going
// opposite ways along the plate (φ + π from the top, φ from the bottom); b and c are those two
// shifted outwards by the drawn thickness.
void DrawEndPlate(const EndView& end, MemberElevation& out, Colour colour) {
  if (end.plate.thickness <= 0) return;
  const double x = end.plate.extension;
  const Point a = PolarPoint(end.top, kPi + end.phi, x);
  const Point b = PolarPoint(a, end.outward, end.drawnThickness);
  const Point d = PolarPoint(end.bottom, end.phi, x);
  const Point c = PolarPoint(d, end.outward, end.drawnThickness);
  // DrawEndRibs reads a and d back under these names, so this call must come first for the same
  // end.
  out.points.Set(end.Name('a'), a);
  out.points.Set(end.Name('b'), b);
  out.points.Set(end.Name('c'), c);
  out.points.Set(end.Name('d'), d);
  out.segments.push_back({a, b, colour});
  out.segments.push_back({b, c, colour});
  out.segments.push_back({c, d, colour});
  out.segments.push_back({d, a, colour});
}

namespace {

// Where the line a–b meets the outer face of flange 1 (top) or flange 2 (bottom) at that end.
Point OnTopFlange(const EndView& end, Point a, Point b) {
  // The flange's line is fixed by its point and one 10 along it; the meeting point may lie off
  // both segments.
  return LineIntersection(a, b, end.top, PolarPoint(end.top, end.alongTop, 10));
}
Point OnBottomFlange(const EndView& end, Point a, Point b) {
  return LineIntersection(a, b, end.bottom, PolarPoint(end.bottom, end.alongBottom, 10));
}

// Rectangular ribs 100 long across the plate.
void DrawStripRibs(const EndView& end, Point ea, Point ed, MemberElevation& out) {
  // a–b, 100 in from the plate, is the ribs' inner edge, extended to each flange's face.
  const Point a = PolarPoint(ea, end.inward, 100);
  const Point b = PolarPoint(ed, end.inward, 100);
  out.segments.push_back({ea, a, Colour::Cyan});
  out.segments.push_back({a, OnTopFlange(end, a, b), Colour::Cyan});
  out.segments.push_back({ed, b, Colour::Cyan});
  out.segments.push_back({b, OnBottomFlange(end, a, b), Colour::Cyan});
}

// Ribs 80 + 2T long with a chamfer of 2T × T towards the flange.
void DrawChamferedRibs(const EndView& end, Point ea, Point ed, MemberElevation& out) {
  const double t = end.plate.thickness;
  const Point a = PolarPoint(ea, end.inward, 80);
  // a2 goes 2T further in and T along φ (b2 along φ + π), the opposite of how its corner left its
  // flange point; with T = 20, a2 is 120 in and 20 aside.
  const Point a2 = PolarPoint(PolarPoint(a, end.inward, 2 * t), end.phi, t);
  const Point b = PolarPoint(ed, end.inward, 80);
  const Point b2 = PolarPoint(PolarPoint(b, end.inward, 2 * t), end.phi + kPi, t);
  out.segments.push_back({ea, a, Colour::Cyan});
  out.segments.push_back({a, a2, Colour::Cyan});
  out.segments.push_back({a2, OnTopFlange(end, a2, b2), Colour::Cyan});
  out.segments.push_back({ed, b, Colour::Cyan});
  out.segments.push_back({b, b2, Colour::Cyan});
  out.segments.push_back({b2, OnBottomFlange(end, a2, b2), Colour::Cyan});
}

}  // namespace

void DrawEndRibs(const EndView& end, MemberElevation& out, Colour patternOne) {
  const EndPlate& plate = end.plate;
  // No plate or no ribs: neither ribs nor corner marks.
  if (plate.thickness <= 0 || plate.ribs == RibPattern::None) return;
  const double x = plate.extension;
  if (x > 0) {
    const Point ea = out.points.At(end.Name('a'));
    const Point ed = out.points.At(end.Name('d'));
    switch (plate.ribs) {
      case RibPattern::One:
        // Pattern 1 is a diagonal from each plate corner to X along its flange, the hypotenuse of
        // a triangle with legs X.
        out.segments.push_back({ea, PolarPoint(end.top, end.alongTop, x), patternOne});
        out.segments.push_back({ed, PolarPoint(end.bottom, end.alongBottom, x), patternOne});
        break;
      case RibPattern::Two: DrawStripRibs(end, ea, ed, out); break;
      case RibPattern::Three: DrawChamferedRibs(end, ea, ed, out); break;
      case RibPattern::None: break;
    }
  }
  // The marks depend only on X: from X = 70 up, each flange point gets two 20-long ticks, one
  // along the flange and one along the plate; at 69 there are none.
  if (x >= 70) {
    out.segments.push_back(
        {PolarPoint(end.top, end.alongTop, 20), PolarPoint(end.top, kPi + end.phi, 20), Colour::Cyan});
    out.segments.push_back(
        {PolarPoint(end.bottom, end.alongBottom, 20), PolarPoint(end.bottom, end.phi, 20), Colour::Cyan});
  }
}

}  // namespace bexel::member::detail
