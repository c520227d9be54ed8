/*
 * Plays the user's side from queues filled beforehand: each message box question, modal show and
 * popup menu takes the next answer, script or menu choice, and each is recorded for the test to
 * read back. ShowModal pushes the form onto a modal stack while its script runs, so a script that
 * opens another modal form nests inside it, and the stack unwinds even when a script throws.
 */
#include "forms/scripted_ui.h"

#include <algorithm>

#include "forms/form.h"
#include "forms/menu_item.h"

namespace bexel::forms {
namespace {

// Takes a form off the modal stack however its script ends.
class ModalEntry {
 public:
  ModalEntry(std::vector<Form*>& stack, Form& form) : stack_(stack) { stack_.push_back(&form); }
  ~ModalEntry() { stack_.pop_back(); }
  ModalEntry(const ModalEntry&) = delete;
  ModalEntry& operator=(const ModalEntry&) = delete;

 private:
  std::vector<Form*>& stack_;
};

}  // namespace

void ScriptedUi::AddScript(Script script) { scripts_.push_back(std::move(script)); }

void ScriptedUi::AddAnswer(MessageResult answer) { answers_.push_back(answer); }

void ScriptedUi::AddMenuChoice(std::string item) { menuChoices_.push_back(std::move(item)); }

std::vector<std::string> ScriptedUi::MessageTexts() const {
  std::vector<std::string> texts;
  for (const Message& message : messages_) texts.push_back(message.text);
  return texts;
}

MessageResult ScriptedUi::MessageBox(std::string_view text, std::string_view title, MessageIcon icon,
                                     MessageButtons buttons) {
  MessageResult result = MessageResult::Ok;
  if (buttons != MessageButtons::Ok) {
    if (answers_.empty()) throw UiScriptError("脚本没有给出消息框“" + std::string(text) + "”的回答");
    result = answers_.front();
    answers_.pop_front();
    // The answer is already popped, so one the box does not offer is used up even though this
    // throws.
    const auto offered = OfferedAnswers(buttons);
    if (std::find(offered.begin(), offered.end(), result) == offered.end()) {
      throw UiScriptError("脚本给出的回答不是消息框“" + std::string(text) + "”提供的按钮");
    }
  }
  messages_.push_back(Message{std::string(text), std::string(title), icon, buttons, result});
  return result;
}

void ScriptedUi::ShowModal(Form& form) {
  if (scripts_.empty()) throw UiScriptError("脚本没有对话框 " + form.Name() + " 的操作");
  modalForms_.push_back(form.Name());
  form.Show();
  // Here no script is taken, although the form's name is already recorded.
  if (!form.Visible()) return;  // the form unloaded itself while loading
  Script script = std::move(scripts_.front());
  scripts_.pop_front();
  {
    ModalEntry entry(modalStack_, form);
    User user(form);
    script(user);
  }
  // The guard has already popped this form, so the back of the stack is the form beneath it.
  if (form.Visible()) throw UiScriptError("脚本结束时对话框仍然打开：" + form.Name());
  if (!modalStack_.empty()) modalStack_.back()->Reactivate();
}

void ScriptedUi::PopupMenu(Form& /*form*/, MenuItem& menu) {
  popupMenus_.push_back(menu.Id());
  if (menuChoices_.empty()) return;
  const std::string choice = std::move(menuChoices_.front());
  menuChoices_.pop_front();
  if (choice.empty()) return;
  for (MenuItem* item : menu.Items()) {
    if (item->Name() == choice) {
      item->UserClick();
      return;
    }
  }
  // Only the menu's direct items are searched, and the unknown choice is already used up when this
  // throws.
  throw UiScriptError(menu.Id() + " 没有菜单项 " + choice);
}

}  // namespace bexel::forms
