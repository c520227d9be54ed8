#pragma once
#include <string_view>

namespace bexel::member {

// The member angle θ from the slope text: "90度" or "90°" is a quarter turn, "270度" or "270°"
// three quarter turns (blanks are removed first); a value of 0, or an unchecked slope box,
// gives 0; any other number s is a slope of 1 in s, atan(1/s). A text that is no number raises
// the type-mismatch error.
double MemberAngle(std::string_view slopeText, bool slopeChecked);

// The angle of a member whose slope box is unavailable but keeps its value and text (the gable
// column): a gable column after a column at "90度" stands vertical. A kept text that the beam's
// slope rule refuses leaves the member at 0, since no check looks at it.
double KeptSlopeAngle(std::string_view slopeText, bool slopeChecked);

// True for the two vertical angles MemberAngle yields.
bool IsQuarterTurn(double angle);
bool IsThreeQuarterTurn(double angle);

}  // namespace bexel::member
