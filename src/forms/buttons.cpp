/*
 * Implements the value setters of check boxes and option buttons: each stores the value, notifies
 * observers, then fires Click, so a user's click through ClickAction fires the same events as
 * code.
 */
#include "forms/buttons.h"

#include "common/error.h"
#include "forms/form.h"

namespace bexel::forms {

CommandButton::CommandButton(Form& form, std::string name, int index)
    : CaptionedControl(form, std::move(name), index) {}

CheckBox::CheckBox(Form& form, std::string name, int index) : CaptionedControl(form, std::move(name), index) {}

void CheckBox::SetValue(int value) {
  if (value < 0 || value > 2) Raise(ErrorNumber::InvalidCall);
  // An unchanged value returns before Notify, so re-setting a box's value fires no Click.
  if (value == value_) return;
  value_ = value;
  Notify(Property::Value);
  OnClick();
}

OptionButton::OptionButton(Form& form, std::string name, int index) : CaptionedControl(form, std::move(name), index) {}

void OptionButton::SetValue(bool value) {
  if (value == value_) return;
  if (value) {
    // The buttons returned for this button's name form the group; selected ones are cleared and
    // notified before this one is set.
    for (OptionButton* other : Parent().Array<OptionButton>(Name())) {
      if (other == this || !other->value_) continue;
      other->value_ = false;
      other->Notify(Property::Value);
    }
  }
  value_ = value;
  Notify(Property::Value);
  if (value) OnClick();
}

}  // namespace bexel::forms
