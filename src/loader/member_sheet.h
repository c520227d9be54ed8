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

// How the label stands at its anchor. Texts are drawn level (the host cannot turn them), so a
// label beside a steep member starts (or ends) at its anchor instead of being centred on it,
// and never runs across the member.
enum class LabelSide { Centred, StartsAt, EndsAt };

struct SheetText {
  std::string text;
  Point at;  // the anchor, at mid-height of the text
  double height = 0;
  LabelSide side = LabelSide::Centred;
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
  Point start, end;             // the working points of end 1 and end 2
  preview::MemberParameters params;  // as drawn: placed length and angle, full size
};

// `dimensionGap`: how far the dimension lines stand off the member (drawing units).
MemberSheet LayOutMember(const MemberOrder& order, const MemberPlacement& placement, double dimensionGap);

}  // namespace bexel::loader
