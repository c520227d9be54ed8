/*
 * Maps each button set to the answers it offers, and routes Information and Question through the
 * virtual MessageBox so that a ScriptedUi records them like any other box.
 */
#include "forms/ui.h"

namespace bexel::forms {

std::vector<MessageResult> OfferedAnswers(MessageButtons buttons) {
  using R = MessageResult;
  switch (buttons) {
    case MessageButtons::Ok: return {R::Ok};
    case MessageButtons::OkCancel: return {R::Ok, R::Cancel};
    case MessageButtons::AbortRetryIgnore: return {R::Abort, R::Retry, R::Ignore};
    case MessageButtons::YesNoCancel: return {R::Yes, R::No, R::Cancel};
    case MessageButtons::YesNo: return {R::Yes, R::No};
    case MessageButtons::RetryCancel: return {R::Retry, R::Cancel};
  }
  // Reached only by a value outside the listed enumerators; it keeps the result non-empty.
  return {R::Ok};
}

Ui::~Ui() = default;

void Ui::Information(std::string_view text, std::string_view title) {
  MessageBox(text, title, MessageIcon::Information, MessageButtons::Ok);
}

MessageResult Ui::Question(std::string_view text, std::string_view title) {
  return MessageBox(text, title, MessageIcon::Question, MessageButtons::YesNoCancel);
}

}  // namespace bexel::forms
