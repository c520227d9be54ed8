#pragma once
// Where the preview draws its two texts, the section label and the slope mark. Their outlines
// come centred on (0, 0); a placement (preview/text_outline.h) scales, rotates and moves them.
#include <optional>
#include <vector>

#include "common/geometry.h"
#include "member/geometry/elevation.h"
#include "member/geometry/member_parameters.h"
#include "preview/text_outline.h"

namespace bexel::member {

struct SectionLabelInputs {
  bool annotationEnabled = true;  // the section annotation box is available
  bool annotationChecked = true;  // ... and checked
  int annotationHeight = 350;     // its text height
  int detailTextHeight = 100;     // the detail drawing's text height
};

// The section label's placement, or nothing when the annotation is switched off. Annotated, it
// stands below the member, clear of the end plates; with the annotation box unavailable it sits
// inside the member at a size following the detail text height. A member at three quarter
// turns is labelled as at a quarter turn, so that the label never reads upside down.
std::optional<preview::OutlinePlacement> PlaceSectionLabel(const MemberParameters& p, const MemberElevation& elevation,
                                                           const SectionLabelInputs& inputs);

// The 1-in-10 slope triangle above end 1 (horizontal in the picture whatever the slope), with
// its "1" on the side of the vertical leg and the slope number above.
struct SlopeMark {
  std::vector<Segment> lines;        // white
  preview::OutlinePlacement one;     // the text "1"
  preview::OutlinePlacement number;  // the text of |slope|
};

// `endOneTop` is P1. The triangle's vertical leg is at the start for a positive slope and at
// the far end otherwise. With the detail drawing on, the mark follows its text height.
SlopeMark PlaceSlopeMark(Point endOneTop, int slope, bool detail, int detailTextHeight);

}  // namespace bexel::member
