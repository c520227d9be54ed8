// Control access of the member dialog, the availability and focus conventions, the error trap
// of its handlers, and the view of its controls that the checks and records read.
#include <stdexcept>

#include "member/form1.h"
#include "member/form1_inputs.h"
#include "member/text_ops.h"

namespace bexel::member {

std::string Form1::Inputs::Text(std::string_view control) const { return form_.Edit(control).Text(); }

bool Form1::Inputs::Enabled(std::string_view control) const { return form_.Ctl(control).Enabled(); }

bool Form1::Inputs::Checked(std::string_view control) const { return form_.Checked(control); }

int Form1::Inputs::ListIndex(std::string_view control) const { return form_.Cbo(control).ListIndex(); }

int Form1::Inputs::MemberType() const { return form_.mMemberType; }

std::string Form1::Inputs::EndTwoPlateName() const {
  return ReplaceAll(form_.Get<forms::Frame>("Frame1", 8).Caption(), "特征", "");
}

forms::Control& Form1::Ctl(std::string_view name, int index) const {
  forms::Control* control = Find(name, index);
  if (control == nullptr) {
    throw std::logic_error("the member dialog has no control " + std::string(name) +
                           (index == forms::kNoIndex ? "" : "(" + std::to_string(index) + ")"));
  }
  return *control;
}

void Form1::SetAvailable(forms::Control& control, bool available) {
  control.SetEnabled(available);
  if (dynamic_cast<forms::EditControl*>(&control) != nullptr) {
    control.SetBackColor(available ? mEnabledBack : mDisabledBack);
  }
}

void Form1::SetAvailable(std::string_view name, bool available, int index) {
  SetAvailable(Ctl(name, index), available);
}

void Form1::FocusInput(forms::Control& control) {
  if (!mReady || !forms::TryFocus(control)) return;
  if (control.Kind() == forms::ControlKind::TextBox) forms::SelectWholeText(control);
}

void Form1::Trapped(const std::function<void()>& body) { forms::Trap(ui(), MessageTitle(), body); }

std::function<void()> Form1::Handler(std::function<void()> body) {
  return [this, body = std::move(body)] { Trapped(body); };
}

}  // namespace bexel::member
