#pragma once
// What the member dialog's logic reads from the dialog: its controls by name ("txtJieMian1",
// "cboHouDu1", "chkAngle", ...) as every dialog's check tables read them, the member type and
// the name of the end-2 plate. The dialog implements it over its controls; tests implement it
// over a table of control states.
#include <string>

#include "forms/check_table.h"

namespace bexel::member {

class CheckInputs : public forms::ControlValues {
 public:
  // 0 beam, 1 column, 2 column-type beam, 3 gable column.
  virtual int MemberType() const = 0;
  // "端板2" or "顶板": the caption of the end-2 frame without "特征".
  virtual std::string EndTwoPlateName() const = 0;
};

}  // namespace bexel::member
