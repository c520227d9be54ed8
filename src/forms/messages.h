#pragma once
// The dialogs' convention for a rejected input: an information box with the message and the
// dialog's title, then the focus on the offending control with its text selected. A control
// that cannot take the focus (disabled, hidden) is left without it; the text is selected
// anyway.
#include <string_view>

#include "forms/control.h"
#include "forms/form.h"

namespace bexel::forms {

// Gives the control the focus; returns false (and does nothing) when it cannot take it.
bool TryFocus(Control& control);
// Selects the whole text of a text box or combo box; other controls are left as they are.
void SelectWholeText(Control& control);

void ShowInputError(Form& form, std::string_view text, Control& offender);
// Selects the first `length` characters instead of the whole text.
void ShowInputError(Form& form, std::string_view text, Control& offender, int length);

}  // namespace bexel::forms
