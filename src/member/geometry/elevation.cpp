/*
 * Builds a member's elevation from its parameters and keeps the construction points by name.
 * `NamedPoints` stores them in a vector sorted by a number packed from each name, so `Set` and
 * `Find` both use a binary search. `Frame` turns the parameters into angles, the working length
 * and the drawn (magnified) thicknesses once. `BuildElevation` then sets C, hands the frame to the
 * builder of the member type, and mirrors only the drawn segments and dots afterwards. Builders
 * must set P1, P2, Q1 and Q2 before any `EndOne`, `EndTwo` or `DrawWorkingPoint` call, because
 * `At` raises on a missing name.
 */
#include "member/geometry/elevation.h"

#include <algorithm>
#include <cmath>

#include "common/error.h"
#include "common/numbers.h"
#include "member/geometry/elevation_parts.h"
#include "member/geometry/plane_helpers.h"

namespace bexel::member {

// Each byte lands in the key with the first one highest and zeros pad the unused low bytes, so "P"
// sorts before "P1" and "P1" before "P2", as the strings do. A name over 8 bytes has no key.
std::optional<NamedPoints::Key> NamedPoints::KeyOf(std::string_view name) {
  if (name.size() > kLongestName) return std::nullopt;
  Key key = 0;
  for (std::size_t i = 0; i < kLongestName; ++i) {
    key = key << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
  }
  return key;
}

// Inserting at the lower bound keeps `points_` sorted; setting a name again overwrites its point,
// so each name has one entry holding its last point.
void NamedPoints::Set(std::string_view name, Point p) {
  const std::optional<Key> key = KeyOf(name);
  if (!key) Raise(ErrorNumber::InvalidCall);
  const auto it =
      std::lower_bound(points_.begin(), points_.end(), *key, [](const Entry& e, Key k) { return e.key < k; });
  if (it != points_.end() && it->key == *key) {
    it->at = p;
  } else {
    points_.insert(it, {*key, p});
  }
}

// Unlike `Set`, an over-long name is just not found here rather than raising.
std::optional<Point> NamedPoints::Find(std::string_view name) const {
  const std::optional<Key> key = KeyOf(name);
  if (!key) return std::nullopt;
  const auto it =
      std::lower_bound(points_.begin(), points_.end(), *key, [](const Entry& e, Key k) { return e.key < k; });
  if (it == points_.end() || it->key != *key) return std::nullopt;
  return it->at;
}

std::vector<std::pair<std::string, Point>> NamedPoints::All() const {
  std::vector<std::pair<std::string, Point>> all;
  all.reserve(points_.size());
  for (const Entry& e : points_) {
    std::string name;
    // Bytes are read back from the highest down and reading stops at the first zero byte, so the
    // padding never reaches the name.
    for (int shift = 8 * static_cast<int>(kLongestName - 1); shift >= 0 && ((e.key >> shift) & 0xFF) != 0; shift -= 8) {
      name += static_cast<char>((e.key >> shift) & 0xFF);
    }
    all.emplace_back(std::move(name), e.at);
  }
  return all;
}

Point NamedPoints::At(std::string_view name) const {
  const auto p = Find(name);
  if (!p) Raise(ErrorNumber::SubscriptOutOfRange);
  return *p;
}

Point MemberElevation::Shown(Point p) const { return mirrored ? MirrorAcrossAxis(p, centre, angle) : p; }

namespace detail {

namespace {

// Slope 0 keeps the plate square to the axis (θ − π/2); slope 1 tilts it by atan(1) = π/4 more.
double PlateAngle(double theta, double slope) { return theta - kPi / 2 + (slope == 0 ? 0 : std::atan(1 / slope)); }

// A factor of 0 or less draws the true thickness; 12 with factor 3 draws 36.
double Magnified(int thickness, int factor) { return factor > 0 ? static_cast<double>(thickness) * factor : thickness; }

// D0/2 over the plate slope, the length a centred member gains at that end.
double CentringShift(double halfDepth, double slope) { return slope == 0 ? 0 : halfDepth / slope; }

}  // namespace

// Centring adds end 1's shift and takes off end 2's: with h1 = 400, end-1 slope 4 and end-2 slope
// 0, the length grows by 200 / 4 = 50. A gable column uses b1 instead of h1 for this and for D.
Frame::Frame(const MemberParameters& params, Point c, double viewWidth) : p(params), centre(c), theta(params.angle) {
  const bool gable = p.type == MemberType::GableColumn;
  phi1 = PlateAngle(theta, p.end1.slope);
  phi2 = PlateAngle(theta, p.end2.slope);
  length = p.length;
  if (p.centred) {
    const double half = (gable ? p.b1 : p.h1) / 2.0;
    length += CentringShift(half, p.end1.slope) - CentringShift(half, p.end2.slope);
  }
  depth = gable ? p.b1 : std::max(p.h1, p.h2);
  const int fe = p.plateMagnification;
  const int fw = p.flangeMagnification;
  t1 = Magnified(p.end1.thickness, fe);
  t2 = Magnified(p.end2.thickness, fe);
  tf1 = Magnified(p.tf1, fw);
  tf2 = Magnified(p.tf2, fw);
  tLeft = Magnified(p.left.thickness, fe);
  tRight = Magnified(p.right.thickness, fe);
  backing = Magnified(24, fe);
  markSize = 0.02 * viewWidth;
}

// The running total is rounded by `CInt` and held in 16 bits at every step, so any partial sum
// beyond that range fails, not just the final one.
double IntegerSum(std::initializer_list<int> terms) {
  std::int16_t sum = 0;
  for (int term : terms) sum = CInt(static_cast<double>(sum) + term);
  return sum;
}

EndView EndOne(const Frame& f, const NamedPoints& points, double beta) {
  return {.index = 1,
          .plate = f.p.end1,
          .drawnThickness = f.t1,
          .top = points.At("P1"),
          .bottom = points.At("Q1"),
          .phi = f.phi1,
          .outward = f.phi1 - kPi / 2,
          .inward = f.phi1 + kPi / 2,
          .alongTop = f.theta,
          .alongBottom = beta};
}

// End 2 faces the other way, so its outward and inward swap sides and both along directions turn
// by π compared with end 1.
EndView EndTwo(const Frame& f, const NamedPoints& points, double beta) {
  return {.index = 2,
          .plate = f.p.end2,
          .drawnThickness = f.t2,
          .top = points.At("P2"),
          .bottom = points.At("Q2"),
          .phi = f.phi2,
          .outward = f.phi2 + kPi / 2,
          .inward = f.phi2 - kPi / 2,
          .alongTop = f.theta + kPi,
          .alongBottom = beta + kPi};
}

// The reference line is flange 1's outer face P1–P2, or, for a centred member, a line parallel to
// the axis `halfDepth` inside P1. The mark is an X of two diagonals, each reaching `markSize` from
// M, with the dot at the tip at 45°.
void DrawWorkingPoint(const Frame& f, MemberElevation& out, int end, Point a, Point b, double halfDepth) {
  Point r1 = out.points.At("P1");
  Point r2 = out.points.At("P2");
  if (f.p.centred) {
    r1 = PolarPoint(r1, f.theta - kPi / 2, halfDepth);
    r2 = PolarPoint(r1, f.theta, 10);
  }
  Point m = LineIntersection(a, b, r1, r2);
  // End 1 moves against θ and end 2 along it, so both insets push M away from the member.
  m = end == 1 ? PolarPoint(m, f.theta + kPi, f.p.end1.inset) : PolarPoint(m, f.theta, f.p.end2.inset);
  out.points.Set(end == 1 ? "M1" : "M2", m);
  const double h = f.markSize;
  out.segments.push_back({PolarPoint(m, 0.75 * kPi, h), PolarPoint(m, -0.25 * kPi, h)});
  out.segments.push_back({PolarPoint(m, 1.25 * kPi, h), PolarPoint(m, 0.25 * kPi, h)});
  out.dots.push_back(PolarPoint(m, 0.25 * kPi, h));
}

namespace {

// The plate thickness measured along the member axis.
double AlongAxis(double thickness, double slope) {
  // A sloped plate is cut obliquely by the axis: 10 thick at slope 1 spans 10 / cos 45° ≈ 14.1
  // along it.
  return slope == 0 ? thickness : thickness / std::cos(std::atan(1 / slope));
}

}  // namespace

double BuildEndCorners(const Frame& f, MemberElevation& out, double depth1, double depth2) {
  const MemberParameters& p = f.p;
  const double theta = f.theta;
  const Point r = PolarPoint(f.centre, theta + kPi / 2, f.depth / 2);
  // P1 and P2 sit inside the plates' axial thickness and the insets, so the plates are drawn
  // outside the member length.
  const Point p1 = PolarPoint(r, theta + kPi, f.length / 2 - AlongAxis(f.t1, p.end1.slope) - p.end1.inset);
  const Point p2 = PolarPoint(r, theta, f.length / 2 - AlongAxis(f.t2, p.end2.slope) - p.end2.inset);
  const Point q1 = MeetAlong(p1, f.phi1, PolarPoint(p1, theta - kPi / 2, depth1), theta);
  const Point q2 = MeetAlong(p2, f.phi2, PolarPoint(p2, theta - kPi / 2, depth2), theta);
  for (auto [name, point] : {std::pair{"R", r}, {"P1", p1}, {"P2", p2}, {"Q1", q1}, {"Q2", q2}}) {
    out.points.Set(name, point);
  }
  out.segments.push_back({p1, p2, Colour::White});
  out.segments.push_back({q1, q2, Colour::White});
  if (p.end1.thickness == 0) out.segments.push_back({p1, q1, Colour::Green});
  if (p.end2.thickness == 0) out.segments.push_back({p2, q2, Colour::Green});
  return LineAngle(q1, q2);
}

void DrawEndWorkingPoints(const Frame& f, MemberElevation& out, const EndView& one, const EndView& two,
                          double halfDepth) {
  // Plate ends need Ekb and Ekc, which `DrawEndPlate` names, so it must run for both ends before
  // this.
  for (const EndView* end : {&one, &two}) {
    const bool plate = end->plate.thickness > 0;
    const Point a = plate ? out.points.At(end->Name('b')) : end->top;
    const Point b = plate ? out.points.At(end->Name('c')) : end->bottom;
    DrawWorkingPoint(f, out, end->index, a, b, halfDepth);
  }
}

void BuildBeam(const Frame& f, MemberElevation& out) {
  const MemberParameters& p = f.p;
  const double theta = f.theta;
  const double beta = BuildEndCorners(f, out, p.h1, p.h2);
  const Point p1 = out.points.At("P1");
  const Point p2 = out.points.At("P2");
  const Point q1 = out.points.At("Q1");

  // U lies on flange 1's inner face parallel to θ, V on flange 2's inner face parallel to β, each
  // cut off by the two plate lines.
  const Point inner1 = PolarPoint(p1, theta - kPi / 2, f.tf1);
  const Point u1 = MeetAlong(p1, f.phi1, inner1, theta);
  const Point u2 = MeetAlong(p2, f.phi2, inner1, theta);
  const Point inner2 = PolarPoint(q1, beta + kPi / 2, f.tf2);
  const Point v1 = MeetAlong(p1, f.phi1, inner2, beta);
  const Point v2 = MeetAlong(p2, f.phi2, inner2, beta);
  for (auto [name, point] : {std::pair{"U1", u1}, {"U2", u2}, {"V1", v1}, {"V2", v2}}) {
    out.points.Set(name, point);
  }
  out.segments.push_back({u1, u2, Colour::Green});
  out.segments.push_back({v1, v2, Colour::Green});

  const EndView one = EndOne(f, out.points, beta);
  const EndView two = EndTwo(f, out.points, beta);
  DrawEndPlate(one, out, Colour::Magenta);
  DrawEndPlate(two, out, Colour::Yellow);
  DrawEndRibs(one, out, Colour::Cyan);
  DrawEndRibs(two, out, Colour::Cyan);
  DrawEndWorkingPoints(f, out, one, two, p.h1 / 2.0);
}

}  // namespace detail

MemberElevation BuildElevation(const MemberParameters& p, Point centre, double viewWidth) {
  const detail::Frame frame(p, centre, viewWidth);
  MemberElevation out;
  // Room for the most any member type draws and names, so that building it grows nothing.
  out.segments.reserve(192);
  // Dots hold one working-point dot per end that is drawn.
  out.dots.reserve(8);
  out.points.Reserve(64);
  out.angle = frame.theta;
  out.centre = centre;
  out.points.Set("C", centre);
  switch (p.type) {
    case MemberType::Beam: detail::BuildBeam(frame, out); break;
    case MemberType::GableColumn: detail::BuildGableColumn(frame, out); break;
    case MemberType::Column:
    case MemberType::ColumnBeam: detail::BuildColumn(frame, out); break;
  }
  // Points stay unmirrored so later lookups match the construction; `Shown` maps them when needed.
  if (out.mirrored) {
    for (Segment& s : out.segments) {
      s.a = out.Shown(s.a);
      s.b = out.Shown(s.b);
    }
    for (Point& d : out.dots) d = out.Shown(d);
  }
  return out;
}

}  // namespace bexel::member
