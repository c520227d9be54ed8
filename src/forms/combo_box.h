#pragma once
// A combo box: an edit field over a list of items.
//
// By code: setting ListIndex selects the item, shows its text (no Change) and fires Click when
// the index changes; -1 clears the selection and the text. Setting Text fires Change when it
// differs and selects the item equal to it, or none, without Click. By the user: typing works
// as in a text box (MaxLength limits it) and selects the equal item the same way; picking an
// item fires Click and not Change. The list-only style accepts no typing, and a text set by
// code must be one of its items.
#include <string>
#include <string_view>

#include "forms/edit_control.h"
#include "forms/item_list.h"

namespace bexel::forms {

enum class ComboStyle { DropDown, DropDownList };

class ComboBox : public EditControl {
 public:
  ComboBox(Form& form, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::ComboBox; }

  void AddItem(std::string_view item, int index = kNoIndex);
  void RemoveItem(int index);
  // Empties the list and the text (no Change, no Click).
  void Clear();
  const std::string& List(int index) const { return items_.At(index); }
  void SetList(int index, std::string_view item);
  int ListCount() const { return items_.Count(); }
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);

  void SetText(std::string_view text) override;

  ComboStyle Style() const { return style_; }
  void SetStyle(ComboStyle style);
  // How many items the drop-down shows at once (0: the front end's default).
  int DropDownRows() const { return dropDownRows_; }
  void SetDropDownRows(int rows);

  // The user picks item `index` from the drop-down.
  bool UserPick(int index);

 protected:
  bool LimitsCodeText() const override { return false; }
  bool AcceptsTyping() const override;
  void TextReplaced() override;

 private:
  void Select(int index);

  ItemList items_;
  int listIndex_ = -1;
  ComboStyle style_ = ComboStyle::DropDown;
  int dropDownRows_ = 0;
  bool selecting_ = false;
};

}  // namespace bexel::forms
