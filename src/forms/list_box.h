#pragma once
// A list box. Setting ListIndex by code fires Click when the index changes; a user's pick
// fires Click every time.
#include <string>
#include <string_view>

#include "forms/control.h"
#include "forms/item_list.h"

namespace bexel::forms {

class ListBox : public Control {
 public:
  ListBox(Form& form, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::ListBox; }

  void AddItem(std::string_view item, int index = kNoIndex);
  void RemoveItem(int index);
  void Clear();
  const std::string& List(int index) const { return items_.At(index); }
  void SetList(int index, std::string_view item);
  int ListCount() const { return items_.Count(); }
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);
  // The selected item, or "" when none is selected.
  std::string Text() const;

  bool UserPick(int index);

 private:
  void ItemsChanged(int before);

  ItemList items_;
  int listIndex_ = -1;
};

}  // namespace bexel::forms
