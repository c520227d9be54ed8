#pragma once
// What the loader draws for a placed member, worked out before anything is drawn: the lines of
// the full-size elevation (no display magnification) on their layers, the section label, the
// marks at the member's start and end, and the dimensions a detailer expects (the overall
// length along the member and the section height at each end).
#include <optional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "loader/member_order.h"
#include "loader/member_placement.h"

namespace bexel::loader {

struct SheetLine {
  Point a, b;
  std::string layer;
  int colour = 256;
};

// The section label, centred on its anchor and turned like the preview turns it.
struct SheetText {
  std::string text;
  Point at;  // the anchor: the middle of the text
  double height = 0;
  double rotation = 0;  // radians; never reads upside down
};

struct SheetDimension {
  bool aligned = false;  // aligned (kauqmdh), else rotated (k1gjdfh)
  Point ext1, ext2;      // extension-line origins
  Point line;            // a point of the dimension line
  double rotation = 0;   // rotated dimensions
};

struct MemberSheet {
  std::vector<SheetLine> lines;
  std::optional<SheetText> label;
  std::vector<Point> endMarks;  // start and end of the member; none for a gable column
  std::vector<SheetDimension> dimensions;
  std::vector<SheetText> notes;  // the slope mark's and the detail drawing's texts (middle aligned, level)
  Point start, end;             // the working points of end 1 and end 2
  preview::MemberParameters params;  // as drawn: placed length and angle, full size
};

// `dimensionGap`: how far the dimension lines stand off the member (drawing units).
MemberSheet LayOutMember(const MemberOrder& order, const MemberPlacement& placement, double dimensionGap);

}  // namespace bexel::loader
