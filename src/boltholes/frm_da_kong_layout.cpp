// The controls of the bolt-hole dialog (kinds, names, captions, places in twips, tips, longest
// texts) and their design-time values.
//
// Left: the plate and section texts, b1 and b2, slope and magnification, joint type, position,
// hole symbol, stiffeners, bolt, hole allowance, drawing number and text height, shelf plate
// and corner cut; the two spacing frames with their sums and overhangs; the capacity block; the
// buttons. Right: the picture of the joint type, 456 x 496 pixels.
#include "boltholes/frm_da_kong.h"
#include "boltholes/spacing_limits.h"

namespace bexel::boltholes {
namespace {

using forms::ControlKind;
using forms::ControlPlace;
// Marks a control that stands alone rather than as a member of an array; array entries give the
// index of their first member instead, such as 7 for the right-hand column of a spacing frame.
constexpr int F = forms::kNoIndex;
// Heights are in twips; each label's top sits 30 below its input's top (150 against 120), so the
// 225-high text lines up inside the 270-high row.
constexpr int H = 270;   // an input row
constexpr int LH = 225;  // a label

// This tip is shared by b1, b2 and every spacing box in both frames.
constexpr std::string_view kCodeTip = "详见钢结构设计规范GB50017-2003P82";

// Rows of the spacing frames: d00 ... d06 in the left column, d07 ... d12 in the right one.
constexpr int kFrameRowTop = 240;
// A row's top inside its frame is kFrameRowTop + row x kFrameRowStep: the seventh row of a column
// lies at 240 + 6 x 300 = 2040 and ends at 2310, just above the sums label at 2370.
constexpr int kFrameRowStep = 300;

// clang-format off
constexpr ControlPlace kPlaces[] = {
    {ControlKind::Label, "Lb", 0, "端板规格:", {}, 120, 150, 900, LH},
    {ControlKind::ComboBox, "cboDuanBan", F, "", {}, 1020, 120, 1560, H, 1, 0, 0, "请输入端板厚度x端板宽度x端板长度"},
    {ControlKind::Label, "Lb", 1, "型钢规格:", {}, 2760, 150, 900, LH},
    {ControlKind::ComboBox, "cboXingGang", F, "", {}, 3660, 120, 1800, H, 1, 0, 0, "请输入H钢梁高x梁宽x腹板厚x翼板厚"},

    {ControlKind::Label, "Lb", 2, "参数b1：", {}, 120, 510, 780, LH},
    {ControlKind::TextBox, "txtB1", F, "", {}, 900, 480, 480, H, 1, 0, 0, kCodeTip, 4},
    {ControlKind::Label, "Lb", 3, "参数b2：", {}, 1500, 510, 780, LH},
    {ControlKind::TextBox, "txtB2", F, "", {}, 2280, 480, 480, H, 1, 0, 0, kCodeTip, 4},
    {ControlKind::Label, "Lb", 4, "出图坡度:", {}, 2880, 510, 900, LH},
    {ControlKind::ComboBox, "cboPoDu", F, "", {}, 3780, 480, 900, H},
    {ControlKind::Label, "Lb", 5, "放大倍数:", {}, 4800, 510, 900, LH},
    {ControlKind::ComboBox, "cboScale", F, "", {}, 5700, 480, 720, H},

    {ControlKind::Label, "Lb", 6, "端板拼接:", {}, 120, 870, 900, LH},
    {ControlKind::OptionButton, "optJieTou", 0, "", {}, 1020, 840, 840, H, 3, 900, 0},
    {ControlKind::Label, "Lb", 7, "定位类型:", {}, 120, 1200, 900, LH},
    {ControlKind::OptionButton, "optDingWei", 0, "", {}, 1020, 1170, 840, H, 3, 900, 0},
    {ControlKind::Label, "Lb", 8, "孔洞表达:", {}, 120, 1530, 900, LH},
    {ControlKind::OptionButton, "optKongDong", 0, "", {}, 1020, 1500, 840, H, 2, 900, 0},
    {ControlKind::CheckBox, "chkShiXin", F, "实心", {}, 2820, 1500, 840, H},
    {ControlKind::Label, "Lb", 9, "劲板类型:", {}, 120, 1860, 900, LH},
    {ControlKind::CheckBox, "chkBu", 0, "", {}, 1020, 1830, 840, H, 3, 900, 0},
    {ControlKind::Label, "Lb", 10, "厚度", {}, 3780, 1860, 450, LH},
    {ControlKind::ComboBox, "cboHJin", F, "", {}, 4230, 1830, 720, H},
    {ControlKind::Label, "Lb", 11, "长度劲板", {}, 5040, 1860, 780, LH},
    {ControlKind::TextBox, "txtLJin", F, "", {}, 5820, 1830, 600, H, 1, 0, 0, "", 3},

    {ControlKind::Label, "Lb", 12, "高强螺栓,", {}, 120, 2220, 900, LH},
    {ControlKind::ComboBox, "cboJi", F, "", {}, 1020, 2190, 780, H},
    {ControlKind::Label, "Lb", 13, "级 M", {}, 1860, 2220, 420, LH},
    {ControlKind::TextBox, "txtM", F, "", {}, 2280, 2190, 420, H, 1, 0, 0, "6～40，偶数", 2},
    {ControlKind::Label, "Lb", 14, "拼接面摩擦系数:", {}, 2880, 2220, 1500, LH},
    {ControlKind::TextBox, "txtXiShu", F, "", {}, 4380, 2190, 600, H, 1, 0, 0, "详见钢结构设计规范GB50017-2003P69", 4},

    {ControlKind::Label, "Lb", 15, "打孔比螺栓直径大", {}, 120, 2580, 1500, LH},
    {ControlKind::TextBox, "txtDa", F, "", {}, 1620, 2550, 480, H, 1, 0, 0, "详见钢结构规范GB50017-2003P82:8.3.2条", 4},
    {ControlKind::Label, "Lb", 16, "mm", {}, 2130, 2580, 300, LH},
    {ControlKind::Label, "Lb", 17, "出图编号:", {}, 2520, 2580, 900, LH},
    {ControlKind::TextBox, "txtNum", F, "", {}, 3420, 2550, 480, H, 1, 0, 0, "1～99", 3},
    {ControlKind::Label, "Lb", 18, "尺寸字高:", {}, 4080, 2580, 900, LH},
    {ControlKind::TextBox, "txtZiGao", F, "", {}, 4980, 2550, 600, H, 1, 0, 0, "20～800", 3},

    {ControlKind::Label, "Lb", 19, "搁板厚度:", {}, 120, 2940, 900, LH},
    {ControlKind::TextBox, "txtGeBanHou", F, "", {}, 1020, 2910, 540, H, 1, 0, 0, "", 3},
    {ControlKind::Label, "Lb", 20, "切角长度:", {}, 1740, 2940, 900, LH},
    {ControlKind::TextBox, "txtQieJiao", F, "", {}, 2640, 2910, 540, H, 1, 0, 0, "", 3},

    // The spacing frames.
    {ControlKind::Frame, "fraDaKong", 0, "上部打孔", {}, 120, 3270, 3180, 2900},
    {ControlKind::Frame, "fraDaKong", 1, "下部打孔", {}, 3420, 3270, 3180, 2900},
    {ControlKind::Label, "LbJia", 0, "", {"fraDaKong", 0}, 120, kFrameRowTop + 30, 480, LH, 7, 0, kFrameRowStep},
    {ControlKind::TextBox, "txtDJia", 0, "", {"fraDaKong", 0}, 600, kFrameRowTop, 840, H, 7, 0, kFrameRowStep, kCodeTip, 5},
    {ControlKind::Label, "LbJia", 7, "", {"fraDaKong", 0}, 1620, kFrameRowTop + 30, 480, LH, 6, 0, kFrameRowStep},
    {ControlKind::TextBox, "txtDJia", 7, "", {"fraDaKong", 0}, 2100, kFrameRowTop, 840, H, 6, 0, kFrameRowStep, kCodeTip, 5},
    {ControlKind::Label, "Lb", 23, "孔距总和", {"fraDaKong", 0}, 120, 2370, 1440, LH},
    {ControlKind::Label, "Lb", 24, "其中h1为", {"fraDaKong", 0}, 1620, 2370, 1440, LH},
    {ControlKind::Label, "Lb", 25, "h1扣除边孔为", {"fraDaKong", 0}, 120, 2610, 2880, LH},
    {ControlKind::Label, "LbJian", 0, "", {"fraDaKong", 1}, 120, kFrameRowTop + 30, 480, LH, 7, 0, kFrameRowStep},
    {ControlKind::TextBox, "txtDJian", 0, "", {"fraDaKong", 1}, 600, kFrameRowTop, 840, H, 7, 0, kFrameRowStep, kCodeTip, 5},
    {ControlKind::Label, "LbJian", 7, "", {"fraDaKong", 1}, 1620, kFrameRowTop + 30, 480, LH, 6, 0, kFrameRowStep},
    {ControlKind::TextBox, "txtDJian", 7, "", {"fraDaKong", 1}, 2100, kFrameRowTop, 840, H, 6, 0, kFrameRowStep, kCodeTip, 5},
    {ControlKind::Label, "Lb", 28, "孔距总和", {"fraDaKong", 1}, 120, 2370, 1440, LH},
    {ControlKind::Label, "Lb", 27, "其中h2为", {"fraDaKong", 1}, 1620, 2370, 1440, LH},
    {ControlKind::Label, "Lb", 26, "h2扣除边孔为", {"fraDaKong", 1}, 120, 2610, 2880, LH},

    // The capacity block.
    {ControlKind::Label, "Lb", 57, "1M24螺栓预拉力P", {}, 120, 6300, 1800, LH, 1, 0, 0, "详见钢结构规范GB50017-2003P69表格7.2.2-2"},
    {ControlKind::Label, "Lb", 63, "=", {}, 1920, 6300, 1260, LH, 1, 0, 0, "详见钢结构规范GB50017-2003P69表格7.2.2-2"},
    {ControlKind::Label, "Lb", 58, "拼接面纯抗剪力Nv", {}, 3420, 6300, 1680, LH, 1, 0, 0, "详见钢结构规范GB50017-2003P68公式7.2.2-1"},
    {ControlKind::Label, "Lb", 64, "=", {}, 5100, 6300, 1380, LH, 1, 0, 0, "详见钢结构规范GB50017-2003P68公式7.2.2-1"},
    {ControlKind::Label, "Lb", 59, "中轴简化节点抗弯M", {}, 120, 6630, 1620, LH},
    {ControlKind::Label, "lbXiaBiao", 0, "0", {}, 1740, 6720, 150, 180},
    {ControlKind::Label, "Lb", 65, "=", {}, 1920, 6630, 1200, LH},
    {ControlKind::Label, "lbDian", 0, ".", {}, 3121, 6630, 90, LH},
    {ControlKind::Label, "lbM", 0, "M", {}, 3126, 6630, 180, LH},
    {ControlKind::Label, "Lb", 60, "下点简化节点抗弯M", {}, 3420, 6630, 1620, LH},
    {ControlKind::Label, "lbXiaBiao", 1, "1", {}, 5040, 6720, 150, 180},
    {ControlKind::Label, "Lb", 66, "=", {}, 5220, 6630, 1200, LH},
    {ControlKind::Label, "lbDian", 1, ".", {}, 6421, 6630, 90, LH},
    {ControlKind::Label, "lbM", 1, "M", {}, 6426, 6630, 180, LH},

    {ControlKind::CommandButton, "cmdOk", F, "确定", {}, 2340, 7080, 1080, 360},
    {ControlKind::CommandButton, "cmdCancel", F, "取消", {}, 3540, 7080, 1080, 360},
    {ControlKind::CommandButton, "cmdHelp", F, "帮助(&H)", {}, 4740, 7080, 1080, 360},

    {ControlKind::PictureBox, "Pic", F, "", {}, 6720, 120, 6840, 7440},
};
// clang-format on

constexpr std::string_view kJointCaptions[] = {"柱梁", "梁梁", "屋脊"};
// These captions, together with kJointCaptions above, go to members 0, 1, 2 in order through
// SetCaptions; each array's length matches the member count its kPlaces entry gives (3, 3, 2 and
// 3).
constexpr std::string_view kPositionCaptions[] = {"靠前", "居中", "靠后"};
constexpr std::string_view kSymbolCaptions[] = {"圆型", "菱形"};
constexpr std::string_view kStiffenerCaptions[] = {"上布", "中布", "下布"};

// The slopes appear in this list order, and OnLoad sizes the drop-down to show all 17; a restored
// slope is set as text, so it need not be one of these.
constexpr std::string_view kSlopes[] = {"90度", "270度", "50",  "30",    "20",  "15",  "12.5", "12", "10",
                                        "0",    "-10",   "-12", "-12.5", "-15", "-20", "-30",  "-50"};
// The magnifications cboScale offers; the design value 10 is the third of them.
constexpr std::string_view kScales[] = {"1", "5", "10", "15", "20"};
// The stiffener thicknesses cboHJin offers; the design value is 8.
constexpr std::string_view kStiffenerThicknesses[] = {"6", "8", "10", "12"};
// cboJi is a drop-down list, so a grade can only be one of these three; list index 2 picks "10.9".
constexpr std::string_view kGrades[] = {"4.8", "8.8", "10.9"};

// The design-time texts of the inputs.
struct Initial {
  // The name of a text box or combo box, which SetDesignValues looks up through Edit.
  std::string_view control;
  // The text the control shows before OnLoad restores a stored record.
  std::string_view text;
};
// clang-format off
constexpr Initial kInitial[] = {
    {"cboDuanBan", "20x240x900"}, {"cboXingGang", "700x180x6x8"}, {"txtB1", "60"},      {"txtB2", "60"},
    {"cboPoDu", "10"},            {"cboScale", "10"},             {"cboHJin", "8"},      {"txtLJin", "100"},
    {"txtM", "24"},               {"txtXiShu", "0.55"},           {"txtDa", "0.5"},      {"txtNum", "3"},
    {"txtZiGao", "300"},          {"txtGeBanHou", "24"},          {"txtQieJiao", "40"},
};
// clang-format on
constexpr std::string_view kInitialSpacings[] = {"50", "100", "100", "100"};

// Adds every item to the combo box in array order; N is deduced from the array, so no count has to
// be passed.
template <std::size_t N>
void Fill(forms::ComboBox& combo, const std::string_view (&items)[N]) {
  for (std::string_view item : items) combo.AddItem(item);
}

// Sets the captions of members 0 to N-1 of the control array `name`; each of those members must
// already exist, so this can only run after CreateControls.
template <std::size_t N>
void SetCaptions(forms::Form& form, std::string_view name, const std::string_view (&captions)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    form.Get<forms::CaptionedControl>(name, static_cast<int>(i)).SetCaption(std::string(captions[i]));
}

}  // namespace

void frmDaKong::CreateLayout() {
  SetCaption(std::string(kDaKongCaption));
  // The outer size is in twips, the same units as the places: the picture box ends at 6720 + 6840
  // = 13560, inside the 13800 width.
  Move(0, 0, 13800, 8160);
  SetScaleSize(912, 512);
  // Every control is created here, before any caption is set, because the later steps find the
  // controls by name and index.
  forms::CreateControls(*this, kPlaces);
  SetCaptions(*this, "optJieTou", kJointCaptions);
  SetCaptions(*this, "optDingWei", kPositionCaptions);
  SetCaptions(*this, "optKongDong", kSymbolCaptions);
  SetCaptions(*this, "chkBu", kStiffenerCaptions);
  // Captions all 13 rows of both groups, "+d00" to "+d12" above and "-d00" to "-d12" below;
  // kPlaces puts rows 0 to 6 in the left column and 7 to 12 in the right.
  for (int row = 0; row < kSpacingRows; ++row) {
    Get<forms::Label>("LbJia", row).SetCaption(RowName(true, row));
    Get<forms::Label>("LbJian", row).SetCaption(RowName(false, row));
  }
}

// Puts in the values the dialog shows until OnLoad restores a record or applies the defaults: the
// lists first, then the texts, the selections and the visibility.
void frmDaKong::SetDesignValues() {
  Fill(Cbo("cboPoDu"), kSlopes);
  Fill(Cbo("cboScale"), kScales);
  Fill(Cbo("cboHJin"), kStiffenerThicknesses);
  Fill(Cbo("cboJi"), kGrades);
  // With the drop-down list style only the listed grades can be picked; index 2 is the same grade
  // ApplyDefaults selects again.
  Cbo("cboJi").SetStyle(forms::ComboStyle::DropDownList);
  Cbo("cboJi").SetListIndex(2);
  // Combo boxes and text boxes alike take their design text through Edit.
  for (const Initial& initial : kInitial) Edit(initial.control).SetText(initial.text);
  // Only boxes 0 to 3 of each group get a spacing (50, then 100 three times); the other nine rows
  // keep no design value.
  for (int i = 0; i < 4; ++i) {
    Txt("txtDJia", i).SetText(kInitialSpacings[i]);
    Txt("txtDJian", i).SetText(kInitialSpacings[i]);
  }
  Get<forms::OptionButton>("optJieTou", 1).SetValue(true);
  Get<forms::OptionButton>("optDingWei", 1).SetValue(true);
  Get<forms::OptionButton>("optKongDong", 0).SetValue(true);
  // All three stiffener positions start checked.
  for (int i = 0; i < 3; ++i) Chk("chkBu", i).SetValue(1);
  // The decimal-point and unit labels of both moment rows start hidden.
  for (std::string_view unit : {"lbDian", "lbM"}) {
    for (int i = 0; i < 2; ++i) Ctl(unit, i).SetVisible(false);
  }
  // The picture for joint index 1 matches the joint option selected above.
  Get<forms::PictureBox>("Pic").SetPictureName(std::string(kJointPictures[1]));
}

}  // namespace bexel::boltholes
