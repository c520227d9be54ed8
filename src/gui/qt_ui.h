#pragma once
// The Ui service on real windows: message boxes with Chinese button texts, modal dialogs shown
// through their form views, the system beep, popup menus at the pointer and the system
// clipboard. Needs a running QApplication; gives it the dialogs' look (UseDialogLook).
#include <vector>

#include "forms/ui.h"

class QWidget;

namespace bexel::gui {

class FormView;

class QtUi : public forms::Ui {
 public:
  QtUi();

  forms::MessageResult MessageBox(std::string_view text, std::string_view title, forms::MessageIcon icon,
                                  forms::MessageButtons buttons) override;
  // Creates the form's view, shows the form (Load, Activate) and runs the view modally until
  // the model hides or unloads the form. Afterwards the modal form under it, if any, is
  // activated again.
  void ShowModal(forms::Form& form) override;
  void Beep() override;
  // Pops up the visible items of `menu` at the pointer; the chosen item's Click fires before
  // this returns.
  void PopupMenu(forms::Form& form, forms::MenuItem& menu) override;
  std::string ClipboardText() const override;
  void SetClipboardText(std::string text) override;

  // The view of a form this Ui is showing modally, or null.
  FormView* ViewOf(const forms::Form& form) const;

 private:
  QWidget* TopWindow() const;

  std::vector<FormView*> modal_;
};

}  // namespace bexel::gui
