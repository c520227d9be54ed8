// The view of the member dialog's controls that its checks and records read.
#include "common/text_ops.h"
#include "member/form1.h"
#include "member/form1_inputs.h"

namespace bexel::member {

// Each of the four readers hands the control name and index straight to the form's own lookup, so
// the checks see the controls as they are at the moment of the call and not a copy taken earlier.
std::string Form1::Inputs::Text(std::string_view control, int index) const { return form_.Text(control, index); }

bool Form1::Inputs::Enabled(std::string_view control, int index) const { return form_.Enabled(control, index); }

bool Form1::Inputs::Checked(std::string_view control, int index) const { return form_.Checked(control, index); }

int Form1::Inputs::ListIndex(std::string_view control, int index) const { return form_.ListIndex(control, index); }

// The type comes from the form's mMemberType field and not from the optType buttons.
int Form1::Inputs::MemberType() const { return form_.mMemberType; }

std::string Form1::Inputs::EndTwoPlateName() const {
  // For example, "端板2特征" gives "端板2", and "顶板特征" (the caption while a connection is checked) gives
  // "顶板".
  return ReplaceAll(form_.Get<forms::Frame>("Frame1", 8).Caption(), "特征", "");
}

}  // namespace bexel::member
