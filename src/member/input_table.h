#pragma once
// The inputs of the member dialog as data for the dialog builder: each control's kind, its
// value before any stored record is applied, and the longest text it accepts; and the fixed
// lists of its combo boxes.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bexel::member {

enum class InputKind { TextBox, CheckBox, ComboBox };

struct InputDefault {
  std::string_view control;
  InputKind kind;
  std::string_view initial;  // text, or "0"/"1" for a check box; "" with listIndex for cboAngle
  int listIndex = -1;        // a combo box that starts on a list item rather than a text
  int maxLength = 0;         // 0: no limit
};

std::span<const InputDefault> InputTable();
// The row of a control, or nullptr.
const InputDefault* FindInput(std::string_view control);

// The fixed list of a combo box ("cboHouDu1", "cboPoDu2", "cboDuanBan", "cboMode1", ...);
// empty for "cboAngle", whose list follows the member type (standard_slopes.h), and for
// controls without a list.
const std::vector<std::string>& ComboItems(std::string_view control);

// The stiffener list position that means "none" ("无").
inline constexpr int kNoStiffener = 3;

}  // namespace bexel::member
