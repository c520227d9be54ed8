// The bolt-hole dialog's construction and load: the last confirmed record restored from
// "Bexel_DK.dat" (or the defaults), then the joint picture, the position labels, the sums and
// the capacity figures refreshed from what was restored.
#include "boltholes/frm_da_kong.h"
#include "boltholes/plate_specs.h"
#include "common/error.h"
#include "common/numbers.h"

namespace bexel::boltholes {
namespace {

// The loading flag: the tag "1" of a combo box.
void SetFlag(forms::Control& control, bool on) { control.SetTag(on ? "1" : ""); }

// Returns member `index` of the control array `name`, raising a subscript-out-of-range error when
// no such member exists; Restore passes indices read from the stored record through it.
template <class T>
T& Member(const forms::Form& form, std::string_view name, int index) {
  if (form.Find(name, index) == nullptr) Raise(ErrorNumber::SubscriptOutOfRange);
  return form.Get<T>(name, index);
}

}  // namespace

// The controls must exist before Array collects the two spacing groups into upperBoxes_ and
// lowerBoxes_, and the handlers are wired only after the design values are in place.
frmDaKong::frmDaKong(forms::Ui& ui) : forms::Dialog(ui, "frmDaKong") {
  CreateLayout();
  upperBoxes_ = Array<forms::TextBox>("txtDJia");
  lowerBoxes_ = Array<forms::TextBox>("txtDJian");
  SetDesignValues();
  WireHandlers();
  WireExits();
}

void frmDaKong::OnLoad() {
  auto& plate = Ctl("cboDuanBan");
  auto& section = Ctl("cboXingGang");
  // All of this runs inside Trap; the plate combo's flag is on while the record or the defaults
  // are applied, and the section combo's flag is on while the sums are refreshed.
  const bool loaded = forms::Trap(ui(), MessageTitle(), [&] {
    auto& slopes = Cbo("cboPoDu");
    // Shows all 17 slopes without scrolling.
    slopes.SetDropDownRows(slopes.ListCount());
    SetFlag(plate, true);
    const StoredSettings stored = LoadSettings();
    if (stored.record) {
      Restore(*stored.record);
    } else {
      ApplyDefaults();
    }
    SetFlag(plate, false);
    JointTypeClick(SelectedOption("optJieTou"));
    SetFlag(section, true);
    PlateChange();
    SpacingChange(true);
    SpacingChange(false);
    SetFlag(section, false);
    RefreshCapacity();
  });
  // When Trap returns false, either flag may still be set, so both are cleared here.
  if (!loaded) {
    SetFlag(plate, false);
    SetFlag(section, false);
  }
}

// Runs only when no record was stored; it repeats the grade and the two option choices of
// SetDesignValues.
void frmDaKong::ApplyDefaults() {
  Cbo("cboJi").SetListIndex(2);
  Get<forms::OptionButton>("optJieTou", 1).SetValue(true);
  Get<forms::OptionButton>("optDingWei", 1).SetValue(true);
}

void frmDaKong::Restore(const BoltHoleRecord& r) {
  // The recent plate and section texts are stored separated by "/"; each combo is emptied and
  // refilled before its current text is set below.
  for (auto [field, name] : {std::pair{kRecentPlates, "cboDuanBan"}, std::pair{kRecentSections, "cboXingGang"}}) {
    forms::ComboBox& combo = Cbo(name);
    combo.Clear();
    for (const std::string& spec : SubValues(r[field], '/')) combo.AddItem(spec);
  }
  Cbo("cboDuanBan").SetText(r[kPlateSpec]);
  Cbo("cboXingGang").SetText(r[kSectionSpec]);
  Txt("txtB1").SetText(r[kB1]);
  Txt("txtB2").SetText(r[kB2]);
  // Only the text before the first comma is kept; when there is no comma, find gives npos and the
  // whole text is kept.
  Cbo("cboPoDu").SetText(r[kSlope].substr(0, r[kSlope].find(',')));
  Cbo("cboScale").SetText(r[kMagnification]);
  Member<forms::OptionButton>(*this, "optJieTou", CInt(r[kJointType])).SetValue(true);
  Member<forms::OptionButton>(*this, "optDingWei", CInt(r[kPosition])).SetValue(true);
  Member<forms::OptionButton>(*this, "optKongDong", CInt(r[kHoleSymbol])).SetValue(true);
  Chk("chkShiXin").SetValue(CInt(r[kSolidHoles]));
  // The three stiffener fields follow one another from kUpperStiffeners.
  for (int i = 0; i < 3; ++i) Chk("chkBu", i).SetValue(CInt(r[kUpperStiffeners + static_cast<std::size_t>(i)]));
  Cbo("cboJi").SetListIndex(CInt(r[kBoltGrade]));
  Txt("txtM").SetText(r[kBoltDiameter]);
  Txt("txtXiShu").SetText(r[kFriction]);
  Txt("txtDa").SetText(r[kHoleAllowance]);
  Txt("txtNum").SetText(r[kDrawingNumber]);
  Txt("txtZiGao").SetText(r[kTextHeight]);
  // The first four boxes of each group are emptied before the stored lists are written in from box
  // 0.
  for (int i = 0; i < 4; ++i) {
    Txt("txtDJia", i).SetText("");
    Txt("txtDJian", i).SetText("");
  }
  RestoreSpacings(r[kUpperSpacings], "txtDJia");
  RestoreSpacings(r[kLowerSpacings], "txtDJian");
  Cbo("cboHJin").SetText(r[kStiffenerThickness]);
  Txt("txtLJin").SetText(r[kStiffenerLength]);
  Txt("txtGeBanHou").SetText(r[kShelfThickness]);
  Txt("txtQieJiao").SetText(r[kCornerCut]);
}

// A list of more than 13 values does not fit the boxes and is left out.
void frmDaKong::RestoreSpacings(std::string_view field, std::string_view group) {
  // Splits the field at commas and fills boxes 0, 1, ... of the group in order.
  const std::vector<std::string> values = SubValues(field, ',');
  if (values.size() > kMostSpacings) return;
  for (std::size_t i = 0; i < values.size(); ++i) Txt(group, static_cast<int>(i)).SetText(values[i]);
}

}  // namespace bexel::boltholes
