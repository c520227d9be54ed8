#pragma once
// How much room what a sheet draws takes, along the drawing's axes: the lines, the texts (at
// their estimated width) and the dimensions (their extension-line origins and dimension line,
// widened by the height of a dimension's text).
#include <array>

#include "common/geometry.h"
#include "loader/member_sheet.h"

namespace bexel::loader {

struct DrawnExtent {
  double left = 0, bottom = 0, right = 0, top = 0;
  bool Overlaps(const DrawnExtent& other) const;
  void Add(Point p);
  void Add(const DrawnExtent& other);
  bool empty = true;
};

// The four corners of a text, middle aligned and turned about its anchor.
std::array<Point, 4> TextCorners(const SheetText& text);
DrawnExtent ExtentOfText(const SheetText& text);

// The band a dimension's line and text take: its line between the extension lines, widened
// on both sides by the room of its text; as four corners.
std::array<Point, 4> DimensionBand(const SheetDimension& d);

// Whether two convex quadrilaterals share more than an edge.
bool QuadsOverlap(const std::array<Point, 4>& a, const std::array<Point, 4>& b);

// A dimension: its extension-line origins and its dimension line between them, with room for
// its text on either side.
DrawnExtent ExtentOfDimension(const SheetDimension& d);

DrawnExtent ExtentOf(const MemberSheet& sheet);

}  // namespace bexel::loader
