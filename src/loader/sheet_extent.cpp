/*
 * Measures the room sheet items take. DrawnExtent grows an axis-aligned box point by point.
 * TextCorners and DimensionBand give turned quadrilaterals, which QuadsOverlap tests by separating
 * axes. ExtentOf folds a member sheet's lines, texts and dimensions into one box, with texts sized
 * by TextWidth and their height, and dimensions widened by kDimensionTextRoom.
 */
#include "loader/sheet_extent.h"

#include <algorithm>
#include <cmath>

#include "loader/member_detail.h"

namespace bexel::loader {
namespace {

// A dimension's text stands above its line; 3.5 mm on paper at 1:100.
constexpr double kDimensionTextRoom = 350;

}  // namespace

void DrawnExtent::Add(Point p) {
  // The first point sets all four edges; after that the box only grows.
  if (empty) {
    left = right = p.x;
    bottom = top = p.y;
    empty = false;
    return;
  }
  left = std::min(left, p.x);
  right = std::max(right, p.x);
  bottom = std::min(bottom, p.y);
  top = std::max(top, p.y);
}

void DrawnExtent::Add(const DrawnExtent& other) {
  if (other.empty) return;
  Add(Point{other.left, other.bottom});
  Add(Point{other.right, other.top});
}

bool DrawnExtent::Overlaps(const DrawnExtent& other) const {
  if (empty || other.empty) return false;
  // The comparisons are strict, so boxes that only share an edge, such as x 0..10 and x 10..20, do
  // not overlap.
  return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
}

std::array<Point, 4> TextCorners(const SheetText& text) {
  const double w = TextWidth(text.text, text.height) / 2;
  const double h = text.height / 2;
  const double c = std::cos(text.rotation);
  const double s = std::sin(text.rotation);
  // Each local offset (x, y) from the anchor is turned by the rotation; at 90 degrees the corner
  // (w, -h) lands at the anchor plus (h, w).
  const auto corner = [&](double x, double y) { return Point{text.at.x + c * x - s * y, text.at.y + s * x + c * y}; };
  return {corner(-w, -h), corner(w, -h), corner(w, h), corner(-w, h)};
}

DrawnExtent ExtentOfText(const SheetText& text) {
  DrawnExtent extent;
  for (Point p : TextCorners(text)) extent.Add(p);
  return extent;
}

std::array<Point, 4> DimensionBand(const SheetDimension& d) {
  const Point along =
      d.aligned ? Point{d.ext2.x - d.ext1.x, d.ext2.y - d.ext1.y} : Point{std::cos(d.rotation), std::sin(d.rotation)};
  const double norm = std::hypot(along.x, along.y);
  // A zero-length aligned dimension falls back to the x axis.
  const Point u = norm == 0 ? Point{1, 0} : Point{along.x / norm, along.y / norm};
  const Point n{-u.y * kDimensionTextRoom, u.x * kDimensionTextRoom};
  const auto onLine = [&](Point e) {
    // Projects an extension origin onto the dimension line through d.line along u. For example,
    // rotation 0 with ext1 (0,0), ext2 (1000,0) and line (500,-800) gives a = (0,-800) and b =
    // (1000,-800), so the band runs from y -1150 to y -450.
    const double t = (e.x - d.line.x) * u.x + (e.y - d.line.y) * u.y;
    return Point{d.line.x + t * u.x, d.line.y + t * u.y};
  };
  const Point a = onLine(d.ext1);
  const Point b = onLine(d.ext2);
  return {Point{a.x - n.x, a.y - n.y}, Point{b.x - n.x, b.y - n.y}, Point{b.x + n.x, b.y + n.y},
          Point{a.x + n.x, a.y + n.y}};
}

namespace {

// Separating axes: an edge normal of either quadrilateral along which their shadows do not
// overlap (touching counts as apart).
bool Separated(const std::array<Point, 4>& edges, const std::array<Point, 4>& a, const std::array<Point, 4>& b) {
  for (std::size_t i = 0; i < 4; ++i) {
    const Point p = edges[i];
    const Point q = edges[(i + 1) % 4];
    const Point axis{p.y - q.y, q.x - p.x};
    const auto shadow = [&](const std::array<Point, 4>& quad) {
      double lo = 1e300, hi = -1e300;
      for (Point c : quad) {
        const double v = c.x * axis.x + c.y * axis.y;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
      return std::pair{lo, hi};
    };
    const auto [aLo, aHi] = shadow(a);
    const auto [bLo, bHi] = shadow(b);
    // The slack grows with the projected values, so shadows that only touch, up to rounding, count
    // as apart.
    const double slack = 1e-9 * (std::fabs(aHi) + std::fabs(bHi) + 1);
    if (aHi <= bLo + slack || bHi <= aLo + slack) return true;
  }
  return false;
}

}  // namespace

bool QuadsOverlap(const std::array<Point, 4>& a, const std::array<Point, 4>& b) {
  // For convex quadrilaterals, testing the edge normals of both is enough: if none of them
  // separates the two shapes, they overlap.
  return !Separated(a, a, b) && !Separated(b, a, b);
}

DrawnExtent ExtentOf(const MemberSheet& sheet) {
  DrawnExtent extent;
  for (const SheetLine& line : sheet.lines) {
    extent.Add(line.a);
    extent.Add(line.b);
  }
  for (const SheetText& text : sheet.texts) extent.Add(ExtentOfText(text));
  for (const SheetDimension& d : sheet.dimensions) extent.Add(ExtentOfDimension(d));
  return extent;
}

DrawnExtent ExtentOfDimension(const SheetDimension& d) {
  const Point along =
      d.aligned ? Point{d.ext2.x - d.ext1.x, d.ext2.y - d.ext1.y} : Point{std::cos(d.rotation), std::sin(d.rotation)};
  const double norm = std::hypot(along.x, along.y);
  DrawnExtent extent;
  extent.Add(d.ext1);
  extent.Add(d.ext2);
  // With no direction, only the extension origins count.
  if (norm == 0) return extent;
  const Point u{along.x / norm, along.y / norm};
  for (Point e : {d.ext1, d.ext2}) {
    const double t = (e.x - d.line.x) * u.x + (e.y - d.line.y) * u.y;
    const Point end{d.line.x + t * u.x, d.line.y + t * u.y};
    // A square reaching kDimensionTextRoom each way around each end of the dimension line holds
    // the band's corners whatever the dimension's angle.
    extent.Add(Point{end.x - kDimensionTextRoom, end.y - kDimensionTextRoom});
    extent.Add(Point{end.x + kDimensionTextRoom, end.y + kDimensionTextRoom});
  }
  return extent;
}

}  // namespace bexel::loader
