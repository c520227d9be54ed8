#pragma once
// Command buttons, check boxes and option buttons.
#include <string>

#include "forms/control.h"

namespace bexel::forms {

// Click fires on a user's click (only while the button is reachable) and on Press.
class CommandButton : public CaptionedControl {
 public:
  CommandButton(Form& form, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::CommandButton; }
  // Presses the button by code (the platform's Value = True): fires Click.
  void Press() { OnClick(); }
};

// Value 0 (unchecked), 1 (checked) or 2 (grey). A different value fires Click, whether code
// sets it or a user's click toggles it (1 becomes 0, anything else 1).
class CheckBox : public CaptionedControl {
 public:
  CheckBox(Form& form, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::CheckBox; }
  int Value() const { return value_; }
  // A value other than 0, 1 or 2 raises the invalid-call error.
  void SetValue(int value);

 protected:
  void ClickAction() override { SetValue(value_ == 1 ? 0 : 1); }

 private:
  int value_ = 0;
};

// The option buttons of one control array form a group. Selecting one (by code or by a user's
// click) clears the others and fires Click when it becomes selected; clearing one by code
// fires nothing, so a group may have none selected.
class OptionButton : public CaptionedControl {
 public:
  OptionButton(Form& form, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::OptionButton; }
  bool Value() const { return value_; }
  void SetValue(bool value);

 protected:
  void ClickAction() override {
    if (!value_) SetValue(true);
  }

 private:
  bool value_ = false;
};

}  // namespace bexel::forms
