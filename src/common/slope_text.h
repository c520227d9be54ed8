#pragma once
// The slope texts the dialogs accept: a vertical text ("90度", "90°" upwards, "270度", "270°"
// downwards) or a slope of 1 in s written as the number s. Blanks anywhere in a text are
// ignored.
#include <string_view>

namespace bexel {

bool IsUpwardSlopeText(std::string_view slopeText);
bool IsDownwardSlopeText(std::string_view slopeText);
bool IsVerticalSlopeText(std::string_view slopeText);

// The slope rules of the checks:
// Beam: a vertical text, or a number with at most one decimal that is 0 or at least 0.5 in
// absolute value; Column: the vertical texts only; ColumnBeam: the numbers of the beam rule only.
enum class SlopeRule { Beam, Column, ColumnBeam };
bool SlopeRulePasses(SlopeRule rule, std::string_view slopeText);

}  // namespace bexel
