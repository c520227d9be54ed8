#pragma once
// What the member preview draws, read from the dialog's inputs once the live checks passed.
#include "member/check_inputs.h"
#include "member/geometry/member_preview.h"

namespace bexel::member {

// The length the preview shows when the member length is not fixed.
inline constexpr double kDefaultPreviewLength = 3000;

// The member, its label texts and the label options. A second value (depth, width, flange
// thickness) is its own only while its box is checked and its input available; connections,
// hang-downs, magnifications and the slope count only while their boxes are available and
// checked. An input that is unavailable was not checked and counts as 0 unless it holds a
// number.
member::PreviewInputs PreviewInputsOf(const CheckInputs& dialog);

}  // namespace bexel::member
