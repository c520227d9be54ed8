#pragma once
// Headless dialogs for unattended runs: when the environment variable BEXEL_DIALOG_SCRIPT is
// set, the DLL shows no windows; each dialog a method opens is played by the action script that
// file holds, in the format of the trabex program's --script files (set, type, click, check,
// pick, confirm, cancel, answer, menu, ...). The file is read anew each time a method opens its
// dialog, so a loader can put the next dialog's script there between calls; a dialog opened
// from that dialog (the help dialog from the member dialog) plays on from the same script.
// Question boxes take the script's answers in order; every message box is appended to the
// BEXEL_MESSAGE_LOG file when that is set.
//
// A missing or unreadable file, a bad line, an action on a control the dialog lacks, a script
// that ends with its dialog still open, or a question without an answer fail the method with a
// UiScriptError, which reaches the caller as an automation error (never a wait for a user).
#include <memory>
#include <string>

#include "forms/scripted_ui.h"

namespace bexel::script {
class ScriptPlayer;
}

namespace bexel::automation_server {

// Whether BEXEL_DIALOG_SCRIPT is set (to anything, even an empty value).
bool DialogScriptRequested();

class DialogScriptUi final : public forms::Ui {
 public:
  DialogScriptUi();
  ~DialogScriptUi() override;

  forms::MessageResult MessageBox(std::string_view text, std::string_view title, forms::MessageIcon icon,
                                  forms::MessageButtons buttons) override;
  void ShowModal(forms::Form& form) override;
  void Beep() override { ui_->Beep(); }
  void PopupMenu(forms::Form& form, forms::MenuItem& menu) override { ui_->PopupMenu(form, menu); }
  std::string ClipboardText() const override { return ui_->ClipboardText(); }
  void SetClipboardText(std::string text) override { ui_->SetClipboardText(std::move(text)); }

 private:
  void LoadScript();

  std::unique_ptr<forms::ScriptedUi> ui_;
  std::unique_ptr<script::ScriptPlayer> player_;
  int depth_ = 0;
};

}  // namespace bexel::automation_server
