/*
 * Keeps a combo box's list, its selected index and its edit text consistent. List edits go through
 * ItemList, which may move listIndex_, and ListIndex is notified only when it moved. Selection by
 * code or pick goes through Select, which writes the item's text with selecting_ set; text typed
 * or set by code reaches TextReplaced, which finds the matching item.
 */
#include "forms/combo_box.h"

#include "common/error.h"
#include "common/utf8.h"

namespace bexel::forms {

ComboBox::ComboBox(Form& form, std::string name, int index) : EditControl(form, std::move(name), index) {}

void ComboBox::AddItem(std::string_view item, int index) {
  const int before = listIndex_;
  // Insert receives listIndex_ and may shift it when inserting before the selection; comparing
  // with before notifies only a real move.
  items_.Insert(item, index, listIndex_);
  Notify(Property::Items);
  if (listIndex_ != before) Notify(Property::ListIndex);
}

void ComboBox::RemoveItem(int index) {
  const int before = listIndex_;
  items_.Remove(index, listIndex_);
  Notify(Property::Items);
  if (listIndex_ != before) Notify(Property::ListIndex);
}

void ComboBox::Clear() {
  items_.Clear(listIndex_);
  Notify(Property::Items);
  Notify(Property::ListIndex);
  Store({}, 0, 0, false);
}

void ComboBox::SetList(int index, std::string_view item) {
  items_.Set(index, item);
  Notify(Property::Items);
}

void ComboBox::SetListIndex(int index) {
  items_.CheckSelectable(index);
  if (index == listIndex_) return;
  Select(index);
  // Click fires only for a real item, so SetListIndex(-1) clears silently.
  if (index >= 0) OnClick();
}

void ComboBox::SetText(std::string_view text) {
  if (style_ == ComboStyle::DropDown) {
    EditControl::SetText(text);
    return;
  }
  const int index = items_.Find(text);
  // In list-only style a text with no equal item raises the invalid-call error.
  if (index < 0) Raise(ErrorNumber::InvalidCall);
  SetListIndex(index);
}

void ComboBox::SetStyle(ComboStyle style) {
  if (style == style_) return;
  style_ = style;
  Notify(Property::Style);
}

void ComboBox::SetDropDownRows(int rows) {
  if (rows < 0) Raise(ErrorNumber::InvalidCall);
  if (rows == dropDownRows_) return;
  dropDownRows_ = rows;
  Notify(Property::DropDownRows);
}

bool ComboBox::UserPick(int index) {
  if (!IsReachable()) return false;
  if (index < 0 || index >= items_.Count()) Raise(ErrorNumber::InvalidCall);
  UserFocus();
  Select(index);
  OnClick();
  return true;
}

bool ComboBox::AcceptsTyping() const { return style_ == ComboStyle::DropDown && EditControl::AcceptsTyping(); }

void ComboBox::TextReplaced() {
  if (selecting_) return;
  // While the text still equals the selected item, that index is kept even if another equal item
  // exists.
  if (listIndex_ >= 0 && items_.At(listIndex_) == Text()) return;
  const int index = items_.Find(Text());
  if (index == listIndex_) return;
  listIndex_ = index;
  Notify(Property::ListIndex);
}

// Selects an item (or none) and shows its text, wholly selected, without firing Change.
void ComboBox::Select(int index) {
  listIndex_ = index;
  Notify(Property::ListIndex);
  std::u32string chars = index >= 0 ? DecodeUtf8(items_.At(index)) : std::u32string();
  const int length = static_cast<int>(chars.size());
  // selecting_ makes TextReplaced return early during Store, so the index just set stays.
  selecting_ = true;
  Store(std::move(chars), 0, length, false);
  selecting_ = false;
}

}  // namespace bexel::forms
