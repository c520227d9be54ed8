// The controls of the purlin dialog: kinds, names, captions and positions (twips, in their
// container), then the design-time values.
//
// Left: type, purlin height and dimensions, the picked points, the purlin group and the profile
// preview with its colour strip. Right: the wall-girt rows (row 1 at the bottom, as the girts run
// up the column), the mirror option and the buttons.
#include "purlin/frm_qt.h"
#include "purlin/layout_rules.h"

namespace bexel::purlin {
namespace {

using forms::ControlKind;
using forms::ControlPlace;
// F marks a single control; the entries with index 0 and three extra trailing numbers are the
// control arrays (optType, and the ten wall-girt rows).
constexpr int F = forms::kNoIndex;
// Height shared by every text box, 300 twips.
constexpr int kRow = 300;
// Vertical pitch between wall-girt rows; the row entries step by its negative so later rows sit
// higher.
constexpr int kRowStep = 390;
// Row index 0 starts nine steps down: 600 + 9 × 390 = 4110 twips. Stepping by −390, row index 9
// lands at 600, just below the column headings at 270, so row 1 is at the bottom.
constexpr int kRowsTop = 600 + 9 * kRowStep;

// clang-format off
constexpr ControlPlace kPlaces[] = {
    {ControlKind::Frame, "fraType", F, "类型", {}, 120, 60, 4320, 600},
    {ControlKind::OptionButton, "optType", 0, "C型钢", {"fraType"}, 150, 240, 1300, 270, 3, 1400, 0},
    {ControlKind::Label, "lbH", F, "墙檩高:", {}, 150, 780, 800, 240},
    {ControlKind::TextBox, "txtH", F, "", {}, 960, 740, 660, kRow},
    {ControlKind::CheckBox, "chkDim", F, "标尺寸", {}, 1800, 750, 1000, 270},
    {ControlKind::Label, "lbZiGao", F, "字高:", {}, 2880, 780, 600, 240},
    {ControlKind::TextBox, "txtDimH", F, "", {}, 3480, 740, 660, kRow},
    {ControlKind::Frame, "fraPos", F, "排布位置", {}, 120, 1140, 4320, 1260},
    {ControlKind::CommandButton, "cmdGetPt", F, "屏幕读取<…", {"fraPos"}, 150, 260, 1300, 360},
    {ControlKind::Label, "lbPt1", F, "起点:", {"fraPos"}, 1560, 260, 2700, 240},
    {ControlKind::Label, "lbPt2", F, "终点:", {"fraPos"}, 1560, 540, 2700, 240},
    {ControlKind::Label, "lbLength", F, "总长:", {"fraPos"}, 150, 860, 1900, 240},
    {ControlKind::Label, "lbAngle", F, "角度:", {"fraPos"}, 2100, 860, 2100, 240},
    {ControlKind::Frame, "fraTanTiao", F, "檩条节板", {}, 120, 2460, 4320, 1440},
    {ControlKind::Label, "Lb2", F, "首块节板与屋脊直线距离:", {"fraTanTiao"}, 150, 300, 2800, 240},
    {ControlKind::TextBox, "txtD0", F, "", {"fraTanTiao"}, 3000, 260, 1000, kRow},
    {ControlKind::Label, "Lb3", F, "檩条间距:", {"fraTanTiao"}, 150, 680, 2800, 240},
    {ControlKind::TextBox, "txtD", F, "", {"fraTanTiao"}, 3000, 640, 1000, kRow},
    {ControlKind::Label, "lbBuZhi", F, "", {"fraTanTiao"}, 150, 1060, 3900, 240},
    {ControlKind::PictureBox, "Pic", F, "", {}, 120, 3990, 2400, 2400},
    {ControlKind::Label, "lbDi", F, "", {}, 2580, 3990, 240, 2400},
    {ControlKind::Frame, "fraQiang", F, "墙梁节板(从下往上)", {}, 4560, 60, 4320, 5280},
    {ControlKind::Label, "lbZhengBu", F, "正布:", {"fraQiang"}, 150, 270, 900, 240},
    {ControlKind::Label, "lbJianJu", F, "间距:", {"fraQiang"}, 1500, 270, 900, 240},
    {ControlKind::Label, "lbLJ", F, "累计:", {"fraQiang"}, 2700, 270, 900, 240},
    {ControlKind::CheckBox, "chkFX", 0, "", {"fraQiang"}, 150, kRowsTop, 620, 270, 10, 0, -kRowStep},
    {ControlKind::Image, "Img", 0, "", {"fraQiang"}, 800, kRowsTop + 30, 375, 225, 10, 0, -kRowStep},
    {ControlKind::TextBox, "txtDt", 0, "", {"fraQiang"}, 1500, kRowsTop - 15, 1000, kRow, 10, 0, -kRowStep},
    {ControlKind::Label, "lbLeiJi", 0, "", {"fraQiang"}, 2700, kRowsTop + 15, 1200, 240, 10, 0, -kRowStep},
    {ControlKind::CheckBox, "chkMirr", F, "镜像", {"fraQiang"}, 150, 4560, 1000, 270},
    {ControlKind::CommandButton, "cmdYuLan", F, "预览(&B)", {}, 4560, 5520, 1000, 375},
    {ControlKind::CommandButton, "cmdOk", F, "确定(&O)", {}, 5640, 5520, 1000, 375},
    {ControlKind::CommandButton, "cmdCancel", F, "取消(&C)", {}, 6720, 5520, 1000, 375},
    {ControlKind::CommandButton, "cmdHelp", F, "帮助(&H)", {}, 7800, 5520, 1000, 375},
};
// clang-format on

constexpr std::string_view kTypeCaptions[] = {"C型钢", "Z型钢", "T节板"};
// Six spacings filled and four blank. A blank row ends the girt stack in the layout and shows no
// running sum.
constexpr std::string_view kRowDefaults[kRowCount] = {"1200", "1500", "2200", "2500", "1500", "2000", "", "", "", ""};

}  // namespace

// Must run before SetDesignState and the Wire calls, which all look controls up by name in the
// controls this creates.
void frmQT::CreateDialogControls() {
  SetCaption(std::string(kQtCaption));
  SetMessageTitle(std::string(kQtMessageTitle));
  Move(0, 0, 9090, 6600);
  SetScaleSize(600, 410);
  forms::CreateControls(*this, kPlaces);
}

// Defaults for a fresh dialog; OnLoad's Restore overwrites them when saved settings exist.
void frmQT::SetDesignState() {
  for (int i = 0; i < 3; ++i) Get<forms::OptionButton>("optType", i).SetCaption(std::string(kTypeCaptions[i]));
  Get<forms::OptionButton>("optType", 0).SetValue(true);
  Txt("txtH").SetText("160");
  Chk("chkDim").SetValue(1);
  Txt("txtDimH").SetText("100");
  Txt("txtD0").SetText("200");
  Txt("txtD").SetText("1500");
  std::array<std::string, kRowCount> rows;
  for (int i = 0; i < kRowCount; ++i) {
    // Each facing check box is captioned with its 1-based row number, 1 to 10.
    Get<forms::CheckBox>("chkFX", i).SetCaption(std::to_string(i + 1));
    Chk("chkFX", i).SetValue(1);
    Txt("txtDt", i).SetText(kRowDefaults[i]);
    rows[static_cast<std::size_t>(i)] = std::string(kRowDefaults[i]);
    // Every row starts on the upward, unmirrored C image, matching the option and check values set
    // here.
    Get<forms::Image>("Img", i).SetPictureName(RowImageName(kTypeC, true, false));
  }
  // Sums are filled directly because no OnChange handler is wired yet. With the defaults they read
  // 1200, 2700, 4900, 7400, 8900, 10900, then blank.
  const auto sums = RunningSums(rows);
  for (int i = 0; i < kRowCount; ++i) {
    Get<forms::Label>("lbLeiJi", i).SetCaption(sums[static_cast<std::size_t>(i)]);
  }
  auto& pic = Get<forms::PictureBox>("Pic");
  pic.SetBackColor(kBlack);
  // The profile preview's points are drawn in these units, ±160 on each axis.
  pic.Scale({-160, 160}, {160, -160});
  // Black picture with a grey strip is the purlin-mode look; ShowMode swaps the two colours for
  // wall mode.
  Ctl("lbDi").SetBackColor(kDialogGrey);
}

}  // namespace bexel::purlin
