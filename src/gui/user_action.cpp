#include "gui/user_action.h"

#include <exception>

#include "forms/error_trap.h"

namespace bexel::gui {

bool RunUserAction(forms::Form& form, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (...) {
    try {
      forms::ReportTrapped(form.ui(), form.MessageTitle(), std::current_exception());
    } catch (...) {  // the report itself failed: there is nobody left to tell
    }
    return false;
  }
}

}  // namespace bexel::gui
