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
  return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
}

DrawnExtent ExtentOfText(const SheetText& text) {
  const double halfWidth = TextWidth(text.text, text.height) / 2;
  const double halfHeight = text.height / 2;
  const double c = std::cos(text.rotation);
  const double s = std::sin(text.rotation);
  DrawnExtent extent;
  for (double x : {-halfWidth, halfWidth}) {
    for (double y : {-halfHeight, halfHeight}) extent.Add(Point{text.at.x + c * x - s * y, text.at.y + s * x + c * y});
  }
  return extent;
}

DrawnExtent ExtentOf(const MemberSheet& sheet) {
  DrawnExtent extent;
  for (const SheetLine& line : sheet.lines) {
    extent.Add(line.a);
    extent.Add(line.b);
  }
  if (sheet.label) extent.Add(ExtentOfText(*sheet.label));
  for (const SheetText& note : sheet.notes) extent.Add(ExtentOfText(note));
  for (const SheetDimension& d : sheet.dimensions) extent.Add(ExtentOfDimension(d));
  return extent;
}

DrawnExtent ExtentOfDimension(const SheetDimension& d) {
  const Point along = d.aligned ? Point{d.ext2.x - d.ext1.x, d.ext2.y - d.ext1.y}
                                : Point{std::cos(d.rotation), std::sin(d.rotation)};
  const double norm = std::hypot(along.x, along.y);
  DrawnExtent extent;
  extent.Add(d.ext1);
  extent.Add(d.ext2);
  if (norm == 0) return extent;
  const Point u{along.x / norm, along.y / norm};
  for (Point e : {d.ext1, d.ext2}) {
    const double t = (e.x - d.line.x) * u.x + (e.y - d.line.y) * u.y;
    const Point end{d.line.x + t * u.x, d.line.y + t * u.y};
    extent.Add(Point{end.x - kDimensionTextRoom, end.y - kDimensionTextRoom});
    extent.Add(Point{end.x + kDimensionTextRoom, end.y + kDimensionTextRoom});
  }
  return extent;
}

}  // namespace bexel::loader
