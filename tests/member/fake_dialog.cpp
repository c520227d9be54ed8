/*
 * Builds the fake dialog's control table from InputTable's defaults, with one preset per member
 * type. Beam, ColumnBeam and GableColumn each start from Column, then change type_, plate name,
 * angle and enabled states, so a change to Column carries into all three. Every lookup by name
 * goes through the map and throws on an unknown control.
 */
#include "member/fake_dialog.h"

#include <initializer_list>
#include <stdexcept>

#include "member/input_table.h"

namespace bexel::member::testing {
namespace {

void EnableAll(FakeDialog& dialog, std::initializer_list<std::string_view> controls, bool enabled) {
  for (std::string_view control : controls) dialog.Enable(control, enabled);
}

}  // namespace

// Each table row gets a Control whose text is its initial value. Only checkbox rows starting "1"
// are checked, and only the two mode combos get list index 0; the rest stay at -1 and enabled.
FakeDialog::FakeDialog() {
  for (const InputDefault& row : InputTable()) {
    Control& c = controls_[std::string(row.control)];
    c.text = std::string(row.initial);
    c.checked = row.kind == InputKind::CheckBox && row.initial == "1";
    if (row.control == "cboMode1" || row.control == "cboMode2") c.listIndex = 0;
  }
}

FakeDialog FakeDialog::Column() {
  FakeDialog d;
  d.Set("cboAngle", "90度");
  EnableAll(d, {"txtWidth2", "txtYiHou2", "cboDuanBan", "cboYiBan", "txtShen2", "chkDimPoDu"}, false);
  EnableAll(d, {"txtZuoGao", "txtZuoHou", "txtZuoShen", "txtZuoXia", "chkXiaGuaZuo"}, false);
  EnableAll(d, {"txtGJName", "txtGJNum", "txtXTZiGao", "chkGouJian", "chkFenJian", "chkID", "txtID"}, false);
  return d;
}

FakeDialog FakeDialog::Beam() {
  FakeDialog d = Column();
  // Column disabled txtShen2, so Beam turns it back on after the copy.
  d.type_ = 0;
  d.plateName_ = "端板2";
  d.Set("cboAngle", "10");
  d.Enable("txtShen2", true);
  EnableAll(d, {"chkZuoJie", "chkYouJie", "txtYouGao", "txtYouHou", "txtYouShen", "txtYouXia", "chkXiaGuaYou"}, false);
  return d;
}

FakeDialog FakeDialog::ColumnBeam() {
  FakeDialog d = Column();
  d.type_ = 2;
  d.Set("cboAngle", "10");
  EnableAll(d, {"cboPoDu2", "chkZuoJie", "chkYouJie", "txtYouXia", "chkXiaGuaYou"}, false);
  return d;
}

FakeDialog FakeDialog::GableColumn() {
  FakeDialog d = Column();
  d.type_ = 3;
  d.plateName_ = "端板2";
  d.Check("chkDuiZhong", true);
  // Both mode combos move to list index 3 through operator[], which throws if the table lacks
  // them.
  d["cboMode1"].listIndex = d["cboMode2"].listIndex = 3;
  EnableAll(d,
            {"chkJieMian", "chkWidth", "chkYiHou", "txtJieMian2", "chkAngle", "cboAngle", "txtKuanDu1", "txtKuanDu2"},
            false);
  EnableAll(d, {"chkZuoJie", "chkYouJie", "txtYouGao", "txtYouHou", "txtYouShen", "txtYouXia", "chkXiaGuaYou"}, false);
  d.Enable("txtShen2", true);
  return d;
}

// The setters return *this for chaining and reach the control through operator[], so a misspelt
// name throws instead of creating a control.
FakeDialog& FakeDialog::Set(std::string_view control, std::string text) {
  (*this)[control].text = std::move(text);
  return *this;
}

FakeDialog& FakeDialog::Check(std::string_view control, bool checked) {
  (*this)[control].checked = checked;
  return *this;
}

FakeDialog& FakeDialog::Enable(std::string_view control, bool enabled) {
  (*this)[control].enabled = enabled;
  return *this;
}

// The map's std::less<> lets find take the string_view without building a string. One is built
// only for the error message.
FakeDialog::Control& FakeDialog::operator[](std::string_view control) {
  const auto it = controls_.find(control);
  if (it == controls_.end()) throw std::out_of_range("no control " + std::string(control));
  return it->second;
}

const FakeDialog::Control& FakeDialog::At(std::string_view control) const {
  const auto it = controls_.find(control);
  if (it == controls_.end()) throw std::out_of_range("no control " + std::string(control));
  return it->second;
}

}  // namespace bexel::member::testing
