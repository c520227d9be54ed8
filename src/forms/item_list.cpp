/*
 * Holds list items as UTF-8 strings and keeps a caller-owned selected index on the same item as
 * items are inserted or removed.
 */
#include "forms/item_list.h"

#include <algorithm>

#include "common/error.h"
#include "common/utf8.h"
#include "forms/control.h"

namespace bexel::forms {

const std::string& ItemList::At(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)];
}

void ItemList::Set(int index, std::string_view item) {
  CheckIndex(index);
  // Decoded only as a check and the result discarded, so an item that DecodeUtf8 rejects never
  // reaches the list.
  DecodeUtf8(item);
  items_[static_cast<std::size_t>(index)] = item;
}

void ItemList::Insert(std::string_view item, int index, int& selected) {
  if (index == kNoIndex) index = Count();
  if (index < 0 || index > Count()) Raise(ErrorNumber::InvalidCall);
  DecodeUtf8(item);
  items_.insert(items_.begin() + index, std::string(item));
  // A selection of 2 becomes 3 after an insert at 1 or 2 and stays 2 after an insert at 3; -1
  // never moves.
  if (selected >= index) ++selected;
}

void ItemList::Remove(int index, int& selected) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
  if (selected == index) {
    selected = -1;
  } else if (selected > index) {
    --selected;
  }
}

void ItemList::Clear(int& selected) {
  items_.clear();
  selected = -1;
}

int ItemList::Find(std::string_view item) const {
  const auto found = std::find(items_.begin(), items_.end(), item);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ItemList::CheckSelectable(int index) const {
  // Unlike CheckIndex, this accepts -1 as the no-selection value.
  if (index < -1 || index >= Count()) Raise(ErrorNumber::InvalidCall);
}

void ItemList::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) Raise(ErrorNumber::InvalidCall);
}

}  // namespace bexel::forms
