#pragma once
// The member's slope text ("cboAngle"): "90度" or "90°" (vertical, upwards), "270度" or "270°"
// (vertical, downwards), or a number x meaning a slope of 1 in x (0 = horizontal). Blanks
// anywhere in the text are ignored.
#include <optional>
#include <string_view>

namespace bexel::member {

bool IsVerticalSlopeText(std::string_view text);

// The member's angle in radians: π/2 or 3π/2 for the vertical texts, 0 for a value of 0,
// otherwise atan(1/x). Nothing for a text that is neither vertical nor a number.
std::optional<double> SlopeAngle(std::string_view text);

}  // namespace bexel::member
