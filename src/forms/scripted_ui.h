#pragma once
// The Ui of tests and headless runs. It records every message box and beep, answers questions
// from a queue, and runs a modal form by handing it to a user script.
//
// Scripts, answers and menu choices are queued beforehand and used in order. A question
// (any box with more than an OK button) without a queued answer, an answer the box does not
// offer, a modal show without a script, and a script that returns while its form is still
// shown ("the dialog was left open") all throw UiScriptError, so that a test fails instead of
// hanging or passing by accident.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "forms/ui.h"
#include "forms/user.h"

namespace bexel::forms {

class ScriptedUi : public Ui {
 public:
  using Script = std::function<void(User&)>;

  struct Message {
    std::string text;
    std::string title;
    MessageIcon icon;
    MessageButtons buttons;
    MessageResult result;
  };

  void AddScript(Script script);
  void AddAnswer(MessageResult answer);
  // The item (by name) to choose from the next popup menu; "" dismisses it. A popup menu
  // without a queued choice is dismissed.
  void AddMenuChoice(std::string item);

  const std::vector<Message>& Messages() const { return messages_; }
  std::vector<std::string> MessageTexts() const;
  int Beeps() const { return beeps_; }
  // Names of the forms shown modally, and Ids of the menus popped up, in order.
  const std::vector<std::string>& ModalForms() const { return modalForms_; }
  const std::vector<std::string>& PopupMenus() const { return popupMenus_; }
  std::size_t PendingScripts() const { return scripts_.size(); }
  std::size_t PendingAnswers() const { return answers_.size(); }

  MessageResult MessageBox(std::string_view text, std::string_view title, MessageIcon icon,
                           MessageButtons buttons) override;
  // Shows the form, runs the next script on it, and checks that the form was closed. When a
  // modal form closes, the modal form under it (still shown) becomes active again.
  void ShowModal(Form& form) override;
  void Beep() override { ++beeps_; }
  void PopupMenu(Form& form, MenuItem& menu) override;
  std::string ClipboardText() const override { return clipboard_; }
  void SetClipboardText(std::string text) override { clipboard_ = std::move(text); }

 private:
  std::deque<Script> scripts_;
  std::deque<MessageResult> answers_;
  std::deque<std::string> menuChoices_;
  std::vector<Message> messages_;
  std::vector<std::string> modalForms_;
  std::vector<std::string> popupMenus_;
  std::vector<Form*> modalStack_;
  std::string clipboard_;
  int beeps_ = 0;
};

}  // namespace bexel::forms
