// The gable column: its elevation shows the flange face, so the section's depth across the
// picture is the flange width and the extension ribs are seen edge-on.
#include "common/geometry.h"
#include "member/geometry/elevation_parts.h"
#include "member/geometry/plane_helpers.h"

namespace bexel::member::detail {

namespace {

double RibLength(const EndPlate& plate) {
  switch (plate.ribs) {
    case RibPattern::One: return plate.extension;
    case RibPattern::Two: return 100;
    case RibPattern::Three: return 2.0 * plate.thickness + 80;
    case RibPattern::None: break;
  }
  return 0;
}

// A rib 8 thick seen on its edge: from the end line into the member by its length, drawn as
// the two long sides and the far end; pattern "3" adds the line where its chamfer starts.
void DrawEdgeOnRibs(const Frame& f, const EndView& end, MemberElevation& out) {
  const EndPlate& plate = end.plate;
  if (plate.thickness <= 0 || plate.extension <= 0 || plate.ribs == RibPattern::None) return;
  const double into = end.alongTop;
  const Point z{(end.top.x + end.bottom.x) / 2, (end.top.y + end.bottom.y) / 2};
  const Point far = PolarPoint(z, into, RibLength(plate));
  const Point farLeft = PolarPoint(far, f.theta + kPi / 2, 4);
  const Point farRight = PolarPoint(far, f.theta - kPi / 2, 4);
  const auto onEndLine = [&](Point side) {
    return LineIntersection(side, PolarPoint(side, into, 10), end.top, end.bottom);
  };
  out.segments.push_back({onEndLine(farLeft), farLeft, Colour::Cyan});
  out.segments.push_back({farLeft, farRight, Colour::Cyan});
  out.segments.push_back({farRight, onEndLine(farRight), Colour::Cyan});
  if (plate.ribs == RibPattern::Three) {
    const Point start = PolarPoint(farLeft, into + kPi, 2.0 * plate.thickness);
    out.segments.push_back({start, PolarPoint(start, f.theta - kPi / 2, 8), Colour::Cyan});
  }
}

}  // namespace

void BuildGableColumn(const Frame& f, MemberElevation& out) {
  const double width = f.p.b1;
  const double beta = BuildEndCorners(f, out, width, width);
  const EndView one = EndOne(f, out.points, beta);
  const EndView two = EndTwo(f, out.points, beta);
  DrawEndPlate(one, out, Colour::Magenta);
  DrawEndPlate(two, out, Colour::Yellow);
  DrawEdgeOnRibs(f, one, out);
  DrawEdgeOnRibs(f, two, out);
  DrawEndWorkingPoints(f, out, one, two, width / 2);
}

}  // namespace bexel::member::detail
