// The bolt-hole dialog's handlers: joint type, position and stiffener clicks, the change
// handlers of the inputs, and the live labels (spacing sums, overhangs h1 and h2, capacity).
#include <cmath>
#include <numeric>

#include "boltholes/capacity.h"
#include "boltholes/da_kong_checks.h"
#include "boltholes/frm_da_kong.h"
#include "boltholes/plate_specs.h"
#include "common/numbers.h"
#include "common/text_ops.h"
#include "forms/text_metrics.h"

namespace bexel::boltholes {
namespace {

constexpr std::string_view kSumCaption = "孔距总和";
// Shown in the capacity labels while no value can be computed.
constexpr std::string_view kUnset = "=";

// The value of a text that is numeric and an integer.
std::optional<long> WholeValue(std::string_view text) {
  // Example: " 45 " gives 45.
  const std::string trimmed = Trim(text);
  if (!IsInteger(trimmed)) return std::nullopt;
  const double value = CDbl(trimmed);
  // Values beyond 2147483647 in magnitude give nothing, so CLng stays within 32-bit range;
  // "3000000000" is treated as not a whole number.
  if (std::abs(value) > 2147483647.0) return std::nullopt;
  return CLng(value);
}

std::string Joined(const std::vector<long>& values) {
  std::string text;
  for (long value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
  return text;
}

}  // namespace

std::string frmDaKong::Text(std::string_view control, int index) const {
  // Spacing indices 0 to kSpacingRows - 1 read the dialog's own box vectors; every other control
  // or index goes to the base dialog.
  if (index >= 0 && index < kSpacingRows) {
    if (control == "txtDJia") return upperBoxes_[static_cast<std::size_t>(index)]->Text();
    if (control == "txtDJian") return lowerBoxes_[static_cast<std::size_t>(index)]->Text();
  }
  return Dialog::Text(control, index);
}

// The plate combo's tag is "1" while values are being loaded; the handlers return early then.
bool frmDaKong::Loading() const { return Ctl("cboDuanBan").Tag() == "1"; }

int frmDaKong::SelectedOption(std::string_view name) const {
  for (forms::OptionButton* option : Array<forms::OptionButton>(name)) {
    // Returns the index of the first selected option, or -1 when none is selected; ShowOverhangs
    // does nothing for -1.
    if (option->Value()) return option->Index();
  }
  return -1;
}

void frmDaKong::WireHandlers() {
  for (int i = 0; i < 3; ++i) {
    Get<forms::OptionButton>("optJieTou", i).OnClick = Handler([this, i] { JointTypeClick(i); });
    Get<forms::OptionButton>("optDingWei", i).OnClick = [this, i] { Trapped([this, i] { PositionClick(i); }); };
    Chk("chkBu", i).OnClick = Handler([this] { StiffenerClick(); });
  }
  auto& plate = Cbo("cboDuanBan");
  plate.OnChange = Handler([this] { PlateChange(); });
  plate.OnClick = Handler([this] { PlateChange(); });
  auto& section = Cbo("cboXingGang");
  section.OnChange = Handler([this] { SectionChange(); });
  section.OnClick = Handler([this] { SectionChange(); });
  const auto refresh = Handler([this] {
    // RefreshCapacity checks Loading again and also checks the section combo's tag.
    if (!Loading()) RefreshCapacity();
  });
  Cbo("cboJi").OnClick = refresh;
  Txt("txtM").OnChange = refresh;
  Txt("txtXiShu").OnChange = refresh;
  for (int row = 0; row < kSpacingRows; ++row) {
    Txt("txtDJia", row).OnChange = Handler([this] { SpacingChange(true); });
    Txt("txtDJian", row).OnChange = Handler([this] { SpacingChange(false); });
  }
}

void frmDaKong::JointTypeClick(int index) {
  if (Loading()) return;
  const bool columnBeam = index == 0;
  // Joint type 0 does not allow position 2, so a selected position 2 moves to 1.
  if (columnBeam && Get<forms::OptionButton>("optDingWei", 2).Value()) {
    Get<forms::OptionButton>("optDingWei", 2).SetValue(false);
    Get<forms::OptionButton>("optDingWei", 1).SetValue(true);
  }
  Get<forms::PictureBox>("Pic").SetPictureName(std::string(kJointPictures[index]));
  for (int label : {19, 20}) SetAvailable("Lb", columnBeam, label);
  // Shelf thickness and corner cut can be used only for joint type 0.
  SetAvailable("txtGeBanHou", columnBeam);
  SetAvailable("txtQieJiao", columnBeam);
  SetAvailable("optDingWei", !columnBeam, 2);
}

void frmDaKong::PositionClick(int index) {
  if (Loading()) return;
  ShowOverhangs(index);
  // Stiffener 0 is unavailable at position 0, and stiffener 2 at position 2.
  SetAvailable("chkBu", index != 0, 0);
  SetAvailable("chkBu", index != 2, 2);
}

void frmDaKong::StiffenerClick() {
  bool any = false;
  // Any ticked stiffener makes thickness and length available; that availability decides whether
  // an invalid stiffener input stops the confirm.
  for (int i = 0; i < 3; ++i) any = any || Chk("chkBu", i).Value() == 1;
  for (int label : {10, 11}) SetAvailable("Lb", any, label);
  SetAvailable("cboHJin", any);
  SetAvailable("txtLJin", any);
}

void frmDaKong::PlateChange() {
  if (Loading()) return;
  // Plate and spacing changes rerun the position handler to redraw h1 and h2, then the capacity; a
  // section change redraws only the overhangs.
  PositionClick(SelectedOption("optDingWei"));
  RefreshCapacity();
}

void frmDaKong::SectionChange() {
  if (Loading()) return;
  PositionClick(SelectedOption("optDingWei"));
}

void frmDaKong::SpacingChange(bool upper) {
  if (Loading()) return;
  ShowSum(upper);
  PositionClick(SelectedOption("optDingWei"));
  RefreshCapacity();
}

// The boxes from d00 on, up to the first that is empty or holds no whole number.
void frmDaKong::ShowSum(bool upper) {
  long sum = 0;
  for (const forms::TextBox* box : upper ? upperBoxes_ : lowerBoxes_) {
    const std::optional<long> value = WholeValue(box->Text());
    if (!value) break;
    sum += *value;
  }
  // A sum of 0 shows only the caption, with no number.
  Get<forms::Label>("Lb", upper ? 23 : 28).SetCaption(std::string(kSumCaption) + (sum == 0 ? "" : std::to_string(sum)));
}

// h1 and h2: the plate length not covered by the section lies above it, below it or half on
// each side; less the edge rows' d00 when they hold whole numbers.
void frmDaKong::ShowOverhangs(int position) {
  const std::vector<std::string> plate = SpecParts(Cbo("cboDuanBan").Text());
  const std::vector<std::string> section = SpecParts(Cbo("cboXingGang").Text());
  const std::optional<long> length = plate.size() >= 3 ? WholeValue(plate[2]) : std::nullopt;
  const std::optional<long> height = section.size() == 4 ? WholeValue(section[0]) : std::nullopt;
  if (!length || !height || position < 0) return;
  // Example: L = 900 and H = 700 at position 1 give c = 200, h1 = h2 = 100; an upper d00 of 40
  // then shows 60 after the edge row. At position 0, h1 and its net value are 0.
  const double c = static_cast<double>(*length - *height);
  const std::optional<long> a = WholeValue(upperBoxes_.front()->Text());
  const std::optional<long> b = WholeValue(lowerBoxes_.front()->Text());
  const double h1 = position == 0 ? 0 : position == 1 ? c / 2 : c;
  const double h2 = position == 2 ? 0 : position == 1 ? c / 2 : c;
  auto less = [](double h, std::optional<long> edge) { return edge ? NumberText(h - static_cast<double>(*edge)) : ""; };
  Get<forms::Label>("Lb", 24).SetCaption("其中h1为" + NumberText(h1));
  Get<forms::Label>("Lb", 25).SetCaption("h1扣除边孔为" + (position == 0 ? "0" : less(h1, a)));
  Get<forms::Label>("Lb", 27).SetCaption("其中h2为" + NumberText(h2));
  Get<forms::Label>("Lb", 26).SetCaption("h2扣除边孔为" + (position == 2 ? "0" : less(h2, b)));
}

bool frmDaKong::SilentCheck() {
  // A fresh check each time, so the lists never carry over from the previous run.
  DaKongCheck check(*this);
  return RunSilentCheck(check);
}

bool frmDaKong::RunSilentCheck(DaKongCheck& check) {
  return forms::Trap(ui(), kSilentCheckTitle, false, [&] {
    // The lists are cleared first, so a trapped error leaves them empty; when the checks fail,
    // they still hold the spacings accepted before the failure.
    mUpperList.clear();
    mLowerList.clear();
    const bool passed = boltholes::SilentCheck(check);
    mUpperList = Joined(check.upper);
    mLowerList = Joined(check.lower);
    // The pretension label follows the bolt diameter whenever that row has passed.
    if (check.boltDiameter > 0) {
      Get<forms::Label>("Lb", 57).SetCaption("1M" + std::to_string(check.boltDiameter) + "螺栓预拉力P");
    }
    return passed;
  });
}

void frmDaKong::RefreshCapacity() {
  // Also skipped while the section combo's tag is "1".
  if (Loading() || Ctl("cboXingGang").Tag() == "1") return;
  Trapped([this] { ShowCapacity(); });
}

void frmDaKong::ShowCapacity() {
  // Labels are reset and the unit marks hidden first, so each early return below leaves "="
  // showing.
  for (int label = 63; label <= 66; ++label) Get<forms::Label>("Lb", label).SetCaption(std::string(kUnset));
  for (std::string_view unit : {"lbDian", "lbM"}) {
    for (int i = 0; i < 2; ++i) Ctl(unit, i).SetVisible(false);
  }
  const std::string mText = Trim(Txt("txtM").Text());
  // P needs an even diameter from 6 to 40 and a grade from the list; P is shown before the other
  // figures are checked.
  if (!IntegerInRange(mText, 6, 40) || CLng(mText) % 2 != 0) return;
  const std::optional<long> p = Pretension(Cbo("cboJi").ListIndex(), CLng(mText));
  if (!p) return;
  Get<forms::Label>("Lb", 63).SetCaption("=" + std::to_string(*p) + "KN");

  const std::vector<std::string> plate = SpecParts(Cbo("cboDuanBan").Text());
  const std::optional<double> length = plate.size() >= 3 ? ParseNumber(plate[2]) : std::nullopt;
  // Length and friction are checked here with the check tables' bounds; the friction is read only
  // here, not by the silent check.
  if (!length || *length < 200 || *length > 1500) return;
  const std::optional<double> friction = ParseNumber(Trim(Txt("txtXiShu").Text()));
  if (!friction || *friction < 0.30 || *friction > 0.55) return;
  DaKongCheck check(*this);
  if (!RunSilentCheck(check)) return;

  // The shear capacity takes the number of accepted rows in each group, not their spacings.
  Get<forms::Label>("Lb", 64).SetCaption(
      "=" + FormatFixed(ShearCapacity(check.upper.size(), check.lower.size(), *friction, *p), 1) + "KN");
  const BoltRows rows{check.upper, check.lower, check.plateLength};
  Get<forms::Label>("Lb", 65).SetCaption("=" + FormatFixed(MidAxisMoment(rows, *p).value, 1) + "KN");
  Get<forms::Label>("Lb", 66).SetCaption("=" + FormatFixed(LowestRowMoment(rows, *p).value, 1) + "KN");
  PlaceUnitLabels(0);
  PlaceUnitLabels(1);
}

// "." and "M" follow the moment's value, which is as wide as its text.
void frmDaKong::PlaceUnitLabels(int moment) {
  auto& value = Get<forms::Label>("Lb", 65 + moment);
  // The value label is sized to its caption: pixel width rounded up, converted to twips.
  const int width =
      static_cast<int>(std::ceil(forms::TextPixelWidth(forms::Font{}, value.Caption()))) * forms::kTwipsPerPixel;
  value.SetWidth(width);
  auto& dot = Ctl("lbDian", moment);
  auto& unit = Ctl("lbM", moment);
  // The dot sits 1 twip right of the value, and the unit 5 twips right of the dot's left edge.
  dot.SetLeft(value.Left() + value.Width() + 1);
  unit.SetLeft(dot.Left() + 5);
  dot.SetVisible(true);
  unit.SetVisible(true);
}

}  // namespace bexel::boltholes
