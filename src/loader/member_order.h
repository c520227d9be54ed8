#pragma once
// What the loader reads from a confirmed member dialog: the member's numbers for the elevation
// and what else the user asked to be drawn. Built from the 59 result fields.
//
// The result carries the values of the inputs but not whether each input was available. The
// loader derives availability from the member type as the dialog's type rules set it, and a
// check box that was unavailable counts as off:
// - second depth, width and flange thickness: only for types 0 to 2 with their box checked;
//   the gable column uses the first values;
// - fixed slope: the box's value for types 0 to 2; the gable column's box is unavailable but
//   keeps its value and text, which set its direction as in the dialog (vertical after a column
//   at "90度"), unless the text is no slope the beam rule accepts;
// - left connection: columns only; right connection: columns with the box checked, and always
//   for the column-type beam (its bottom connection);
// - hang-downs: the left one with the left connection, the right one for columns with the
//   right connection (never for the column-type beam);
// - thickened plates and flanges: only while the detail drawing is off, flanges not for the
//   gable column. The drawing itself is always full size; the factors are kept for reference.
#include <string>
#include <vector>

#include "member/geometry/label_placement.h"
#include "member/geometry/member_parameters.h"

namespace bexel::loader {

// The member drawing's length when the dialog fixed none (the preview shows the same).
inline constexpr double kDefaultLength = 3000;

struct DetailOrder {
  bool on = false;  // chkXTu
  std::string memberName;
  int count = 1;
  bool labelTotalWeight = false;
  bool labelPartWeights = false;
  int textHeight = 100;
  bool numbering = false;
  int firstNumber = 0;
};

struct MemberOrder {
  std::string specText;  // field 0, as the dialog built it
  member::MemberParameters params;
  bool slopeFixed = false;   // the slope box was checked (and, for a gable column, its text a slope)
  std::string slopeText;     // the slope as typed ("10", "90度")
  bool lengthFixed = false;  // chkDingChang: otherwise the user picks the end point
  member::SectionLabelInputs label;
  bool block = false;           // chkBlock: the member as one block
  bool dimensionSlope = false;  // field 57
  DetailOrder detail;
};

// Reads the fields of a member result. Anything but 59 fields ending in "1", or a value that
// is no number where one is needed, raises a RuntimeError whose description names the field.
MemberOrder MemberFromResult(const std::vector<std::string>& fields);

}  // namespace bexel::loader
