#pragma once
// The services a dialog asks of the user interface: message boxes, modal showing, the beep,
// popup menus and the clipboard. The Qt front end implements it with real windows; ScriptedUi
// implements it for tests and headless runs.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bexel::forms {

class Form;
class MenuItem;

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
// Numbered as the platform numbers the answers.
enum class MessageResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The answers a box with `buttons` offers, in the order its buttons stand; never empty.
std::vector<MessageResult> OfferedAnswers(MessageButtons buttons);

// A fault of a user script or of the harness that runs dialogs (a question nobody answers, a
// dialog left open, a control that does not exist). It is never shown to a user: error traps
// let it through, so that the test or run that caused it fails.
class UiScriptError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Ui {
 public:
  virtual ~Ui();

  virtual MessageResult MessageBox(std::string_view text, std::string_view title, MessageIcon icon,
                                   MessageButtons buttons) = 0;
  // Shows the form modally (Form::Show) and returns once it is hidden or unloaded.
  virtual void ShowModal(Form& form) = 0;
  virtual void Beep() = 0;
  // Pops up the items of `menu` at the pointer; the item the user chooses fires its Click
  // before this returns.
  virtual void PopupMenu(Form& form, MenuItem& menu) = 0;
  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(std::string text) = 0;

  // An information box with an OK button.
  void Information(std::string_view text, std::string_view title);
  // A question with Yes, No and Cancel and the question icon.
  MessageResult Question(std::string_view text, std::string_view title);

 protected:
  Ui() = default;
  Ui(const Ui&) = default;
  Ui& operator=(const Ui&) = default;
};

}  // namespace bexel::forms
