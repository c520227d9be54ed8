#pragma once
// The member's part of the preview's view: its extent and centre in the fitted view (fit.h),
// and the length that widens the pan limit (preview/view_state.h).
#include <cstdint>
#include <string_view>

#include "common/geometry.h"
#include "member/geometry/member_parameters.h"
#include "preview/fit.h"

namespace bexel::member {

// E: the largest of the length and the two end heights (depth, or flange width 1 for a gable
// column, plus twice the extension; a connection at end 2 puts the larger connection extension
// in place of the plate's), plus each negative inset and the larger connection extension;
// rounded to an integer after each step.
std::int32_t FitExtent(const MemberParameters& p);

// The member centre in a view of size N panned by (panX, panY): the view's middle, moved half
// a negative inset towards the other end so that a member lengthened by it stays centred.
Point PreviewCentre(double viewSize, double panX, double panY, const MemberParameters& p);

// The length that widens the pan limit: the fixed member length when its box is checked,
// otherwise 2000.
std::int32_t PanLimitLength(bool fixedLengthChecked, std::string_view fixedLengthText);

}  // namespace bexel::member
