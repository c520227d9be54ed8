/*
 * Implements Dialog's typed access and input conventions. The ControlValues reads and the typed
 * getters resolve controls by name and index. Ctl turns a missing control into a std::logic_error.
 * SetAvailable pairs the enabled state with a back colour for edit controls, using the colours
 * that SetAvailableColours last stored. Handler and Trapped run bodies under the error trap with
 * the dialog's ui() and message title.
 */
#include "forms/dialog.h"

#include <stdexcept>

#include "forms/buttons.h"
#include "forms/combo_box.h"
#include "forms/edit_control.h"
#include "forms/error_trap.h"
#include "forms/messages.h"

namespace bexel::forms {

std::string Dialog::Text(std::string_view control, int index) const { return Edit(control, index).Text(); }

bool Dialog::Enabled(std::string_view control, int index) const { return Ctl(control, index).Enabled(); }

// Only a value of exactly 1 counts as checked; any other value reads as unchecked.
bool Dialog::Checked(std::string_view checkBox, int index) const { return Chk(checkBox, index).Value() == 1; }

int Dialog::ListIndex(std::string_view comboBox, int index) const { return Cbo(comboBox, index).ListIndex(); }

TextBox& Dialog::Txt(std::string_view name, int index) const { return Get<TextBox>(name, index); }
ComboBox& Dialog::Cbo(std::string_view name, int index) const { return Get<ComboBox>(name, index); }
CheckBox& Dialog::Chk(std::string_view name, int index) const { return Get<CheckBox>(name, index); }
EditControl& Dialog::Edit(std::string_view name, int index) const { return Get<EditControl>(name, index); }

// The message names the dialog and control, for example "has no control txtA(3)". There is no
// parenthesis when the index is kNoIndex.
Control& Dialog::Ctl(std::string_view name, int index) const {
  Control* control = Find(name, index);
  if (control == nullptr) {
    throw std::logic_error("dialog " + Name() + " has no control " + std::string(name) +
                           (index == kNoIndex ? "" : "(" + std::to_string(index) + ")"));
  }
  return *control;
}

void Dialog::SetAvailable(Control& control, bool available) {
  control.SetEnabled(available);
  // Only edit controls are recoloured. Other kinds change just their enabled state.
  if (dynamic_cast<EditControl*>(&control) != nullptr) control.SetBackColor(available ? enabledBack_ : disabledBack_);
}

void Dialog::SetAvailable(std::string_view name, bool available, int index) {
  SetAvailable(Ctl(name, index), available);
}

void Dialog::SetAvailableColours(Color enabled, Color disabled) {
  enabledBack_ = enabled;
  disabledBack_ = disabled;
}

void Dialog::FocusInput(Control& control) {
  // Does nothing while focus moves are paused or when the control refuses the focus. Only a
  // TextBox gets its text selected; a combo box does not.
  if (!FocusMovesAllowed() || !TryFocus(control)) return;
  if (control.Kind() == ControlKind::TextBox) SelectWholeText(control);
}

void Dialog::ShowCheckFailure(const CheckFailure& failure) {
  // A focus name the dialog lacks throws from Ctl instead of showing the message.
  ShowInputError(*this, failure.Message(), Ctl(failure.focus, failure.focusIndex));
}

void Dialog::Trapped(const std::function<void()>& body) { Trap(ui(), MessageTitle(), body); }

std::function<void()> Dialog::Handler(std::function<void()> body) {
  // The wrapper captures this, so the dialog must outlive every handler it hands out.
  return [this, body = std::move(body)] { Trapped(body); };
}

}  // namespace bexel::forms
