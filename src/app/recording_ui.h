#pragma once
// A Ui in front of the real one (Qt windows or the scripted user) that keeps what the user was
// shown: every message box with its answer, and a snapshot of each dialog when it closes.
// Hooks run just before a dialog is shown and just after it closed.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/dialog_snapshot.h"
#include "forms/ui.h"

namespace bexel::app {

struct ShownMessage {
  std::string text;
  std::string title;
  forms::MessageIcon icon;
  forms::MessageResult answer;
};

class RecordingUi : public forms::Ui {
 public:
  using FormHook = std::function<void(forms::Form&)>;

  explicit RecordingUi(forms::Ui& inner) : inner_(inner) {}
  void OnShow(FormHook hook) { beforeShow_ = std::move(hook); }
  void OnClosed(FormHook hook) { afterShow_ = std::move(hook); }

  forms::MessageResult MessageBox(std::string_view text, std::string_view title, forms::MessageIcon icon,
                                  forms::MessageButtons buttons) override;
  void ShowModal(forms::Form& form) override;
  void Beep() override { inner_.Beep(); }
  void PopupMenu(forms::Form& form, forms::MenuItem& menu) override { inner_.PopupMenu(form, menu); }
  std::string ClipboardText() const override { return inner_.ClipboardText(); }
  void SetClipboardText(std::string text) override { inner_.SetClipboardText(std::move(text)); }

  const std::vector<ShownMessage>& Messages() const { return messages_; }
  // The last dialog as it closed, and how many times dialogs were shown.
  const std::optional<DialogSnapshot>& LastDialog() const { return last_; }
  int Shows() const { return shows_; }

 private:
  forms::Ui& inner_;
  FormHook beforeShow_;
  FormHook afterShow_;
  std::vector<ShownMessage> messages_;
  std::optional<DialogSnapshot> last_;
  int shows_ = 0;
};

}  // namespace bexel::app
