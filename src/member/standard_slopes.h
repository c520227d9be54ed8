#pragma once
// Standard slopes and the slope lists of the member dialog.
#include <string>
#include <string_view>
#include <vector>

namespace bexel::member {

// A slope text (trimmed) is standard when it is one of 50, 30, 20, 15, 12, 10 or their
// negatives, written exactly so. The type switch alone also takes 12.5 and -12.5.
// A text is compared as a whole: "50,30" is not standard.
bool IsStandardSlope(std::string_view text);
bool IsStandardSlopeOnTypeSwitch(std::string_view text);

// The "cboAngle" list of each type: beam (with the vertical items), column (vertical items
// only), column-type beam (numbers only). The gable column keeps the list it has.
const std::vector<std::string>& BeamAngleList();
const std::vector<std::string>& ColumnAngleList();
const std::vector<std::string>& ColumnBeamAngleList();

// The slope text after the list has been rebuilt for a beam or a column-type beam: kept when
// it is a number whose absolute value is at most 50, otherwise "10" (so "90度" becomes "10").
std::string RebuiltAngleText(std::string_view text);

}  // namespace bexel::member
