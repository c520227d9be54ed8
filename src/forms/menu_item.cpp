/*
 * Builds menu trees by linking sub-items to parent items of the same form.
 */
#include "forms/menu_item.h"

#include "common/error.h"

namespace bexel::forms {

MenuItem::MenuItem(Form& form, std::string name, int index) : CaptionedControl(form, std::move(name), index) {}

void MenuItem::Append(MenuItem& item) {
  if (&item == this || &item.Parent() != &Parent() || item.parentMenu_ != nullptr) {
    Raise(ErrorNumber::InvalidCall);
  }
  // Walks up from this item to refuse a cycle: if A holds B, then B.Append(A) raises.
  for (const MenuItem* up = parentMenu_; up != nullptr; up = up->parentMenu_) {
    if (up == &item) Raise(ErrorNumber::InvalidCall);
  }
  item.parentMenu_ = this;
  items_.push_back(&item);
  Notify(Property::MenuItems);
}

}  // namespace bexel::forms
