#include "forms/ui.h"

namespace bexel::forms {

Ui::~Ui() = default;

void Ui::Information(std::string_view text, std::string_view title) {
  MessageBox(text, title, MessageIcon::Information, MessageButtons::Ok);
}

MessageResult Ui::Question(std::string_view text, std::string_view title) {
  return MessageBox(text, title, MessageIcon::Question, MessageButtons::YesNoCancel);
}

}  // namespace bexel::forms
