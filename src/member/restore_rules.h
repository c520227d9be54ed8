#pragma once
// How a stored settings record is put back into the dialog: the steps in the order the
// dialog applies them. For a beam the thicknesses, extensions and slopes of the two end
// plates (and the heights of a tapered section) go to the other end, so a beam reopens with
// its ends exchanged; the plate widths and the section widths keep their ends. The inset,
// the centring and the member name are not restored.
#include <optional>
#include <string>
#include <vector>

#include "member/settings_record.h"

namespace bexel::member {

enum class RestoreAction {
  SelectType,    // select member type `number` (runs the type switch)
  SetText,       // text of `control` := `text`
  SetCheck,      // value of check box `control` := `number` (0 or 1)
  SetListIndex,  // list position of combo box `control` := `number`
  Disable,       // make `control` unavailable
  SetLastName,   // remembered name of type `number` := `text`
};

struct RestoreStep {
  RestoreAction action;
  std::string control;  // empty for SelectType and SetLastName
  std::string text;
  int number = 0;
  friend bool operator==(const RestoreStep&, const RestoreStep&) = default;
};

// The steps for a stored record, or nothing when its member type is no type code 0 to 3
// (such a record is treated like one of the wrong length).
std::optional<std::vector<RestoreStep>> RestorePlan(const MemberSettings& stored);

}  // namespace bexel::member
