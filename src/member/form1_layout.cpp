// The controls of the member dialog: kinds, names, captions, tool tips and positions (twips, in
// their container), then the initial values of the input table and the design-time state.
//
// Left half: type, section text, section and options, the two end plates, the connections, the
// detail drawing, the buttons and the section list. Right half: the 486-pixel preview with the zoom
// bar, the restore button and the three weight labels under it.
#include <iterator>
#include <string>

#include "forms/control_table.h"
#include "member/form1.h"
#include "member/input_table.h"
#include "member/standard_slopes.h"

namespace bexel::member {
namespace {

using K = forms::ControlKind;
// Written in the index column of kPlaces for every control that is not a member of a control
// array, such as the text boxes, while arrays like Label1 or lbXTu give their own index.
constexpr int F = forms::kNoIndex;
// Height in twips of each text, check, combo and option row. Rows inside a frame sit 285 twips
// apart (195, 480, 765, ...), so each row of 270 leaves a 15-twip gap before the next.
constexpr int kRowHeight = 270;
// Labels are shorter than the row they name and start 30 twips below its top (225 against 195). A
// label of 225 then ends at 450, above the next row at 480.
constexpr int kLabelHeight = 225;
// Shown over each Label1 member of the two end-plate frames. A click on one of them exchanges the
// values of ends 1 and 2, for example Label1(0) or Label1(11) exchanging txtShen1 and txtShen2.
constexpr std::string_view kExchangeTip = "点击交换";

// Created in this order, which is also the tab order.
// {kind, name, index, caption, container, left, top, width, height[, count, step left, step top, tip]}
// clang-format off
constexpr forms::ControlPlace kPlaces[] = {
    // Member type.
    {K::Frame, "Frame1", 0, "构件类型", {}, 75, 30, 4920, 540},
    // optType(0..3) is a control array, but each member has a caption of its own.
    {K::OptionButton, "optType", 0, "梁 ", {"Frame1", 0}, 150, 210, 1100, kRowHeight},
    {K::OptionButton, "optType", 1, "柱 ", {"Frame1", 0}, 1350, 210, 1100, kRowHeight},
    {K::OptionButton, "optType", 2, "柱式梁", {"Frame1", 0}, 2550, 210, 1100, kRowHeight},
    {K::OptionButton, "optType", 3, "山墙柱", {"Frame1", 0}, 3750, 210, 1100, kRowHeight},
    // Spec text and section text name.
    {K::TextBox, "txtGuiGe", F, "", {}, 75, 615, 2835, kRowHeight},
    {K::CommandButton, "cmdReadGuiGe", F, "屏幕选取", {}, 2955, 600, 990, 300, 1, 0, 0, "屏幕选取一个规格"},
    {K::Label, "lbGJM", F, "规格名", {}, 3990, 645, 540, kLabelHeight},
    {K::TextBox, "txtGouJianName", F, "", {}, 4530, 615, 465, kRowHeight},
    // Section.
    {K::Frame, "Frame1", 2, "截面", {}, 75, 945, 2580, 1695},
    {K::Frame, "Frame1", 1, "", {"Frame1", 2}, 45, 165, 2490, 300},
    {K::Label, "lbJMG", F, "截面高", {"Frame1", 1}, 60, 45, 540, kLabelHeight},
    {K::TextBox, "txtJieMian1", F, "", {"Frame1", 1}, 600, 15, 480, kRowHeight},
    {K::TextBox, "txtJieMian2", F, "", {"Frame1", 1}, 1110, 15, 480, kRowHeight},
    {K::CheckBox, "chkJieMian", F, "变截面", {"Frame1", 1}, 1620, 15, 810, kRowHeight},
    {K::Label, "lbJMK", F, "截面宽", {"Frame1", 2}, 105, 510, 540, kLabelHeight},
    {K::TextBox, "txtWidth1", F, "", {"Frame1", 2}, 645, 480, 480, kRowHeight},
    {K::TextBox, "txtWidth2", F, "", {"Frame1", 2}, 1155, 480, 480, kRowHeight},
    {K::CheckBox, "chkWidth", F, "变宽度", {"Frame1", 2}, 1665, 480, 810, kRowHeight},
    {K::Label, "lbFBH", F, "腹板厚", {"Frame1", 2}, 105, 795, 540, kLabelHeight},
    {K::TextBox, "txtFuBanHou", F, "", {"Frame1", 2}, 645, 765, 480, kRowHeight},
    {K::CheckBox, "chkDuiZhong", F, "对中", {"Frame1", 2}, 1665, 765, 810, kRowHeight},
    {K::Label, "lbYBH", F, "翼板厚", {"Frame1", 2}, 105, 1080, 540, kLabelHeight},
    {K::TextBox, "txtYiHou1", F, "", {"Frame1", 2}, 645, 1050, 480, kRowHeight},
    {K::TextBox, "txtYiHou2", F, "", {"Frame1", 2}, 1155, 1050, 480, kRowHeight},
    {K::CheckBox, "chkYiHou", F, "变翼厚", {"Frame1", 2}, 1665, 1050, 810, kRowHeight},
    {K::CheckBox, "chkZiGaoJM", F, "截面标注", {"Frame1", 2}, 105, 1335, 1020, kRowHeight},
    {K::Label, "Label1", 12, "字高:", {"Frame1", 2}, 1155, 1365, 480, kLabelHeight},
    {K::TextBox, "txtZiGaoJM", F, "", {"Frame1", 2}, 1665, 1335, 600, kRowHeight},
    // Slope, length, enlargements.
    {K::Frame, "Frame1", 3, "选项", {}, 2715, 945, 2280, 1695},
    {K::CheckBox, "chkAngle", F, "定坡度", {"Frame1", 3}, 105, 195, 990, kRowHeight},
    {K::ComboBox, "cboAngle", F, "", {"Frame1", 3}, 1110, 195, 1065, kRowHeight},
    {K::CheckBox, "chkDingChang", F, "构件定长", {"Frame1", 3}, 105, 480, 990, kRowHeight},
    {K::TextBox, "txtDingChang", F, "", {"Frame1", 3}, 1110, 480, 1065, kRowHeight},
    {K::CheckBox, "chkDuanBan", F, "端板放大", {"Frame1", 3}, 105, 765, 990, kRowHeight},
    {K::ComboBox, "cboDuanBan", F, "", {"Frame1", 3}, 1110, 765, 720, kRowHeight},
    {K::CheckBox, "chkYiBan", F, "翼板放大", {"Frame1", 3}, 105, 1050, 990, kRowHeight},
    {K::ComboBox, "cboYiBan", F, "", {"Frame1", 3}, 1110, 1050, 720, kRowHeight},
    {K::CheckBox, "chkDimPoDu", F, "标坡度", {"Frame1", 3}, 105, 1335, 990, kRowHeight},
    {K::CheckBox, "chkBlock", F, "制 块(&B)", {"Frame1", 3}, 1110, 1335, 1080, kRowHeight, 1, 0, 0, "将输出的图形制成一个图块"},
    // End plate 1.
    {K::Frame, "Frame1", 7, "端板1特征", {}, 75, 2685, 2580, 1980},
    {K::Label, "Label1", 0, "外伸", {"Frame1", 7}, 105, 225, 600, kLabelHeight, 1, 0, 0, kExchangeTip},
    {K::TextBox, "txtShen1", F, "", {"Frame1", 7}, 765, 195, 1080, kRowHeight},
    {K::Label, "Label1", 1, "宽度", {"Frame1", 7}, 105, 510, 600, kLabelHeight, 1, 0, 0, kExchangeTip},
    {K::TextBox, "txtKuanDu1", F, "", {"Frame1", 7}, 765, 480, 1080, kRowHeight},
    {K::Label, "Label1", 3, "厚度", {"Frame1", 7}, 105, 795, 600, kLabelHeight, 1, 0, 0, kExchangeTip},
    {K::ComboBox, "cboHouDu1", F, "", {"Frame1", 7}, 765, 765, 1080, kRowHeight},
    {K::Label, "Label1", 4, "坡度", {"Frame1", 7}, 105, 1080, 600, kLabelHeight, 1, 0, 0, kExchangeTip},
    {K::ComboBox, "cboPoDu1", F, "", {"Frame1", 7}, 765, 1050, 1080, kRowHeight},
    {K::Label, "Label1", 6, "内收", {"Frame1", 7}, 105, 1365, 600, kLabelHeight, 1, 0, 0, kExchangeTip},
    {K::TextBox, "txtNeiShou1", F, "", {"Frame1", 7}, 765, 1335, 1080, kRowHeight},
    {K::Label, "lbJin1", F, "劲板", {"Frame1", 7}, 105, 1650, 600, kLabelHeight},
    {K::ComboBox, "cboMode1", F, "", {"Frame1", 7}, 765, 1620, 1080, kRowHeight},
    // End plate 2 (or the top plate of a column).
    {K::Frame, "Frame1", 8, "端板2特征", {}, 2715, 2685, 2280, 1980},
    {K::Label, "Label1", 11, "外伸", {"Frame1", 8}, 105, 225, 600, kLabelHeight, 1, 0, 0, kExchangeTip},
    {K::TextBox, "txtShen2", F, "", {"Frame1", 8}, 765, 195, 1080, kRowHeight},
    {K::Label, "Label1", 10, "宽度", {"Frame1", 8}, 105, 510, 600, kLabelHeight, 1, 0, 0, kExchangeTip},
    {K::TextBox, "txtKuanDu2", F, "", {"Frame1", 8}, 765, 480, 1080, kRowHeight},
    {K::Label, "Label1", 8, "厚度", {"Frame1", 8}, 105, 795, 600, kLabelHeight, 1, 0, 0, kExchangeTip},
    {K::ComboBox, "cboHouDu2", F, "", {"Frame1", 8}, 765, 765, 1080, kRowHeight},
    {K::Label, "Label1", 7, "坡度", {"Frame1", 8}, 105, 1080, 600, kLabelHeight, 1, 0, 0, kExchangeTip},
    {K::ComboBox, "cboPoDu2", F, "", {"Frame1", 8}, 765, 1050, 1080, kRowHeight},
    {K::Label, "Label1", 9, "内收", {"Frame1", 8}, 105, 1365, 600, kLabelHeight, 1, 0, 0, kExchangeTip},
    {K::TextBox, "txtNeiShou2", F, "", {"Frame1", 8}, 765, 1335, 1080, kRowHeight},
    {K::Label, "lbJin2", F, "劲板", {"Frame1", 8}, 105, 1650, 600, kLabelHeight},
    {K::ComboBox, "cboMode2", F, "", {"Frame1", 8}, 765, 1620, 1080, kRowHeight},
    // Connections: left half and right (or bottom) half.
    {K::Frame, "Frame1", 4, "端部连接", {}, 75, 4710, 4920, 1125},
    {K::CheckBox, "chkZuoJie", F, "端部左接", {"Frame1", 4}, 105, 195, 1050, kRowHeight},
    {K::Label, "lbZuo", 0, "梁高", {"Frame1", 4}, 1200, 225, 360, kLabelHeight},
    {K::TextBox, "txtZuoGao", F, "", {"Frame1", 4}, 1560, 195, 600, kRowHeight},
    {K::Label, "lbZuo", 1, "端板厚/外伸", {"Frame1", 4}, 105, 510, 990, kLabelHeight},
    {K::TextBox, "txtZuoHou", F, "", {"Frame1", 4}, 1110, 480, 510, kRowHeight},
    {K::TextBox, "txtZuoShen", F, "", {"Frame1", 4}, 1650, 480, 510, kRowHeight},
    {K::CheckBox, "chkXiaGuaZuo", F, "端板下挂 加顶板", {"Frame1", 4}, 105, 765, 1620, kRowHeight},
    {K::TextBox, "txtZuoXia", F, "", {"Frame1", 4}, 1740, 765, 450, kRowHeight},
    {K::Label, "lbXia", F, "下接端板", {"Frame1", 4}, 2925, 225, 810, kLabelHeight},
    {K::CheckBox, "chkYouJie", F, "端部右接", {"Frame1", 4}, 2640, 195, 1050, kRowHeight},
    {K::Label, "lbYou", 0, "梁高", {"Frame1", 4}, 3735, 225, 360, kLabelHeight},
    {K::TextBox, "txtYouGao", F, "", {"Frame1", 4}, 4095, 195, 600, kRowHeight},
    {K::Label, "lbYou", 1, "端板厚/外伸", {"Frame1", 4}, 2640, 510, 990, kLabelHeight},
    {K::TextBox, "txtYouHou", F, "", {"Frame1", 4}, 3645, 480, 510, kRowHeight},
    {K::TextBox, "txtYouShen", F, "", {"Frame1", 4}, 4185, 480, 510, kRowHeight},
    {K::CheckBox, "chkXiaGuaYou", F, "端板下挂 加顶板", {"Frame1", 4}, 2640, 765, 1620, kRowHeight},
    {K::TextBox, "txtYouXia", F, "", {"Frame1", 4}, 4275, 765, 450, kRowHeight},
    // Detail drawing.
    {K::Frame, "Frame1", 5, "详图", {}, 75, 5880, 3960, 1125},
    {K::CheckBox, "chkXTu", F, "绘制详图(执行此项时,端板、翼板不得加厚)", {"Frame1", 5}, 105, 195, 3780, kRowHeight},
    {K::Label, "lbXTu", 0, "构件名称", {"Frame1", 5}, 105, 510, 720, kLabelHeight},
    {K::TextBox, "txtGJName", F, "", {"Frame1", 5}, 825, 480, 720, kRowHeight},
    {K::Label, "lbXTu", 1, "构件数量", {"Frame1", 5}, 1605, 510, 720, kLabelHeight},
    {K::TextBox, "txtGJNum", F, "", {"Frame1", 5}, 2325, 480, 450, kRowHeight},
    {K::Label, "lbXTu", 2, "字高", {"Frame1", 5}, 2835, 510, 360, kLabelHeight},
    {K::TextBox, "txtXTZiGao", F, "", {"Frame1", 5}, 3195, 480, 450, kRowHeight},
    {K::CheckBox, "chkGouJian", F, "标总重量", {"Frame1", 5}, 105, 765, 990, kRowHeight},
    {K::CheckBox, "chkFenJian", F, "标分件重", {"Frame1", 5}, 1110, 765, 990, kRowHeight},
    {K::CheckBox, "chkID", F, "编号,起始号:", {"Frame1", 5}, 2115, 765, 1350, kRowHeight},
    {K::TextBox, "txtID", F, "", {"Frame1", 5}, 3480, 765, 420, kRowHeight},
    // Exits.
    {K::CommandButton, "cmdOk", F, "确定(&O)", {}, 4095, 5925, 900, 345},
    {K::CommandButton, "cmdCancel", F, "取消(&C)", {}, 4095, 6315, 900, 345},
    {K::CommandButton, "cmdHelp", F, "帮助(&H)", {}, 4095, 6705, 900, 345},
    // Spec set.
    {K::ListBox, "lstGuiGe", F, "", {}, 75, 7065, 2235, 660},
    {K::CommandButton, "cmdAdd", F, "加入规格集(&A)", {}, 2370, 7050, 1335, 315, 1, 0, 0, "将当前规格加入到规格集中"},
    {K::CommandButton, "cmdDel", F, ">删除(&D)", {}, 3765, 7050, 1230, 315, 1, 0, 0, "将选中的规格从规格集中删除"},
    {K::CommandButton, "cmdRead", F, "<读入(&R)", {}, 2370, 7410, 1335, 315, 1, 0, 0, "读取当前CAD图形中H钢规格,添加到规格集中"},
    // Preview.
    {K::PictureBox, "Pic", F, "", {}, 5070, 75, 7290, 7290},
    {K::HScrollBar, "HSrScale", F, "", {}, 5100, 7440, 1935, 285},
    {K::CommandButton, "cmdZoom", F, "还原(&Z)", {}, 7095, 7410, 900, 345},
    {K::Label, "lbMeiMi", F, "55.00 kg/m", {}, 8100, 7470, 1200, 255},
    {K::Label, "lbDanJian", F, "550.00 kg", {}, 9360, 7470, 1350, 255},
    {K::Label, "lbZong", F, "4400.0 kg", {}, 10770, 7470, 1500, 255},
    {K::Timer, "Timer1", F, "", {}, 12000, 7800, 0, 0},
};
// clang-format on

// The list-only combo boxes: a factor or a stiffener kind is chosen, never typed.
constexpr std::string_view kListOnly[] = {"cboDuanBan", "cboYiBan", "cboMode1", "cboMode2"};

// Inputs that start unavailable because the check box that governs them starts unchecked (or,
// for the connection inputs, because no type has been selected yet).
// clang-format off
constexpr std::string_view kDesignUnavailable[] = {
    "txtWidth2", "txtYiHou2", "cboDuanBan", "cboYiBan",
    "txtZuoGao", "txtZuoHou", "txtZuoShen", "txtZuoXia", "chkXiaGuaZuo",
    "txtGJName", "txtGJNum", "txtXTZiGao", "chkGouJian", "chkFenJian", "chkID", "txtID",
};
// clang-format on

}  // namespace

// Builds the dialog from the tables above. The form's size is set first, then kPlaces is created
// in order, then the two menus are added.
void Form1::CreateControls() {
  SetCaption(std::string(kForm1Caption));
  SetMessageTitle(std::string(kForm1MessageTitle));
  // The dialog is 12540 by 8280 twips, wide enough for the left half, which ends near 5000, and
  // for the preview, whose box starts at 5070 and is 7290 wide.
  Move(0, 0, 12540, 8280);
  SetScaleSize(830, 522);

  // In kPlaces each container row comes before the rows placed in it. For example, Frame1(2)
  // precedes Frame1(1), which sits inside it, and Frame1(1) precedes lbJMG and the height inputs.
  forms::CreateControls(*this, kPlaces);

  // Each of the two top-level items is hidden and holds a single item. mnuList holds "删除", the
  // action of cmdDel, and mnuRight holds "还原", the caption of cmdZoom.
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
  // The four list-only combos become drop-down lists before any item or text is given to them.
  // Their InputTable rows then choose their value through a list index.
  for (std::string_view name : kListOnly) Cbo(name).SetStyle(forms::ComboStyle::DropDownList);
  // Each InputTable row names one check box, text box or combo box, with its initial text, list
  // index and maximum length.
  for (const InputDefault& row : InputTable()) {
    if (row.kind == InputKind::CheckBox) {
      // Only the exact text "1" checks the box. Any other initial text, empty included, leaves it
      // unchecked.
      Chk(row.control).SetValue(row.initial == "1" ? 1 : 0);
      continue;
    }
    // Combos are fetched as edit controls too, so the text and the maximum length below apply to
    // both kinds.
    forms::EditControl& edit = Edit(row.control);
    if (row.kind == InputKind::ComboBox) {
      auto& combo = Cbo(row.control);
      // cboAngle takes its items from BeamAngleList. Every other combo takes the items that
      // ComboItems gives for its name.
      const auto& items = row.control == "cboAngle" ? BeamAngleList() : ComboItems(row.control);
      for (const std::string& item : items) combo.AddItem(item);
      // A negative listIndex selects no item, so the combo keeps whatever text is written below.
      if (row.listIndex >= 0) combo.SetListIndex(row.listIndex);
    }
    // The initial text is written only when no item was selected, so a chosen item is not
    // overwritten. For example, listIndex 0 shows item 0, while -1 writes row.initial.
    if (row.listIndex < 0) edit.SetText(row.initial);
    // The maximum length is set after the text, for combos as well as text boxes.
    edit.SetMaxLength(row.maxLength);
  }

  auto& pic = Get<forms::PictureBox>("Pic");
  // The preview draws green on black.
  pic.SetBackColor(forms::Color::Rgb(0, 0, 0));
  pic.SetForeColor(forms::Color::Rgb(0, 255, 0));
  auto& scale = Get<forms::HScrollBar>("HSrScale");
  // The zoom bar runs from 20 to 80 and starts at 40. An arrow moves it by 1 and a click on the
  // bar by 25, so two large steps to the right from 40 reach the end at 80.
  scale.SetMin(20);
  scale.SetMax(80);
  scale.SetValue(40);
  scale.SetSmallChange(1);
  scale.SetLargeChange(25);
  auto& timer = Get<forms::Timer>("Timer1");
  // The timer ticks every 500 ms but stays off here. OnLoad switches it on only after the data
  // file, the section list and the selection set are done.
  timer.SetInterval(500);
  timer.SetEnabled(false);
}

void Form1::SetDesignState() {
  // These inputs start unavailable, as listed in kDesignUnavailable, before any restore or rule
  // runs.
  for (std::string_view name : kDesignUnavailable) SetAvailable(name, false);
  // lbXTu(0..2) are the three labels of the detail frame: the name, the count and the text height.
  for (int item = 0; item <= 2; ++item) SetAvailable("lbXTu", false, item);
  // lbZuo(0) and lbZuo(1) label the left connection's beam height and plate thickness/extension.
  for (int item = 0; item <= 1; ++item) SetAvailable("lbZuo", false, item);
  // The lower end-plate label starts both unavailable and hidden.
  SetAvailable("lbXia", false);
  Ctl("lbXia").SetVisible(false);
  // The restore button of the preview starts unavailable.
  SetAvailable("cmdZoom", false);
}

}  // namespace bexel::member
