// The column types: a column (type 1) whose top carries the connection plates of one or two
// rafters, and a column-type beam (type 2) with a bottom connection at end 2. End 2 is cut
// back by the connection's extension; its plate values are those of the cap plate.
#include <cmath>

#include "common/geometry.h"
#include "member/geometry/elevation_parts.h"
#include "member/geometry/plane_helpers.h"

namespace bexel::member::detail {

namespace {

// The connection the one-connection construction uses, always built on the flange-2 side.
struct ActiveConnection {
  const Connection& values;
  double drawnThickness;
};

ActiveConnection Active(const Frame& f) {
  const MemberParameters& p = f.p;
  if (LeftConnected(p) && !RightConnected(p)) return {p.left, f.tLeft};
  return {p.right, f.tRight};
}

// Smallest difference of two directions, so that directions on both sides of 0 compare equal.
double AngleBetween(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 2 * kPi);
  return d > kPi ? 2 * kPi - d : d;
}

void Put(MemberElevation& out, std::initializer_list<std::pair<const char*, Point>> named) {
  for (const auto& [name, point] : named) out.points.Set(name, point);
}

void Draw(MemberElevation& out, Colour colour, std::initializer_list<Point> path) {
  const Point* previous = nullptr;
  for (const Point& p : path) {
    if (previous) out.segments.push_back({*previous, p, colour});
    previous = &p;
  }
}

// R, P1, P2, Q1, Q2 of the column types: the member with its connection extension e is
// centred; P1 sits inside the end-1 plate's drawn thickness (no slope correction).
void BuildColumnCorners(const Frame& f, MemberElevation& out, double e) {
  const MemberParameters& p = f.p;
  const double theta = f.theta;
  const Point r = PolarPoint(f.centre, theta + kPi / 2, f.depth / 2);
  const Point p1 = PolarPoint(r, theta + kPi, (f.length + e) / 2 - f.t1 - p.end1.inset);
  const Point p2 = PolarPoint(r, theta, (f.length + e) / 2 - e - p.end2.inset);
  const Point q1 = MeetAlong(p1, f.phi1, PolarPoint(p1, theta - kPi / 2, p.h1), theta);
  const Point q2 = MeetAlong(p2, f.phi2, PolarPoint(p2, theta - kPi / 2, p.h2), theta);
  Put(out, {{"R", r}, {"P1", p1}, {"P2", p2}, {"Q1", q1}, {"Q2", q2}});
}

// The connection plate on the flange-2 side from F along the axis: F1..F4.
void BuildRightPlate(const Frame& f, MemberElevation& out, Point plateF, double e, double t, double length) {
  const double theta = f.theta;
  const Point f1 = PolarPoint(plateF, theta, e);
  const Point f2 = PolarPoint(f1, theta - kPi / 2, t);
  const Point f3 = PolarPoint(f2, theta + kPi, length);
  const Point f4 = PolarPoint(f3, theta + kPi / 2, t);
  Put(out, {{"F", plateF}, {"F1", f1}, {"F2", f2}, {"F3", f3}, {"F4", f4}});
  Draw(out, Colour::Yellow, {f1, f2, f3, f4, f1});
}

// Flange 2 from Q1 to the connection plate, touching its lower inner corner F4 with its inner
// face. Returns the direction of its outer face.
double BuildFlangeTwo(const Frame& f, MemberElevation& out) {
  const Point q1 = out.points.At("Q1");
  const Point f3 = out.points.At("F3");
  const Point f4 = out.points.At("F4");
  const double d = Distance(q1, f4);
  const double alpha = f.tf2 >= d ? 0 : std::asin(f.tf2 / d);
  const double gamma = LineAngle(q1, f4) - alpha;
  const Point s2 = LineIntersection(q1, PolarPoint(q1, gamma, 10), f3, f4);
  const Point s1 = MeetAlong(f4, gamma, out.points.At("P1"), f.phi1);
  Put(out, {{"S1", s1}, {"S2", s2}});
  out.segments.push_back({q1, s2, Colour::White});
  out.segments.push_back({s1, f4, Colour::Green});
  if (AngleBetween(LineAngle(f3, s2), LineAngle(f3, f4)) > 0.5) {
    out.segments.push_back({f3, s2, Colour::White});
  }
  return gamma;
}

// A 24 × 50 bar behind a hung-down plate, 40 along the axis from the plate's lower outer
// corner, on the side `outward`.
void DrawBackingBar(const Frame& f, MemberElevation& out, const char* name, Point corner, double outward,
                    Colour colour) {
  const Point j = PolarPoint(corner, f.theta, 40);
  const Point j1 = PolarPoint(j, outward, f.backing);
  Draw(out, colour, {j, j1, PolarPoint(j1, f.theta, 50), PolarPoint(j, f.theta, 50)});
  out.points.Set(name, j);
}

// The rib on a connection plate's extension beyond the member end. `top` is the plate's top
// inner corner, `across` the direction from it over the member, `corner` where the plate's
// inner face meets the cap plate's top face (the line cap1–cap2), `capInward` the direction
// from there along the cap plate. `t` is the plate's true thickness.
struct ConnectionRib {
  Point top;
  double across;
  Point corner;
  double capInward;
  Point cap1, cap2;
};

void DrawConnectionRib(const Frame& f, MemberElevation& out, const ConnectionRib& rib, int e, int t) {
  const RibPattern pattern = f.p.end2.ribs;
  if (e <= 0 || pattern == RibPattern::None) return;
  const auto onCap = [&](Point from) {
    return LineIntersection(from, PolarPoint(from, f.theta, 10), rib.cap1, rib.cap2);
  };
  switch (pattern) {
    case RibPattern::One: Draw(out, Colour::Cyan, {rib.top, PolarPoint(rib.corner, rib.capInward, e)}); break;
    case RibPattern::Two: {
      const Point g = PolarPoint(rib.top, rib.across, 100);
      Draw(out, Colour::Cyan, {rib.top, g, onCap(g)});
      break;
    }
    case RibPattern::Three: {
      const Point g = PolarPoint(rib.top, rib.across, 80);
      const Point g3 = PolarPoint(PolarPoint(g, rib.across, 2.0 * t), f.theta + kPi, t);
      Draw(out, Colour::Cyan, {rib.top, g, g3, onCap(g3)});
      break;
    }
    case RibPattern::None: break;
  }
}

void DrawCornerMark(const Frame& f, MemberElevation& out, Point corner, double capInward) {
  Draw(out, Colour::Cyan, {PolarPoint(corner, f.theta, 20), PolarPoint(corner, capInward, 20)});
}

// Both connections: the left plate replaces flange 1, the right one flange 2.
double BuildBoth(const Frame& f, MemberElevation& out) {
  const MemberParameters& p = f.p;
  const double theta = f.theta;
  const Connection& left = p.left;
  const Connection& right = p.right;
  const Point p1 = out.points.At("P1");
  const Point p2 = out.points.At("P2");

  const Point a = PolarPoint(p2, theta - kPi / 2, f.tf1);
  const Point b = PolarPoint(a, theta, left.extension);
  const Point c = PolarPoint(b, theta + kPi / 2, f.tLeft);
  const Point d = PolarPoint(c, theta + kPi, IntegerSum({left.beamHeight, 2 * left.extension, left.HangDown()}));
  const Point e = PolarPoint(d, theta - kPi / 2, f.tLeft);
  Put(out, {{"A", a}, {"B", b}, {"C'", c}, {"D'", d}, {"E'", e}});
  Draw(out, Colour::Magenta, {b, c, d, e, b});

  const Point flangeEnd = PolarPoint(e, theta + kPi / 2, f.tf1);
  const Point w1 = MeetAlong(e, theta, p1, f.phi1);
  out.segments.push_back({flangeEnd, p1, Colour::White});
  out.segments.push_back({e, w1, Colour::Green});
  if (f.tf1 > f.tLeft) out.segments.push_back({flangeEnd, d, Colour::White});
  if (left.HangDown() > 0) DrawBackingBar(f, out, "J", d, theta + kPi / 2, Colour::Magenta);

  const Point plateF = MeetAlong(a, f.phi2, PolarPoint(a, theta - kPi / 2, p.h2 - f.tf1 - f.tf2), theta);
  BuildRightPlate(f, out, plateF, right.extension, f.tRight,
                  IntegerSum({right.extension, right.beamHeight, right.extension, right.HangDown()}));
  const double gamma = BuildFlangeTwo(f, out);
  const Point f1 = out.points.At("F1");
  const Point f3 = out.points.At("F3");
  const Point f4 = out.points.At("F4");
  if (right.HangDown() > 0) DrawBackingBar(f, out, "J'", f3, theta - kPi / 2, Colour::Yellow);

  const Point low = PolarPoint(a, f.phi2 - kPi / 2, f.t2);
  const Point w3 = MeetAlong(low, f.phi2, a, theta);
  const Point w4 = LineIntersection(low, PolarPoint(low, f.phi2, 10), f1, f4);
  const Point w2 = LineIntersection(a, PolarPoint(a, theta, 10), f3, f4);
  Put(out, {{"W1", w1}, {"W2", w2}, {"W3", w3}, {"W4", w4}});
  Draw(out, Colour::Cyan, {a, plateF});
  Draw(out, Colour::Cyan, {w3, w4});

  const Point n1 = PolarPoint(e, theta, IntegerSum({left.HangDown(), left.extension}));
  const Point n2 = PolarPoint(f4, theta, IntegerSum({right.extension, right.HangDown()}));
  const Point n1s = PolarPoint(n1, theta, f.t2);
  const Point n2s = PolarPoint(n2, theta, f.t2);
  Put(out, {{"N1", n1}, {"N2", n2}, {"N1'", n1s}, {"N2'", n2s}});
  Draw(out, Colour::Cyan, {n1, n2});
  Draw(out, Colour::Cyan, {n1s, n2s});

  DrawConnectionRib(f, out, {b, theta - kPi / 2, a, f.phi2, a, plateF}, left.extension, left.thickness);
  DrawConnectionRib(f, out, {f1, theta + kPi / 2, plateF, f.phi2 + kPi, a, plateF}, right.extension, right.thickness);
  if (p.end1.ribs != RibPattern::None && left.extension >= 70) DrawCornerMark(f, out, a, f.phi2);
  if (p.end2.ribs != RibPattern::None && right.extension >= 70) {
    DrawCornerMark(f, out, plateF, f.phi2 + kPi);
  }
  return gamma;
}

// The points a one-connection column type ends with.
struct OneConnectionEnd {
  Point a;               // on flange 1's inner face below P2
  Point y1, y2;          // the stiffener under the cap plate (W4 is Y2)
  Point n1, n2;          // the web stiffener at the connected beam's lower flange ...
  Point n1s, n2s;        // ... and its second face
  Point w1, w3;          // the working line
  Point f1, f4, plateF;  // the connection plate
};

// Its web stiffener in cyan, flange P1–P2 in white, the working line W1–W3 in green, the names
// of its points, and, with `rib`, the connection plate's rib and corner mark.
void FinishOneConnection(const Frame& f, MemberElevation& out, const OneConnectionEnd& e, const Connection& c,
                         bool rib) {
  const double theta = f.theta;
  const Point p1 = out.points.At("P1");
  const Point p2 = out.points.At("P2");
  Draw(out, Colour::Cyan, {e.n2, e.n1});
  Draw(out, Colour::Cyan, {e.n2s, e.n1s});
  out.segments.push_back({p1, p2, Colour::White});
  out.segments.push_back({e.w1, e.w3, Colour::Green});

  const Point w2 = MeetAlong(e.f4, theta + kPi / 2, e.a, theta);
  Put(out, {{"A", e.a},
            {"Y1", e.y1},
            {"Y2", e.y2},
            {"N1", e.n1},
            {"N2", e.n2},
            {"N1'", e.n1s},
            {"N2'", e.n2s},
            {"W1", e.w1},
            {"W2", w2},
            {"W3", e.w3},
            {"W4", e.y2}});
  if (!rib) return;
  DrawConnectionRib(f, out, {e.f1, theta + kPi / 2, e.plateF, f.phi2 + kPi, p2, e.plateF}, c.extension, c.thickness);
  if (f.p.end2.ribs != RibPattern::None && c.extension >= 70) DrawCornerMark(f, out, e.plateF, f.phi2 + kPi);
}

// F of the one-connection types: where the end-2 plate line meets flange 2's inner face.
Point InnerCornerTwo(const Frame& f, Point p2) {
  return MeetAlong(p2, f.phi2, PolarPoint(p2, f.theta - kPi / 2, f.p.h2 - f.tf2), f.theta);
}

// A column with one connection, built on the flange-2 side.
double BuildSingleColumn(const Frame& f, MemberElevation& out) {
  const double theta = f.theta;
  const ActiveConnection active = Active(f);
  const Connection& c = active.values;
  const Point p1 = out.points.At("P1");
  const Point p2 = out.points.At("P2");

  const Point plateF = InnerCornerTwo(f, p2);
  BuildRightPlate(f, out, plateF, c.extension, active.drawnThickness,
                  IntegerSum({c.extension, c.beamHeight, c.extension, c.HangDown()}));
  const Point f1 = out.points.At("F1");
  const Point f3 = out.points.At("F3");
  const Point f4 = out.points.At("F4");
  // On flange 2's inner face, the connected beam's height below the end-2 plate line.
  const Point n2 = PolarPoint(plateF, theta + kPi, c.beamHeight / std::fabs(std::sin(theta - f.phi2)));
  const double gamma = BuildFlangeTwo(f, out);
  if (c.HangDown() > 0) DrawBackingBar(f, out, "J", f3, theta - kPi / 2, Colour::Yellow);

  const Point a = PolarPoint(p2, theta - kPi / 2, f.tf1);
  const Point w1 = MeetAlong(a, theta, p1, f.phi1);
  const Point low = PolarPoint(p2, f.phi2 - kPi / 2, f.t2);
  const Point lowEnd = PolarPoint(low, f.phi2, 10);
  const Point y1 = LineIntersection(low, lowEnd, p1, p2);
  const Point y2 = LineIntersection(low, lowEnd, f1, f4);
  const Point w3 = MeetAlong(low, f.phi2, a, theta);
  Draw(out, Colour::Cyan, {p2, plateF});
  Draw(out, Colour::Cyan, {y1, y2});

  const Point n1 = MeetAlong(n2, theta + kPi / 2, a, theta);
  const Point n1s = PolarPoint(n1, theta, f.t2);
  const Point n2s = PolarPoint(n2, theta, f.t2);
  FinishOneConnection(f, out, {a, y1, y2, n1, n2, n1s, n2s, w1, w3, f1, f4, plateF}, c, true);
  return gamma;
}

// The point of the line a–b with the picture x of `at`.
Point AtSameX(Point at, Point a, Point b) { return LineIntersection(at, {at.x, at.y + 10}, a, b); }

// A column-type beam: its bottom connection plate, cap plate and stiffener follow the
// picture's axes, since the member below it stands upright.
double BuildColumnBeam(const Frame& f, MemberElevation& out) {
  const MemberParameters& p = f.p;
  const double theta = f.theta;
  const Connection& c = p.right;
  const double e = c.extension;
  const double t = f.tRight;
  const bool capped = p.end2.thickness > 0;
  const Point p1 = out.points.At("P1");
  const Point p2 = out.points.At("P2");

  const Point plateF = InnerCornerTwo(f, p2);
  const Point f1 = capped ? Point{plateF.x + e, plateF.y} : plateF;
  const Point f2{f1.x, f1.y - t};
  const Point f3{f2.x - IntegerSum({c.extension, c.beamHeight, capped ? c.extension : 0}), f2.y};
  const Point f4{f3.x, f3.y + t};
  const Point n2{f4.x + e, f4.y};
  Put(out, {{"F", plateF}, {"F1", f1}, {"F2", f2}, {"F3", f3}, {"F4", f4}});
  Draw(out, Colour::Yellow, {f1, f2, f3, f4, f1});
  const double gamma = BuildFlangeTwo(f, out);

  const Point a = PolarPoint(p2, theta - kPi / 2, f.tf1);
  const Point innerEnd = PolarPoint(a, theta, 10);
  const Point w1 = MeetAlong(a, theta, p1, f.phi1);
  Draw(out, Colour::Cyan, {p2, plateF});
  Point y1 = p2;
  Point y2 = plateF;
  if (capped) {
    y2 = {plateF.x - f.t2, plateF.y};
    y1 = AtSameX(y2, p1, p2);
    Draw(out, Colour::Cyan, {y2, y1});
  }
  const Point w3 = LineIntersection(y1, y2, a, innerEnd);

  const Point n1 = AtSameX(n2, a, innerEnd);
  const Point n2s{n2.x + f.t2, n2.y};
  const Point n1s = AtSameX(n2s, a, innerEnd);
  FinishOneConnection(f, out, {a, y1, y2, n1, n2, n1s, n2s, w1, w3, f1, f4, plateF}, c, capped);
  return gamma;
}

}  // namespace

void BuildColumn(const Frame& f, MemberElevation& out) {
  const MemberParameters& p = f.p;
  const bool column = p.type == MemberType::Column;
  const bool both = LeftConnected(p) && RightConnected(p);
  out.mirrored = LeftConnected(p) && !RightConnected(p);
  BuildColumnCorners(f, out, LeftConnected(p) ? p.left.extension : p.right.extension);
  const double gamma = both ? BuildBoth(f, out) : column ? BuildSingleColumn(f, out) : BuildColumnBeam(f, out);

  const EndView one = EndOne(f, out.points, gamma);
  if (p.end1.thickness == 0) out.segments.push_back({one.top, one.bottom, Colour::Green});
  DrawEndPlate(one, out, Colour::Magenta);
  DrawEndRibs(one, out, Colour::Green);
  const bool plate = p.end1.thickness > 0;
  const double halfDepth = p.h1 / 2.0;
  DrawWorkingPoint(f, out, 1, plate ? out.points.At("E1b") : one.top, plate ? out.points.At("E1c") : one.bottom,
                   halfDepth);
  DrawWorkingPoint(f, out, 2, out.points.At("P2"), out.points.At("Q2"), halfDepth);
}

}  // namespace bexel::member::detail
