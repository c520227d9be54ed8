// The type switch of the member dialog: which inputs each member type offers, the slope list
// of the type, the fixed values it sets and the member name it proposes.
#include <array>

#include "common/numbers.h"
#include "member/form1.h"
#include "member/input_table.h"
#include "member/member_names.h"
#include "member/member_types.h"
#include "member/standard_slopes.h"

namespace bexel::member {
namespace {

enum class AngleList { Beam, Column, ColumnBeam, Kept };
enum class RightJoint { None, Column, Bottom };
enum class BottomLabel { Off, Kept, On };

}  // namespace

// One column of the type table.
struct Form1::TypeRules {
  bool sectionPairs;  // chkJieMian, chkWidth, chkYiHou; their second boxes while checked
  int centred;        // chkDuiZhong
  bool slope;         // chkAngle; cboAngle while it is checked
  AngleList angleList;
  bool slopeDimension;  // chkDimPoDu available for a standard slope
  std::string_view endTwoCaption;
  bool extension2;        // Label1(11), txtShen2
  bool plateWidths;       // Label1(1), Label1(10), txtKuanDu1, txtKuanDu2
  bool slope2;            // Label1(7), cboPoDu2
  bool noStiffeners;      // cboMode1 and cboMode2 := "无"
  bool stiffener2Always;  // cboMode2, lbJin2 available whatever the thickness
  bool leftJoint;         // chkZuoJie; the left inputs while it is checked
  RightJoint rightJoint;
  BottomLabel bottomLabel;  // lbXia
  bool flangeFactor;        // chkYiBan (unless the detail drawing is on); cboYiBan while checked
};

namespace {

using TypeRules = Form1::TypeRules;

// clang-format off
constexpr std::array<TypeRules, kMemberTypeCount> kTypes = {{
    {true, 0, true, AngleList::Beam, true, "端板2特征", true, true, true, false, false, false, RightJoint::None,
     BottomLabel::Off, true},
    {true, 0, true, AngleList::Column, false, "顶板特征", false, true, true, false, true, true, RightJoint::Column,
     BottomLabel::Kept, true},
    {true, 0, true, AngleList::ColumnBeam, true, "顶板特征", false, true, false, false, false, false,
     RightJoint::Bottom, BottomLabel::On, true},
    {false, 1, false, AngleList::Kept, false, "端板2特征", true, false, true, true, false, false, RightJoint::None,
     BottomLabel::Off, false},
}};
// clang-format on

constexpr int kRightJointFullWidth = 1050;
constexpr int kRightJointBoxWidth = 240;

// The tags that hold off the slope handlers and the redraw while the switch rewrites inputs;
// they are cleared however the switch ends.
class TagHold {
 public:
  TagHold(forms::Control& first, forms::Control& second) : first_(first), second_(second) {
    first_.SetTag("1");
    second_.SetTag("1");
  }
  ~TagHold() {
    first_.SetTag("");
    second_.SetTag("");
  }
  TagHold(const TagHold&) = delete;
  TagHold& operator=(const TagHold&) = delete;

