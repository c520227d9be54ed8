// The rules between the inputs of the member dialog: what each check box switches on, the slope
// and its dimension, the connections and the plate at end 2, the detail drawing, the stiffeners
// that follow the plate thickness; and the redraw that every input change ends with.
#include <string>

#include "common/numbers.h"
#include "common/slope_text.h"
#include "member/form1.h"
#include "member/geometry/member_angle.h"
#include "member/member_names.h"
#include "member/member_types.h"
#include "member/standard_slopes.h"

namespace bexel::member {
namespace {

// Text boxes whose every change redraws. The member name is among them so that a banner about
// it goes away as soon as the name is corrected.
// clang-format off
constexpr std::string_view kRedrawTexts[] = {
    "txtDingChang", "txtFuBanHou", "txtGJNum",   "txtJieMian1", "txtJieMian2", "txtKuanDu1", "txtKuanDu2",
    "txtNeiShou1",  "txtNeiShou2", "txtShen1",   "txtShen2",    "txtWidth1",   "txtWidth2",  "txtXTZiGao",
    "txtYiHou1",    "txtYiHou2",   "txtYouGao",  "txtYouHou",   "txtYouShen",  "txtYouXia",  "txtZiGaoJM",
    "txtZuoGao",    "txtZuoHou",   "txtZuoShen", "txtZuoXia",   "txtGJName",
};
// clang-format on

// Combo boxes whose choice of an item redraws.
constexpr std::string_view kRedrawPicks[] = {"cboDuanBan", "cboYiBan", "cboMode1", "cboMode2"};

// EndTwoRule leaves the end-2 slope (Label1(7) and cboPoDu2) available under a connection only
// while chkYouJie shows this caption.
constexpr std::string_view kColumnJointCaption = "端部右接";

// A thickness carries stiffeners from 8 to 50 inclusive. For example, "10" gives true, while "6",
// "60" and any text that ParseNumber rejects give false.
bool ThicknessCarriesStiffeners(std::string_view text) {
  const std::optional<double> value = ParseNumber(text);
  return value && *value >= 8 && *value <= 50;
}

}  // namespace

void Form1::WireOptions() {
  // A text change or a picked item only redraws; none of these inputs switches another.
  for (std::string_view name : kRedrawTexts) Txt(name).OnChange = Handler([this] { YuLan(); });
  for (std::string_view name : kRedrawPicks) Cbo(name).OnClick = Handler([this] { YuLan(); });
  // The slopes of the two ends redraw both on typing (Change) and on picking an item (Click).
  for (const char* name : {"cboPoDu1", "cboPoDu2"}) {
    Cbo(name).OnChange = Handler([this] { YuLan(); });
    Cbo(name).OnClick = Handler([this] { YuLan(); });
  }
  // Each thickness combo runs ThicknessRule with its own end number, 1 or 2, captured by value.
  for (int end : {1, 2}) {
    auto& thickness = Cbo("cboHouDu" + std::to_string(end));
    thickness.OnChange = Handler([this, end] { ThicknessRule(end); });
    thickness.OnClick = Handler([this, end] { ThicknessRule(end); });
  }
  Cbo("cboAngle").OnChange = Handler([this] { SlopeTextRule(); });
  Cbo("cboAngle").OnClick = Handler([this] { SlopeTextRule(); });
  // Each option button captures its own array index, so a click switches to the type it stands
  // for.
  for (auto* option : Array<forms::OptionButton>("optType")) {
    const int type = option->Index();
    option->OnClick = Handler([this, type] { SwitchType(type); });
  }

  for (const auto& [check, input] : {std::pair{"chkJieMian", "txtJieMian2"}, std::pair{"chkWidth", "txtWidth2"},
                                     std::pair{"chkYiHou", "txtYiHou2"}, std::pair{"chkDingChang", "txtDingChang"},
                                     std::pair{"chkDuanBan", "cboDuanBan"}, std::pair{"chkYiBan", "cboYiBan"}}) {
    // The structured-binding names are copied into named captures because, before C++20, a lambda
    // cannot capture a structured binding directly.
    WireCheckBox(check, [this, check = check, input = input] { SecondValueRule(check, input); });
  }
  WireCheckBox("chkZiGaoJM", [this] {
    const bool on = Checked("chkZiGaoJM");
    SetAvailable("txtZiGaoJM", on);
    // Label1(12) is the "字高:" label next to the section text height.
    SetAvailable("Label1", on, 12);
    FocusInput(Ctl("txtZiGaoJM"));
    YuLan();
  });
  for (const auto& [check, input] :
       {std::pair{"chkID", "txtID"}, std::pair{"chkXiaGuaZuo", "txtZuoXia"}, std::pair{"chkXiaGuaYou", "txtYouXia"}}) {
    WireCheckBox(check, [this, check = check, input = input] {
      SetAvailable(input, Checked(check));
      YuLan();
    });
  }
  // Checking the total weight also checks the part weights. Unchecking the part weights unchecks
  // the total below, so these clicks never leave chkGouJian on with chkFenJian off.
  WireCheckBox("chkGouJian", [this] {
    if (Checked("chkGouJian")) Chk("chkFenJian").SetValue(1);
  });
  WireCheckBox("chkFenJian", [this] {
    if (!Checked("chkFenJian")) Chk("chkGouJian").SetValue(0);
  });
  WireCheckBox("chkDuiZhong", [this] { YuLan(); });
  WireCheckBox("chkDimPoDu", [this] {
    // A non-empty Tag means DetailRule is setting the box itself. That click then skips the
    // redraw, since DetailRule redraws once at its end.
    if (Chk("chkDimPoDu").Tag().empty()) YuLan();
  });
  WireCheckBox("chkAngle", [this] { AngleCheckRule(); });
  WireCheckBox("chkZuoJie", [this] { LeftJointRule(); });
  WireCheckBox("chkYouJie", [this] { RightJointRule(); });
  WireCheckBox("chkXTu", [this] { DetailRule(); });
}

// Every check-box rule runs through Handler, as the other click handlers do.
void Form1::WireCheckBox(std::string_view name, std::function<void()> rule) {
  Chk(name).OnClick = Handler(std::move(rule));
}

// The second value, such as txtJieMian2 or cboDuanBan, is available only while its box is checked,
// and it takes the focus.
void Form1::SecondValueRule(std::string_view checkBox, std::string_view input) {
  SetAvailable(input, Checked(checkBox));
  FocusInput(Ctl(input));
  YuLan();
}

bool Form1::SlopeIsStandard() const { return IsStandardSlope(Cbo("cboAngle").Text()); }

bool Form1::AnyJointChecked() const { return Checked("chkZuoJie") || Checked("chkYouJie"); }

// A connection counts here only where the type offers it: a beam keeps the stored value of
// its (unavailable) connection boxes, which must not take the slope dimension away.
void Form1::AngleCheckRule() {
  // A non-empty Tag on chkAngle turns this rule and SlopeTextRule into no-ops.
  if (!Chk("chkAngle").Tag().empty()) return;
  auto& angle = Cbo("cboAngle");
  if (Checked("chkAngle")) {
    SetAvailable(angle, true);
    FocusInput(angle);
    // For example, a beam with chkZuoJie stored as checked but unavailable counts no connection,
    // so the slope dimension then depends on the slope text alone.
    const bool joint =
        (Ctl("chkZuoJie").Enabled() && Checked("chkZuoJie")) || (Ctl("chkYouJie").Enabled() && Checked("chkYouJie"));
    SetAvailable("chkDimPoDu", !joint && SlopeIsStandard());
    // Every slope item shows in the list at once.
    angle.SetDropDownRows(angle.ListCount());
  } else {
    SetAvailable(angle, false);
    SetAvailable("chkDimPoDu", false);
  }
  YuLan();
}

void Form1::SlopeTextRule() {
  if (!Chk("chkAngle").Tag().empty()) return;
  // Only a beam or a column-beam can dimension a slope; for a column or a gable column the box
  // stays unavailable.
  const bool slopedType = mMemberType == kBeam || mMemberType == kColumnBeam;
  SetAvailable("chkDimPoDu", slopedType && Checked("chkAngle") && SlopeIsStandard());
  YuLan();
}

void Form1::LeftJointRule() {
  // A click on an unavailable left-connection box changes nothing, not even the redraw.
  if (!Ctl("chkZuoJie").Enabled()) return;
  const bool on = Checked("chkZuoJie");
  for (int item : {0, 1}) SetAvailable("lbZuo", on, item);
  for (const char* name : {"txtZuoGao", "txtZuoHou", "txtZuoShen"}) SetAvailable(name, on);
  SetAvailable("txtZuoXia", on && Checked("chkXiaGuaZuo"));
  SetAvailable("chkXiaGuaZuo", on);
  EndTwoRule();
  YuLan();
}

void Form1::RightJointRule() {
  const auto& joint = Chk("chkYouJie");
  if (!joint.Tag().empty() || !joint.Enabled()) return;
  const bool on = Checked("chkYouJie");
  for (int item : {0, 1}) SetAvailable("lbYou", on, item);
  for (const char* name : {"txtYouGao", "txtYouHou", "txtYouShen"}) SetAvailable(name, on);
  SetAvailable("txtYouXia", on && Checked("chkXiaGuaYou"));
  // Unlike the left side, the right lower plate is offered only when IsVerticalSlopeText accepts
  // the slope text.
  SetAvailable("chkXiaGuaYou", on && IsVerticalSlopeText(Cbo("cboAngle").Text()));
  EndTwoRule();
  YuLan();
}

// With a connection, end 2 is a column's top plate: no extension, no slope dimension.
void Form1::EndTwoRule() {
  auto& frame = Get<forms::Frame>("Frame1", 8);
  // Either connection turns end 2 into a top plate: the extension (Label1(11), txtShen2) and the
  // slope dimension become unavailable, and the frame caption changes.
  if (AnyJointChecked()) {
    for (const auto& [name, index] :
         {std::pair{"chkDimPoDu", forms::kNoIndex}, std::pair{"Label1", 11}, std::pair{"txtShen2", forms::kNoIndex}}) {
      SetAvailable(name, false, index);
    }
    frame.SetCaption("顶板特征");
    // For example, with chkYouJie showing "端部右接", the end-2 slope stays available. Under any other
    // caption, Label1(7) and cboPoDu2 are switched off.
    const bool column = Chk("chkYouJie").Caption() == kColumnJointCaption;
    SetAvailable("Label1", column, 7);
    SetAvailable("cboPoDu2", column);
    return;
  }
  for (const auto& [name, index] : {std::pair{"Label1", 11}, std::pair{"txtShen2", forms::kNoIndex},
                                    std::pair{"Label1", 7}, std::pair{"cboPoDu2", forms::kNoIndex}}) {
    SetAvailable(name, true, index);
  }
  frame.SetCaption("端板2特征");
  // With no connection, the dimension comes back only while cboAngle is available and its text is
  // a standard slope.
  SetAvailable("chkDimPoDu", Ctl("cboAngle").Enabled() && SlopeIsStandard());
}

void Form1::DetailRule() {
  const bool on = Checked("chkXTu");
  for (int item : {0, 1, 2}) SetAvailable("lbXTu", on, item);
  for (const char* name : {"txtGJName", "txtGJNum", "txtXTZiGao", "chkGouJian", "chkFenJian", "chkID"}) {
    SetAvailable(name, on);
  }
  SetAvailable("txtID", on && Checked("chkID"));
  auto& name = Txt("txtGJName");
  // A name is filled in only when the box is empty, from the type and the last name confirmed for
  // that type.
  if (on && name.Text().empty()) {
    name.SetText(DetailMemberName(mMemberType, mLastName[static_cast<std::size_t>(mMemberType)]));
  }

  // While a detail drawing is on, the enlargements are off, in line with the chkXTu caption that
  // forbids thickening plates. A gable column never gets flange enlargement.
  SetAvailable("chkDuanBan", !on);
  SetAvailable("chkYiBan", !on && mMemberType != kGableColumn);
  SetAvailable("cboDuanBan", Ctl("chkDuanBan").Enabled() && Checked("chkDuanBan"));
  SetAvailable("cboYiBan", Ctl("chkYiBan").Enabled() && Checked("chkYiBan"));
  SetAvailable("chkZiGaoJM", !on);
  SetAvailable("Label1", !on && Checked("chkZiGaoJM"), 12);
  SetAvailable("txtZiGaoJM", !on && Checked("chkZiGaoJM"));

  auto& dimension = Chk("chkDimPoDu");
  // The Tag is "1" only while this code sets the value, so the box's own handler does not redraw
  // in between. Nothing changes when the box is unavailable.
  if (dimension.Enabled()) {
    dimension.SetTag("1");
    if (on && Ctl("cboAngle").Enabled() && SlopeIsStandard()) {
      SetAvailable(dimension, true);
      dimension.SetValue(1);
    } else if (!on) {
      dimension.SetValue(0);
    }
    dimension.SetTag("");
  }
  YuLan();
}

void Form1::ThicknessRule(int end) {
  const std::string suffix = std::to_string(end);
  const bool stiffeners = ThicknessCarriesStiffeners(Cbo("cboHouDu" + suffix).Text());
  // At end 2 of a column, only a thickness in range changes anything. For example, "10" enables
  // lbJin2 and cboMode2, while "6" leaves them as they were. At end 1, or for any other type, the
  // range both enables and disables them.
  if (end == 1 || mMemberType != kColumn || stiffeners) {
    SetAvailable("lbJin" + suffix, stiffeners);
    SetAvailable("cboMode" + suffix, stiffeners);
  }
  YuLan();
}

}  // namespace bexel::member
