#pragma once
// The forms::Ui of the native Windows front end, as the component shows its dialogs: the
// dialogs as native windows (win32ui/form_window.h), message boxes through the Windows message
// box with the owner the active window, popup menus and the clipboard of the system.
//
// For unattended runs (tests under wine), the environment variable BEXEL_MESSAGE_LOG names a
// file: each message box is then appended to it as one UTF-8 line "<icon>|<text>" instead of
// being shown, and answered with OK; a box that asks a question has nobody to answer it and
// fails the call (a UiScriptError), and so does a dialog shown without a script to drive it.
//
// Scripts (as forms::ScriptedUi takes them) drive the dialogs of tests through the real
// windows: each modal show takes the next queued script and runs it on the form once the
// window is up, from the window's own message loop; a script that leaves its dialog open is
// a UiScriptError. Queued menu choices answer popup menus without showing them.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "forms/ui.h"
#include "forms/user.h"

namespace bexel::win32ui {

class FormWindow;

class Win32Ui final : public forms::Ui {
 public:
  using Script = std::function<void(forms::User&)>;

  void AddScript(Script script);
  // The item (by name) to choose from the next popup menu; "" dismisses it.
  void AddMenuChoice(std::string item);
  std::size_t PendingScripts() const { return scripts_.size(); }

  forms::MessageResult MessageBox(std::string_view text, std::string_view title, forms::MessageIcon icon,
                                  forms::MessageButtons buttons) override;
  // Shows the form in its window, modally, and returns when it is hidden or unloaded; the
  // modal form under it (still shown) becomes active again.
  void ShowModal(forms::Form& form) override;
  void Beep() override;
  void PopupMenu(forms::Form& form, forms::MenuItem& menu) override;
  std::string ClipboardText() const override;
  void SetClipboardText(std::string text) override;

 private:
  std::deque<Script> scripts_;
  std::deque<std::string> menuChoices_;
  std::vector<FormWindow*> modal_;
};

}  // namespace bexel::win32ui
