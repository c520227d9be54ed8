#pragma once
// What the loader draws for a placed member, worked out before anything is drawn: the lines of
// the full-size elevation (no display magnification) on their layers, the section label, the
// marks at the member's start and end, and the dimensions a detailer expects (the overall
// length along the member and the section height at each end).
#include <span>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "loader/member_order.h"
#include "loader/member_placement.h"
#include "loader/sheet.h"

namespace bexel::loader {

// The member's sheet: its lines, its texts (the section label first, when there is one, turned
// like the preview turns it and never upside down; then the slope mark's and the detail
// drawing's texts, level), marks at the start and end (none for a gable column) and the
// dimensions.
struct MemberSheet : Sheet {
  Point start, end;                 // the working points of end 1 and end 2
  bool labelled = false;            // texts.front() is the section label
  member::MemberParameters params;  // as drawn: placed length and angle, full size

  const SheetText* Label() const { return labelled ? &texts.front() : nullptr; }
  // The texts after the label: the slope mark's and the detail drawing's.
  std::span<const SheetText> Notes() const { return std::span<const SheetText>(texts).subspan(labelled ? 1 : 0); }
};

// `dimensionGap`: how far the dimension lines stand off the member (drawing units).
MemberSheet LayOutMember(const MemberOrder& order, const MemberPlacement& placement, double dimensionGap);

}  // namespace bexel::loader
