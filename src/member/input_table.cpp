/*
 * Holds the member dialog's inputs as one constant table, with each row giving a control name, its
 * kind, its starting text, an optional list position and the longest text it accepts, plus the
 * fixed item lists of its combo boxes. Rows that leave out the last two fields take the struct
 * defaults: -1, meaning no list position, and 0, meaning no length limit. InputTable hands out the
 * whole table in the order it is written. FindInput looks up one row by name, and ComboItems
 * returns a combo box's list by name, so a builder can create each control and then fill and limit
 * it.
 */
#include "member/input_table.h"

#include <algorithm>
#include <iterator>

namespace bexel::member {
namespace {

using K = InputKind;

// clang-format off
constexpr InputDefault kInputs[] = {
    {"txtGuiGe", K::TextBox, "H400~300x200x6x10/12"},
    {"txtGouJianName", K::TextBox, "H", -1, 2},
    {"chkJieMian", K::CheckBox, "1"},
    {"txtJieMian1", K::TextBox, "300", -1, 4},
    {"txtJieMian2", K::TextBox, "500", -1, 4},
    {"chkWidth", K::CheckBox, "0"},
    {"txtWidth1", K::TextBox, "200", -1, 3},
    {"txtWidth2", K::TextBox, "", -1, 3},
    {"txtFuBanHou", K::TextBox, "6", -1, 2},
    {"chkYiHou", K::CheckBox, "0"},
    {"txtYiHou1", K::TextBox, "8", -1, 2},
    {"txtYiHou2", K::TextBox, "", -1, 2},
    {"chkDuiZhong", K::CheckBox, "0"},
    {"chkZiGaoJM", K::CheckBox, "1"},
    {"txtZiGaoJM", K::TextBox, "350", -1, 3},
    {"chkAngle", K::CheckBox, "1"},
    {"cboAngle", K::ComboBox, "", 0, 5},
    {"chkDingChang", K::CheckBox, "1"},
    {"txtDingChang", K::TextBox, "5000", -1, 5},
    {"chkDuanBan", K::CheckBox, "0"},
    {"cboDuanBan", K::ComboBox, "2"},
    {"chkYiBan", K::CheckBox, "0"},
    {"cboYiBan", K::ComboBox, "2"},
    {"txtShen1", K::TextBox, "100", -1, 4},
    {"txtShen2", K::TextBox, "100", -1, 4},
    {"txtKuanDu1", K::TextBox, "200", -1, 3},
    {"txtKuanDu2", K::TextBox, "200", -1, 3},
    {"cboHouDu1", K::ComboBox, "20", -1, 2},
    {"cboHouDu2", K::ComboBox, "20", -1, 2},
    {"cboPoDu1", K::ComboBox, "0", -1, 5},
    {"cboPoDu2", K::ComboBox, "15", -1, 5},
    {"txtNeiShou1", K::TextBox, "0", -1, 6},
    {"txtNeiShou2", K::TextBox, "0", -1, 6},
    {"cboMode1", K::ComboBox, "1"},
    {"cboMode2", K::ComboBox, "1"},
    {"chkZuoJie", K::CheckBox, "0"},
    {"txtZuoGao", K::TextBox, "600", -1, 4},
    {"txtZuoHou", K::TextBox, "20", -1, 2},
    {"txtZuoShen", K::TextBox, "100", -1, 3},
    {"chkXiaGuaZuo", K::CheckBox, "1"},
    {"txtZuoXia", K::TextBox, "90", -1, 3},
    {"chkYouJie", K::CheckBox, "1"},
    {"txtYouGao", K::TextBox, "600", -1, 4},
    {"txtYouHou", K::TextBox, "20", -1, 2},
    {"txtYouShen", K::TextBox, "100", -1, 3},
    {"chkXiaGuaYou", K::CheckBox, "1"},
    {"txtYouXia", K::TextBox, "90", -1, 3},
    {"chkXTu", K::CheckBox, "0"},
    {"txtGJName", K::TextBox, "", -1, 5},
    {"txtGJNum", K::TextBox, "1", -1, 3},
    {"txtXTZiGao", K::TextBox, "100", -1, 3},
    {"chkGouJian", K::CheckBox, "1"},
    {"chkFenJian", K::CheckBox, "1"},
    {"chkBlock", K::CheckBox, "1"},
    {"chkID", K::CheckBox, "0"},
    {"txtID", K::TextBox, "100", -1, 3},
    {"chkDimPoDu", K::CheckBox, "0"},
};
// clang-format on

}  // namespace

// The span views the static array itself, so its rows stay valid for the whole run and keep the
// order written above.
std::span<const InputDefault> InputTable() { return kInputs; }

// A linear scan over the table with an exact, case-sensitive comparison of the whole name. The
// pointer goes into the static array and stays valid for the whole run; an unknown name gives
// nullptr.
const InputDefault* FindInput(std::string_view control) {
  const auto it = std::find_if(std::begin(kInputs), std::end(kInputs),
                               [control](const InputDefault& row) { return row.control == control; });
  return it == std::end(kInputs) ? nullptr : &*it;
}

// Each list is a function-local static, built once on the first call. The language makes that
// first build thread-safe. The list is returned by reference, so a caller may keep the reference.
const std::vector<std::string>& ComboItems(std::string_view control) {
  static const std::vector<std::string> thickness = {"0",  "8",  "10", "12", "14", "16",
                                                     "20", "24", "26", "30", "40", "50"};
  // Ordered from the steepest positive slope through "0" (position 7) to the steepest negative
  // one.
  static const std::vector<std::string> slope = {"50",  "30",  "20",    "15",  "12.5", "12",  "10", "0",
                                                 "-10", "-12", "-12.5", "-15", "-20",  "-30", "-50"};
  static const std::vector<std::string> factor = {"2", "3", "4", "5"};
  // The fourth entry, position 3, is the one kNoStiffener names, so moving it changes what that
  // constant means.
  static const std::vector<std::string> stiffener = {"1", "2", "3", "无"};
  static const std::vector<std::string> none;
  // Each end-1/end-2 pair of controls shares one list object.
  if (control == "cboHouDu1" || control == "cboHouDu2") return thickness;
  if (control == "cboPoDu1" || control == "cboPoDu2") return slope;
  if (control == "cboDuanBan" || control == "cboYiBan") return factor;
  if (control == "cboMode1" || control == "cboMode2") return stiffener;
  // Any other name gets this one shared empty list, so the reference returned is never dangling.
  // This covers "cboAngle" and every text box.
  return none;
}

}  // namespace bexel::member
