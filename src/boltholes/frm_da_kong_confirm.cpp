// The ways out of the bolt-hole dialog: confirm (the checks in order, the record, the settings
// file, the result), cancel and the close box, and the help box.
#include "boltholes/da_kong_checks.h"
#include "boltholes/frm_da_kong.h"
#include "boltholes/plate_specs.h"
#include "common/numbers.h"
#include "common/text_ops.h"
#include "common/version.h"
#include "session/session.h"

namespace bexel::boltholes {
namespace {

// Copies the combo's list items, in list order.
std::vector<std::string> ItemsOf(const forms::ComboBox& combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
  return items;
}

// Joins the recent specs with "/".
std::string JoinedSpecs(const std::vector<std::string>& specs) { return JoinText(specs, '/'); }

}  // namespace

void frmDaKong::WireExits() {
  // OK runs the checks in Confirm; Cancel unloads at once and leaves the session result alone.
  Get<forms::CommandButton>("cmdOk").OnClick = Handler([this] { Confirm(); });
  Get<forms::CommandButton>("cmdCancel").OnClick = Handler([this] { Unload(); });
  Get<forms::CommandButton>("cmdHelp").OnClick =
      Handler([this] { ui().Information(std::string(kDaKongCaption) + "V" + VersionText(), MessageTitle()); });
}

void frmDaKong::OnQueryUnload(forms::UnloadMode mode, bool& /*cancel*/) {
  // Only closing from the control menu clears the session result; other unload modes keep it.
  if (mode == forms::UnloadMode::ControlMenu) session::Session().gResult.clear();
}

void frmDaKong::Confirm() {
  // The check reads through this dialog, so the spacing boxes come from the overridden Text.
  DaKongCheck check(*this);
  const auto failure =
      RunConfirmChecks(check, [this](const std::string& allowance) { Txt("txtDa").SetText(allowance); });
  if (failure) {
    ShowCheckFailure(*failure);
    return;
  }
  const BoltHoleRecord record = BuildRecord(check);
  // Kept for UpperList and LowerList after the dialog closes.
  mUpperList = record[kUpperSpacings];
  mLowerList = record[kLowerSpacings];
  SaveSettings(record);  // a failure is reported and the dialog stays open
  // The joined record is the dialog's result for the session.
  session::Session().gResult = JoinRecord(record);
  Unload();
}

BoltHoleRecord frmDaKong::BuildRecord(const DaKongCheck& c) const {
  // Joins the accepted spacings with ",", d00 first.
  auto joined = [](const std::vector<long>& values) {
    std::string text;
    for (long value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
  };
  auto trimmed = [this](std::string_view control) { return Trim(Edit(control).Text()); };
  auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  BoltHoleRecord r;
  // Fields normalised by a rule (specs, slope, allowance, spacings and stiffener fallbacks) come
  // from the check; the others come from the trimmed control text.
  r[kPlateSpec] = c.plateSpec;
  r[kSectionSpec] = c.sectionSpec;
  r[kB1] = trimmed("txtB1");
  r[kB2] = trimmed("txtB2");
  // The blank-free slope text, followed by the angle in radians.
  r[kSlope] = c.slopeText + "," + NumberText(c.angle);
  r[kMagnification] = trimmed("cboScale");
  r[kJointType] = std::to_string(SelectedOption("optJieTou"));
  r[kPosition] = std::to_string(SelectedOption("optDingWei"));
  // "1" when the first hole option is not selected.
  r[kHoleSymbol] = flag(!Get<forms::OptionButton>("optKongDong", 0).Value());
  r[kSolidHoles] = std::to_string(Chk("chkShiXin").Value());
  for (int i = 0; i < 3; ++i)
    r[kUpperStiffeners + static_cast<std::size_t>(i)] = std::to_string(Chk("chkBu", i).Value());
  r[kBoltGrade] = std::to_string(Cbo("cboJi").ListIndex());
  r[kBoltDiameter] = trimmed("txtM");
  r[kFriction] = trimmed("txtXiShu");
  r[kHoleAllowance] = c.holeAllowance;
  r[kDrawingNumber] = trimmed("txtNum");
  r[kTextHeight] = trimmed("txtZiGao");
  r[kUpperSpacings] = joined(c.upper);
  r[kLowerSpacings] = joined(c.lower);
  r[kStiffenerThickness] = c.stiffenerThickness;
  r[kStiffenerLength] = c.stiffenerLength;
  r[kShelfThickness] = trimmed("txtGeBanHou");
  r[kCornerCut] = trimmed("txtQieJiao");
  // The recent list is built from the combo's items and the accepted spec.
  r[kRecentPlates] = JoinedSpecs(RecentSpecs(ItemsOf(Cbo("cboDuanBan")), c.plateSpec));
  r[kRecentSections] = JoinedSpecs(RecentSpecs(ItemsOf(Cbo("cboXingGang")), c.sectionSpec));
  return r;
}

}  // namespace bexel::boltholes
