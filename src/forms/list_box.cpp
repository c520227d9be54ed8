/*
 * A list box built on an ItemList, with ListIndex as the selected index that the list adjusts.
 * Each item change notifies Items, and also ListIndex when the selected position moved.
 */
#include "forms/list_box.h"

#include "common/error.h"

namespace bexel::forms {

ListBox::ListBox(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
  InitColors(kWindowColor, kWindowTextColor);
}

void ListBox::AddItem(std::string_view item, int index) {
  const int before = listIndex_;
  items_.Insert(item, index, listIndex_);
  ItemsChanged(before);
}

void ListBox::RemoveItem(int index) {
  const int before = listIndex_;
  items_.Remove(index, listIndex_);
  ItemsChanged(before);
}

void ListBox::Clear() {
  const int before = listIndex_;
  items_.Clear(listIndex_);
  ItemsChanged(before);
}

void ListBox::SetList(int index, std::string_view item) {
  items_.Set(index, item);
  Notify(Property::Items);
}

void ListBox::SetListIndex(int index) {
  items_.CheckSelectable(index);
  if (index == listIndex_) return;
  listIndex_ = index;
  Notify(Property::ListIndex);
  // Clearing the selection to -1 fires no Click.
  if (index >= 0) OnClick();
}

std::string ListBox::Text() const { return listIndex_ >= 0 ? items_.At(listIndex_) : ""; }

bool ListBox::UserPick(int index) {
  if (!IsReachable()) return false;
  // An out-of-range pick raises before the control takes the focus.
  if (index < 0 || index >= items_.Count()) Raise(ErrorNumber::InvalidCall);
  UserFocus();
  if (index != listIndex_) {
    listIndex_ = index;
    Notify(Property::ListIndex);
  }
  // Click fires even when the same item is picked again.
  OnClick();
  return true;
}

// Compares with the index saved before the change: removing item 0 while item 3 is selected moves
// the selection to 2 and sends both notices.
void ListBox::ItemsChanged(int before) {
  Notify(Property::Items);
  if (listIndex_ != before) Notify(Property::ListIndex);
}

}  // namespace bexel::forms
