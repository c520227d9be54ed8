#pragma once
// What the member dialog's logic reads from the dialog: its controls by name ("txtJieMian1",
// "cboHouDu1", "chkAngle", ...), the member type and the name of the end-2 plate. The dialog
// implements it over its controls; tests implement it over a table of control states.
#include <string>
#include <string_view>

namespace bexel::member {

class CheckInputs {
 public:
  virtual ~CheckInputs() = default;

  // The text of a text box or combo box as it stands (untrimmed).
  virtual std::string Text(std::string_view control) const = 0;
  virtual bool Enabled(std::string_view control) const = 0;
  // A check box's value is 1.
  virtual bool Checked(std::string_view control) const = 0;
  // A combo box's list position, -1 for none.
  virtual int ListIndex(std::string_view control) const = 0;
  // 0 beam, 1 column, 2 column-type beam, 3 gable column.
  virtual int MemberType() const = 0;
  // "端板2" or "顶板": the caption of the end-2 frame without "特征".
  virtual std::string EndTwoPlateName() const = 0;
};

}  // namespace bexel::member
