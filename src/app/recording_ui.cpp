#include "app/recording_ui.h"

#include "forms/form.h"

namespace bexel::app {

forms::MessageResult RecordingUi::MessageBox(std::string_view text, std::string_view title, forms::MessageIcon icon,
                                             forms::MessageButtons buttons) {
  const forms::MessageResult answer = inner_.MessageBox(text, title, icon, buttons);
  messages_.push_back({std::string(text), std::string(title), icon, answer});
  return answer;
}

void RecordingUi::ShowModal(forms::Form& form) {
  ++shows_;
  if (beforeShow_) beforeShow_(form);
  try {
    inner_.ShowModal(form);
  } catch (...) {
    last_ = Snapshot(form);
    throw;
  }
  last_ = Snapshot(form);
  if (afterShow_) afterShow_(form);
}

}  // namespace bexel::app