 private:
  forms::Control& first_;
  forms::Control& second_;
};

bool AboveZero(std::string_view text) {
  const std::optional<double> value = ParseNumber(text);
  return value && *value > 0;
}

}  // namespace

void Form1::SwitchType(int type) {
  {
    TagHold hold(Chk("chkAngle"), Chk("chkYouJie"));
    mMemberType = type;
    ApplyTypeRules(type);
  }
  YuLan();
}

void Form1::ApplyTypeRules(int type) {
  const TypeRules& rules = kTypes[static_cast<std::size_t>(type)];
  ApplySectionRules(rules);
  ApplySlopeRules(rules);
  ApplyEndPlateRules(rules);
  ApplyJointRules(rules);
  auto& name = Txt("txtGJName");
  if (name.Enabled()) name.SetText(NextMemberName(type, mLastName[static_cast<std::size_t>(type)]));
  auto& angle = Cbo("cboAngle");
  if (Ctl("chkAngle").Enabled()) {
    angle.SetDropDownRows(angle.ListCount());
    angle.SetSelStart(6);
  }
}

void Form1::ApplySectionRules(const TypeRules& rules) {
  for (const auto& [check, input] : {std::pair{"chkJieMian", "txtJieMian2"}, std::pair{"chkWidth", "txtWidth2"},
                                     std::pair{"chkYiHou", "txtYiHou2"}}) {
    SetAvailable(check, rules.sectionPairs);
    SetAvailable(input, rules.sectionPairs && Checked(check));
  }
  Chk("chkDuiZhong").SetValue(rules.centred);
  if (!rules.flangeFactor) {
    SetAvailable("chkYiBan", false);
    SetAvailable("cboYiBan", false);
  } else if (!Checked("chkXTu")) {
    SetAvailable("chkYiBan", true);
    SetAvailable("cboYiBan", Checked("chkYiBan"));
  }
}

// The slope list of the type; a rebuilt list keeps a slope within 50, anything else becomes 10.
void Form1::ApplySlopeRules(const TypeRules& rules) {
  SetAvailable("chkAngle", rules.slope);
  auto& angle = Cbo("cboAngle");
  SetAvailable(angle, rules.slope && Checked("chkAngle"));
  if (rules.angleList == AngleList::Column) {
    angle.Clear();
    for (const std::string& item : ColumnAngleList()) angle.AddItem(item);
    angle.SetListIndex(0);
  } else if (rules.angleList != AngleList::Kept) {
    const std::string previous = angle.Text();
    angle.Clear();
    const auto& items = rules.angleList == AngleList::Beam ? BeamAngleList() : ColumnBeamAngleList();
    for (const std::string& item : items) angle.AddItem(item);
    angle.SetText(RebuiltAngleText(previous));
  }
  SetAvailable("chkDimPoDu", rules.slopeDimension && IsStandardSlopeOnTypeSwitch(angle.Text()));
}

void Form1::ApplyEndPlateRules(const TypeRules& rules) {
  Get<forms::Frame>("Frame1", 8).SetCaption(std::string(rules.endTwoCaption));
  SetAvailable("Label1", rules.extension2, 11);
  SetAvailable("txtShen2", rules.extension2);
  for (int label : {1, 10}) SetAvailable("Label1", rules.plateWidths, label);
  SetAvailable("txtKuanDu1", rules.plateWidths);
  SetAvailable("txtKuanDu2", rules.plateWidths);
  SetAvailable("Label1", rules.slope2, 7);
  SetAvailable("cboPoDu2", rules.slope2);
  if (rules.noStiffeners) {
    Cbo("cboMode1").SetListIndex(kNoStiffener);
    Cbo("cboMode2").SetListIndex(kNoStiffener);
  }
  const bool stiffener2 = rules.stiffener2Always || AboveZero(Cbo("cboHouDu2").Text());
  SetAvailable("cboMode2", stiffener2);
  SetAvailable("lbJin2", stiffener2);
}

void Form1::ApplyJointRules(const TypeRules& rules) {
  SetAvailable("chkZuoJie", rules.leftJoint);
  const bool left = rules.leftJoint && Checked("chkZuoJie");
  for (int item : {0, 1}) SetAvailable("lbZuo", left, item);
  for (const char* name : {"txtZuoGao", "txtZuoHou", "txtZuoShen", "txtZuoXia", "chkXiaGuaZuo"}) {
    SetAvailable(name, left);
  }

  auto& rightJoint = Chk("chkYouJie");
  if (rules.rightJoint == RightJoint::Column) {
    rightJoint.SetCaption("端部右接");
    rightJoint.SetWidth(kRightJointFullWidth);
    if (!Checked("chkZuoJie") && !Checked("chkYouJie")) rightJoint.SetValue(1);
  } else if (rules.rightJoint == RightJoint::Bottom) {
    rightJoint.SetCaption("");
    rightJoint.SetWidth(kRightJointBoxWidth);
    rightJoint.SetValue(1);
  }
  SetAvailable(rightJoint, rules.rightJoint == RightJoint::Column);
  const bool column = rules.rightJoint == RightJoint::Column && Checked("chkYouJie");
  const bool right = column || rules.rightJoint == RightJoint::Bottom;
  for (int item : {0, 1}) SetAvailable("lbYou", right, item);
  for (const char* name : {"txtYouGao", "txtYouHou", "txtYouShen"}) SetAvailable(name, right);
  SetAvailable("txtYouXia", column);
  SetAvailable("chkXiaGuaYou", column);

  if (rules.bottomLabel != BottomLabel::Kept) SetAvailable("lbXia", rules.bottomLabel == BottomLabel::On);
  // The bottom-connection caption shows in the room the narrowed check box leaves.
  Ctl("lbXia").SetVisible(rightJoint.Width() == kRightJointBoxWidth);
}

}  // namespace bexel::member
