#include "app/recording_ui.h"

#include "forms/control.h"
#include "forms/form.h"

namespace bexel::app {

forms::MessageResult RecordingUi::MessageBox(std::string_view text, std::string_view title, forms::MessageIcon icon,
                                             forms::MessageButtons buttons) {
  const forms::MessageResult answer = inner_.MessageBox(text, title, icon, buttons);
  messages_.push_back({std::string(text), std::string(title), icon, answer});
  return answer;
}

// The snapshot of a closed dialog; its focus is the control that had it last while the dialog
// was shown (unloading a dialog leaves it without an active control).
void RecordingUi::ShowModal(forms::Form& form) {
  ++shows_;
  std::optional<std::string> lastFocus;
  const auto watch = form.Changed.Connect([&form, &lastFocus](forms::Property property) {
    if (property != forms::Property::ActiveControl) return;
    if (const forms::Control* active = form.ActiveControl()) lastFocus = active->Id();
  });
  const auto snap = [&] {
    form.Changed.Disconnect(watch);
    last_ = Snapshot(form);
    if (!last_->focus) last_->focus = lastFocus;
  };
  if (beforeShow_) beforeShow_(form);
  try {
    inner_.ShowModal(form);
  } catch (...) {
    snap();
    throw;
  }
  snap();
  if (afterShow_) afterShow_(form);
}

}  // namespace bexel::app
