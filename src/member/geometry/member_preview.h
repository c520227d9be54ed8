#pragma once
// The member preview's drawing, once the inputs have passed their checks and the picture has
// been cleared: the fitted view, the elevation in its colours, the weights, the section label
// and the slope mark.
#include <optional>
#include <string>

#include "forms/picture_box.h"
#include "member/geometry/elevation.h"
#include "member/geometry/label_placement.h"
#include "member/geometry/member_parameters.h"
#include "member/geometry/weights.h"
#include "preview/outline_cache.h"
#include "preview/view_state.h"

namespace bexel::member {

struct PreviewLabelOptions {
  // The section label: chkZiGaoJM enabled and checked, txtZiGaoJM, txtXTZiGao.
  SectionLabelInputs section;
  // The slope mark: chkDimPoDu enabled and checked.
  bool slopeMarkEnabled = false;
  bool slopeMarkChecked = false;
  bool detail = false;  // chkXTu checked: the mark follows the detail text height
  int slope = 0;        // cboAngle as an integer: 1 in `slope`, its sign picks the side
};

struct PreviewInputs {
  // The member as the checked inputs give it. Its length is txtDingChang's value, or 3000 when
  // chkDingChang is unchecked (the preview then shows a member of that length).
  MemberParameters member;
  std::string specText;   // txtGuiGe: the text of the section label
  std::string countText;  // txtGJNum: the number of members, for the total weight
  PreviewLabelOptions labels;
};

struct PreviewOutcome {
  bool labelsDrawn = false;             // false: a text outline could not be made and is left out
  std::optional<WeightLabels> weights;  // the three weight texts, unless the redraw is view-only
  NamedPoints points;                   // the elevation's construction points, in picture units
};

// Sets the picture's coordinate system ((0, N) top left, (N, 0) bottom right, N the fitted view
// size at the view's scale), draws the member about the panned centre, works out the weights
// unless view.ViewOnlyRedraw, and draws the section label and the slope mark from `outlines`,
// making missing or changed outlines through `source`; a text whose outline fails is left out.
PreviewOutcome DrawMemberPreview(forms::PictureBox& picture, const PreviewInputs& inputs,
                                 const preview::ViewState& view, preview::PreviewOutlines& outlines,
                                 const preview::OutlineSource& source);

}  // namespace bexel::member
