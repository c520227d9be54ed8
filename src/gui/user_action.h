#pragma once
// Runs a user's action on a dialog model from inside a toolkit event. Nothing may escape into
// the toolkit's event loop: a failure that a handler's own trap did not catch is shown like
// the trap shows it (an information box with its description and the dialog's title).
#include <functional>

#include "forms/form.h"

namespace bexel::gui {

// Returns whether the action ran to its end.
bool RunUserAction(forms::Form& form, const std::function<void()>& action);

}  // namespace bexel::gui
