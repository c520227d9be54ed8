#pragma once
// The user interface of the DLL: message boxes through the Windows message box, with the
// owner the active window of the host.
//
// For unattended runs (tests under wine), the environment variable BEXEL_MESSAGE_LOG names a
// file: each message box is then appended to it as one UTF-8 line "<icon>|<text>" instead of
// being shown, and answered with OK; a box that asks a question has nobody to answer it and
// fails the call (a UiScriptError).
#include <string>

#include "forms/ui.h"

namespace bexel::automation_server {

class Win32Ui final : public forms::Ui {
 public:
  forms::MessageResult MessageBox(std::string_view text, std::string_view title, forms::MessageIcon icon,
                                  forms::MessageButtons buttons) override;
  // The native dialogs are not part of this DLL yet: showing one is refused with an error
  // that the calling method's error trap reports.
  void ShowModal(forms::Form& form) override;
  void Beep() override;
  void PopupMenu(forms::Form& form, forms::MenuItem& menu) override;
  std::string ClipboardText() const override;
  void SetClipboardText(std::string text) override;
};

}  // namespace bexel::automation_server
