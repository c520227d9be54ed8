#pragma once
// Menu items. A popup menu is an item (usually invisible itself) whose sub-items the form asks
// the Ui to pop up (Form::PopupMenu); choosing a sub-item fires its Click.
#include <string>
#include <vector>

#include "forms/control.h"

namespace bexel::forms {

class MenuItem : public CaptionedControl {
 public:
  MenuItem(Form& form, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::MenuItem; }
  bool CanTakeFocus() const override { return false; }

  // Adds a sub-item; an item of another form, the item itself or one that already has a
  // parent raises the invalid-call error.
  void Append(MenuItem& item);
  const std::vector<MenuItem*>& Items() const { return items_; }
  MenuItem* ParentMenu() const { return parentMenu_; }

 private:
  std::vector<MenuItem*> items_;
  MenuItem* parentMenu_ = nullptr;
};

}  // namespace bexel::forms
