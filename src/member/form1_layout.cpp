// The controls of the member dialog: kinds, names, captions, tool tips and positions (twips, in
// their container), then the initial values of the input table and the design-time state.
//
// Left half: type, spec text, section and options, the two end plates, the connections, the
// detail drawing, the buttons and the section spec set. Right half: the 486-pixel preview with the zoom
// bar, the restore button and the three weight labels under it.
#include <iterator>
#include <string>

#include "member/form1.h"
#include "member/input_table.h"
#include "member/standard_slopes.h"

namespace bexel::member {
namespace {

enum class Kind { Frame, Label, Text, Combo, Check, Option, Button, List, Picture, Scroll, Timer };

struct Place {
  Kind kind;
  std::string_view name;
  int index;
  std::string_view caption;
  int frame;  // Frame1 item that holds the control, or kNoIndex for the form
  int left, top, width, height;
};

constexpr int F = forms::kNoIndex;
constexpr int kRowHeight = 270;
constexpr int kLabelHeight = 225;

// Created in this order, which is also the tab order.
constexpr Place kPlaces[] = {
    // Member type.
    {Kind::Frame, "Frame1", 0, "构件类型", F, 75, 30, 4920, 540},
    {Kind::Option, "optType", 0, "梁 ", 0, 150, 210, 1100, kRowHeight},
    {Kind::Option, "optType", 1, "柱 ", 0, 1350, 210, 1100, kRowHeight},
    {Kind::Option, "optType", 2, "柱式梁", 0, 2550, 210, 1100, kRowHeight},
    {Kind::Option, "optType", 3, "山墙柱", 0, 3750, 210, 1100, kRowHeight},
    // Spec text and spec name.
    {Kind::Text, "txtGuiGe", F, "", F, 75, 615, 2835, kRowHeight},
    {Kind::Button, "cmdReadGuiGe", F, "屏幕选取", F, 2955, 600, 990, 300},
    {Kind::Label, "lbGJM", F, "规格名", F, 3990, 645, 540, kLabelHeight},
    {Kind::Text, "txtGouJianName", F, "", F, 4530, 615, 465, kRowHeight},
    // Section.
    {Kind::Frame, "Frame1", 2, "截面", F, 75, 945, 2580, 1695},
    {Kind::Frame, "Frame1", 1, "", 2, 45, 165, 2490, 300},
    {Kind::Label, "lbJMG", F, "截面高", 1, 60, 45, 540, kLabelHeight},
    {Kind::Text, "txtJieMian1", F, "", 1, 600, 15, 480, kRowHeight},
    {Kind::Text, "txtJieMian2", F, "", 1, 1110, 15, 480, kRowHeight},
    {Kind::Check, "chkJieMian", F, "变截面", 1, 1620, 15, 810, kRowHeight},
    {Kind::Label, "lbJMK", F, "截面宽", 2, 105, 510, 540, kLabelHeight},
    {Kind::Text, "txtWidth1", F, "", 2, 645, 480, 480, kRowHeight},
    {Kind::Text, "txtWidth2", F, "", 2, 1155, 480, 480, kRowHeight},
    {Kind::Check, "chkWidth", F, "变宽度", 2, 1665, 480, 810, kRowHeight},
    {Kind::Label, "lbFBH", F, "腹板厚", 2, 105, 795, 540, kLabelHeight},
    {Kind::Text, "txtFuBanHou", F, "", 2, 645, 765, 480, kRowHeight},
    {Kind::Check, "chkDuiZhong", F, "对中", 2, 1665, 765, 810, kRowHeight},
    {Kind::Label, "lbYBH", F, "翼板厚", 2, 105, 1080, 540, kLabelHeight},
    {Kind::Text, "txtYiHou1", F, "", 2, 645, 1050, 480, kRowHeight},
    {Kind::Text, "txtYiHou2", F, "", 2, 1155, 1050, 480, kRowHeight},
    {Kind::Check, "chkYiHou", F, "变翼厚", 2, 1665, 1050, 810, kRowHeight},
    {Kind::Check, "chkZiGaoJM", F, "截面标注", 2, 105, 1335, 1020, kRowHeight},
    {Kind::Label, "Label1", 12, "字高:", 2, 1155, 1365, 480, kLabelHeight},
    {Kind::Text, "txtZiGaoJM", F, "", 2, 1665, 1335, 600, kRowHeight},
    // Slope, length, enlargements.
    {Kind::Frame, "Frame1", 3, "选项", F, 2715, 945, 2280, 1695},
    {Kind::Check, "chkAngle", F, "定坡度", 3, 105, 195, 990, kRowHeight},
    {Kind::Combo, "cboAngle", F, "", 3, 1110, 195, 1065, kRowHeight},
    {Kind::Check, "chkDingChang", F, "构件定长", 3, 105, 480, 990, kRowHeight},
    {Kind::Text, "txtDingChang", F, "", 3, 1110, 480, 1065, kRowHeight},
    {Kind::Check, "chkDuanBan", F, "端板放大", 3, 105, 765, 990, kRowHeight},
    {Kind::Combo, "cboDuanBan", F, "", 3, 1110, 765, 720, kRowHeight},
    {Kind::Check, "chkYiBan", F, "翼板放大", 3, 105, 1050, 990, kRowHeight},
    {Kind::Combo, "cboYiBan", F, "", 3, 1110, 1050, 720, kRowHeight},
    {Kind::Check, "chkDimPoDu", F, "标坡度", 3, 105, 1335, 990, kRowHeight},
    {Kind::Check, "chkBlock", F, "制 块(&B)", 3, 1110, 1335, 1080, kRowHeight},
    // End plate 1.
    {Kind::Frame, "Frame1", 7, "端板1特征", F, 75, 2685, 2580, 1980},
    {Kind::Label, "Label1", 0, "外伸", 7, 105, 225, 600, kLabelHeight},
    {Kind::Text, "txtShen1", F, "", 7, 765, 195, 1080, kRowHeight},
    {Kind::Label, "Label1", 1, "宽度", 7, 105, 510, 600, kLabelHeight},
    {Kind::Text, "txtKuanDu1", F, "", 7, 765, 480, 1080, kRowHeight},
    {Kind::Label, "Label1", 3, "厚度", 7, 105, 795, 600, kLabelHeight},
    {Kind::Combo, "cboHouDu1", F, "", 7, 765, 765, 1080, kRowHeight},
    {Kind::Label, "Label1", 4, "坡度", 7, 105, 1080, 600, kLabelHeight},
    {Kind::Combo, "cboPoDu1", F, "", 7, 765, 1050, 1080, kRowHeight},
    {Kind::Label, "Label1", 6, "内收", 7, 105, 1365, 600, kLabelHeight},
    {Kind::Text, "txtNeiShou1", F, "", 7, 765, 1335, 1080, kRowHeight},
    {Kind::Label, "lbJin1", F, "劲板", 7, 105, 1650, 600, kLabelHeight},
    {Kind::Combo, "cboMode1", F, "", 7, 765, 1620, 1080, kRowHeight},
    // End plate 2 (or the top plate of a column).
    {Kind::Frame, "Frame1", 8, "端板2特征", F, 2715, 2685, 2280, 1980},
    {Kind::Label, "Label1", 11, "外伸", 8, 105, 225, 600, kLabelHeight},
    {Kind::Text, "txtShen2", F, "", 8, 765, 195, 1080, kRowHeight},
    {Kind::Label, "Label1", 10, "宽度", 8, 105, 510, 600, kLabelHeight},
    {Kind::Text, "txtKuanDu2", F, "", 8, 765, 480, 1080, kRowHeight},
    {Kind::Label, "Label1", 8, "厚度", 8, 105, 795, 600, kLabelHeight},
    {Kind::Combo, "cboHouDu2", F, "", 8, 765, 765, 1080, kRowHeight},
    {Kind::Label, "Label1", 7, "坡度", 8, 105, 1080, 600, kLabelHeight},
    {Kind::Combo, "cboPoDu2", F, "", 8, 765, 1050, 1080, kRowHeight},
    {Kind::Label, "Label1", 9, "内收", 8, 105, 1365, 600, kLabelHeight},
    {Kind::Text, "txtNeiShou2", F, "", 8, 765, 1335, 1080, kRowHeight},
    {Kind::Label, "lbJin2", F, "劲板", 8, 105, 1650, 600, kLabelHeight},
    {Kind::Combo, "cboMode2", F, "", 8, 765, 1620, 1080, kRowHeight},
    // Connections: left half and right (or bottom) half.
    {Kind::Frame, "Frame1", 4, "端部连接", F, 75, 4710, 4920, 1125},
    {Kind::Check, "chkZuoJie", F, "端部左接", 4, 105, 195, 1050, kRowHeight},
    {Kind::Label, "lbZuo", 0, "梁高", 4, 1200, 225, 360, kLabelHeight},
    {Kind::Text, "txtZuoGao", F, "", 4, 1560, 195, 600, kRowHeight},
    {Kind::Label, "lbZuo", 1, "端板厚/外伸", 4, 105, 510, 990, kLabelHeight},
    {Kind::Text, "txtZuoHou", F, "", 4, 1110, 480, 510, kRowHeight},
    {Kind::Text, "txtZuoShen", F, "", 4, 1650, 480, 510, kRowHeight},
    {Kind::Check, "chkXiaGuaZuo", F, "端板下挂 加顶板", 4, 105, 765, 1620, kRowHeight},
    {Kind::Text, "txtZuoXia", F, "", 4, 1740, 765, 450, kRowHeight},
    {Kind::Label, "lbXia", F, "下接端板", 4, 2925, 225, 810, kLabelHeight},
    {Kind::Check, "chkYouJie", F, "端部右接", 4, 2640, 195, 1050, kRowHeight},
    {Kind::Label, "lbYou", 0, "梁高", 4, 3735, 225, 360, kLabelHeight},
    {Kind::Text, "txtYouGao", F, "", 4, 4095, 195, 600, kRowHeight},
    {Kind::Label, "lbYou", 1, "端板厚/外伸", 4, 2640, 510, 990, kLabelHeight},
    {Kind::Text, "txtYouHou", F, "", 4, 3645, 480, 510, kRowHeight},
    {Kind::Text, "txtYouShen", F, "", 4, 4185, 480, 510, kRowHeight},
    {Kind::Check, "chkXiaGuaYou", F, "端板下挂 加顶板", 4, 2640, 765, 1620, kRowHeight},
    {Kind::Text, "txtYouXia", F, "", 4, 4275, 765, 450, kRowHeight},
    // Detail drawing.
    {Kind::Frame, "Frame1", 5, "详图", F, 75, 5880, 3960, 1125},
    {Kind::Check, "chkXTu", F, "绘制详图(执行此项时,端板、翼板不得加厚)", 5, 105, 195, 3780, kRowHeight},
    {Kind::Label, "lbXTu", 0, "构件名称", 5, 105, 510, 720, kLabelHeight},
    {Kind::Text, "txtGJName", F, "", 5, 825, 480, 720, kRowHeight},
    {Kind::Label, "lbXTu", 1, "构件数量", 5, 1605, 510, 720, kLabelHeight},
    {Kind::Text, "txtGJNum", F, "", 5, 2325, 480, 450, kRowHeight},
    {Kind::Label, "lbXTu", 2, "字高", 5, 2835, 510, 360, kLabelHeight},
    {Kind::Text, "txtXTZiGao", F, "", 5, 3195, 480, 450, kRowHeight},
    {Kind::Check, "chkGouJian", F, "标总重量", 5, 105, 765, 990, kRowHeight},
    {Kind::Check, "chkFenJian", F, "标分件重", 5, 1110, 765, 990, kRowHeight},
    {Kind::Check, "chkID", F, "编号,起始号:", 5, 2115, 765, 1350, kRowHeight},
    {Kind::Text, "txtID", F, "", 5, 3480, 765, 420, kRowHeight},
    // Exits.
    {Kind::Button, "cmdOk", F, "确定(&O)", F, 4095, 5925, 900, 345},
    {Kind::Button, "cmdCancel", F, "取消(&C)", F, 4095, 6315, 900, 345},
    {Kind::Button, "cmdHelp", F, "帮助(&H)", F, 4095, 6705, 900, 345},
    // Spec set.
    {Kind::List, "lstGuiGe", F, "", F, 75, 7065, 2235, 660},
    {Kind::Button, "cmdAdd", F, "加入规格集(&A)", F, 2370, 7050, 1335, 315},
    {Kind::Button, "cmdDel", F, ">删除(&D)", F, 3765, 7050, 1230, 315},
    {Kind::Button, "cmdRead", F, "<读入(&R)", F, 2370, 7410, 1335, 315},
    // Preview.
    {Kind::Picture, "Pic", F, "", F, 5070, 75, 7290, 7290},
    {Kind::Scroll, "HSrScale", F, "", F, 5100, 7440, 1935, 285},
    {Kind::Button, "cmdZoom", F, "还原(&Z)", F, 7095, 7410, 900, 345},
    {Kind::Label, "lbMeiMi", F, "55.00 kg/m", F, 8100, 7470, 1200, 255},
    {Kind::Label, "lbDanJian", F, "550.00 kg", F, 9360, 7470, 1350, 255},
    {Kind::Label, "lbZong", F, "4400.0 kg", F, 10770, 7470, 1500, 255},
    {Kind::Timer, "Timer1", F, "", F, 12000, 7800, 0, 0},
};

struct Tip {
  std::string_view name;
  int index;
  std::string_view text;
};

constexpr std::string_view kExchangeTip = "点击交换";

constexpr Tip kTips[] = {
    {"Label1", 0, kExchangeTip},  {"Label1", 1, kExchangeTip},  {"Label1", 3, kExchangeTip},
    {"Label1", 4, kExchangeTip},  {"Label1", 6, kExchangeTip},  {"Label1", 11, kExchangeTip},
    {"Label1", 10, kExchangeTip}, {"Label1", 8, kExchangeTip},  {"Label1", 7, kExchangeTip},
    {"Label1", 9, kExchangeTip},
    {"chkBlock", F, "将输出的图形制成一个图块"},
    {"cmdReadGuiGe", F, "屏幕选取一个规格"},
    {"cmdAdd", F, "将当前规格加入到规格集中"},
    {"cmdDel", F, "将选中的规格从规格集中删除"},
    {"cmdRead", F, "读取当前CAD图形中H钢规格,添加到规格集中"},
};

// The list-only combo boxes: a factor or a stiffener kind is chosen, never typed.
constexpr std::string_view kListOnly[] = {"cboDuanBan", "cboYiBan", "cboMode1", "cboMode2"};

// Inputs that start unavailable because the check box that governs them starts unchecked (or,
// for the connection inputs, because no type has been selected yet).
constexpr std::string_view kDesignUnavailable[] = {
    "txtWidth2", "txtYiHou2", "cboDuanBan", "cboYiBan",
    "txtZuoGao", "txtZuoHou", "txtZuoShen", "txtZuoXia", "chkXiaGuaZuo",
    "txtGJName", "txtGJNum", "txtXTZiGao", "chkGouJian", "chkFenJian", "chkID", "txtID",
};

forms::Control& Create(forms::Form& form, const Place& p) {
  using namespace forms;
  std::string name(p.name);
  switch (p.kind) {
    case Kind::Frame: return form.Add<Frame>(name, p.index);
    case Kind::Label: return form.Add<Label>(name, p.index);
    case Kind::Text: return form.Add<TextBox>(name, p.index);
    case Kind::Combo: return form.Add<ComboBox>(name, p.index);
    case Kind::Check: return form.Add<CheckBox>(name, p.index);
    case Kind::Option: return form.Add<OptionButton>(name, p.index);
    case Kind::Button: return form.Add<CommandButton>(name, p.index);
    case Kind::List: return form.Add<ListBox>(name, p.index);
    case Kind::Picture: return form.Add<PictureBox>(name, p.index);
    case Kind::Scroll: return form.Add<HScrollBar>(name, p.index);
    case Kind::Timer: return form.Add<Timer>(name, p.index);
  }
  throw std::logic_error("unknown control kind");
}

void SetControlCaption(forms::Control& control, std::string_view caption) {
  if (auto* captioned = dynamic_cast<forms::CaptionedControl*>(&control)) captioned->SetCaption(std::string(caption));
}

}  // namespace

void Form1::CreateControls() {
  SetCaption(std::string(kForm1Caption));
  SetMessageTitle(std::string(kForm1MessageTitle));
  Move(0, 0, 12540, 8280);
  SetScaleSize(830, 522);

  for (const Place& p : kPlaces) {
    forms::Control& control = Create(*this, p);
    if (p.frame != F) control.SetContainer(&Ctl("Frame1", p.frame));
    control.Move(p.left, p.top, p.width, p.height);
    SetControlCaption(control, p.caption);
  }
  for (const Tip& tip : kTips) Ctl(tip.name, tip.index).SetToolTipText(std::string(tip.text));

  auto& popupList = Add<forms::MenuItem>("mnuList");
  popupList.SetVisible(false);
  auto& deleteItem = Add<forms::MenuItem>("mnuDelete");
  deleteItem.SetCaption("删除(&D)");
  popupList.Append(deleteItem);
  auto& popupPreview = Add<forms::MenuItem>("mnuRight");
  popupPreview.SetVisible(false);
  auto& zoomItem = Add<forms::MenuItem>("mnuZoom");
  zoomItem.SetCaption("还原(&Z)");
  popupPreview.Append(zoomItem);
}

void Form1::SetInitialValues() {
  for (std::string_view name : kListOnly) Cbo(name).SetStyle(forms::ComboStyle::DropDownList);
  for (const InputDefault& row : InputTable()) {
    if (row.kind == InputKind::CheckBox) {
      Chk(row.control).SetValue(row.initial == "1" ? 1 : 0);
      continue;
    }
    forms::EditControl& edit = Edit(row.control);
    if (row.kind == InputKind::ComboBox) {
      auto& combo = Cbo(row.control);
      const auto& items = row.control == "cboAngle" ? BeamAngleList() : ComboItems(row.control);
      for (const std::string& item : items) combo.AddItem(item);
      if (row.listIndex >= 0) combo.SetListIndex(row.listIndex);
    }
    if (row.listIndex < 0) edit.SetText(row.initial);
    edit.SetMaxLength(row.maxLength);
  }

  auto& pic = Get<forms::PictureBox>("Pic");
  pic.SetBackColor(forms::Color::Rgb(0, 0, 0));
  pic.SetForeColor(forms::Color::Rgb(0, 255, 0));
  auto& scale = Get<forms::HScrollBar>("HSrScale");
  scale.SetMin(20);
  scale.SetMax(80);
  scale.SetValue(40);
  scale.SetSmallChange(1);
  scale.SetLargeChange(25);
  auto& timer = Get<forms::Timer>("Timer1");
  timer.SetInterval(500);
  timer.SetEnabled(false);
}

void Form1::SetDesignState() {
  for (std::string_view name : kDesignUnavailable) SetAvailable(name, false);
  for (int item = 0; item <= 2; ++item) SetAvailable("lbXTu", false, item);
  for (int item = 0; item <= 1; ++item) SetAvailable("lbZuo", false, item);
  SetAvailable("lbXia", false);
  Ctl("lbXia").SetVisible(false);
  SetAvailable("cmdZoom", false);
}

}  // namespace bexel::member
