/*
 * Reports a rejected input through the form's UI with the form's message title, then focuses and
 * selects the offending control. Focusing and selecting are independent steps, so a control that
 * refuses the focus still gets its text selected.
 */
#include "forms/messages.h"

#include <algorithm>

#include "common/error.h"
#include "forms/edit_control.h"
#include "forms/ui.h"

namespace bexel::forms {
namespace {

// Selects from the first character and clamps the length to the text, so a length past the end
// selects it all; controls that are not edit controls are left alone.
void Select(Control& control, int length) {
  auto* edit = dynamic_cast<EditControl*>(&control);
  if (edit == nullptr) return;
  edit->SetSelStart(0);
  edit->SetSelLength(std::min(length, edit->TextLength()));
}

}  // namespace

bool TryFocus(Control& control) {
  if (!control.CanTakeFocus() || !control.IsReachable()) return false;
  control.SetFocus();
  return true;
}

void SelectWholeText(Control& control) {
  if (auto* edit = dynamic_cast<EditControl*>(&control)) Select(control, edit->TextLength());
}

void ShowInputError(Form& form, std::string_view text, Control& offender) {
  form.ui().Information(text, form.MessageTitle());
  TryFocus(offender);
  SelectWholeText(offender);
}

void ShowInputError(Form& form, std::string_view text, Control& offender, int length) {
  form.ui().Information(text, form.MessageTitle());
  TryFocus(offender);
  // A negative length becomes 0, which leaves an empty selection at the start.
  Select(offender, std::max(length, 0));
}

}  // namespace bexel::forms
