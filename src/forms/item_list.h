#pragma once
// The items of a list box or a combo box, with the selected index kept on its item while
// items come and go. An index outside the list raises the invalid-call error.
#include <string>
#include <string_view>
#include <vector>

namespace bexel::forms {

class ItemList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& At(int index) const;
  void Set(int index, std::string_view item);
  // Inserts before `index`; kNoIndex (or Count()) appends.
  void Insert(std::string_view item, int index, int& selected);
  // The selection is lost when its own item goes.
  void Remove(int index, int& selected);
  void Clear(int& selected);
  // The first item equal to `item` (case and all), or -1.
  int Find(std::string_view item) const;
  // A selectable index: -1 (none) to Count() - 1.
  void CheckSelectable(int index) const;

 private:
  void CheckIndex(int index) const;
  std::vector<std::string> items_;
};

}  // namespace bexel::forms
