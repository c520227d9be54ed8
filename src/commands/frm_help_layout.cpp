// The help dialog's controls: the usage text, the command table over its grid, the buttons and
// the tool bar option. Places are in twips.
#include <string>

#include "commands/frm_help.h"

namespace bexel::commands {
namespace {

using forms::ControlKind;
using forms::ControlPlace;
// F marks the places that get no index, unlike the label and box rows, which are found by name and
// index.
constexpr int F = forms::kNoIndex;

// The usage text, one label per line, in reading order.
// clang-format off
constexpr std::string_view kUsage[] = {
    "1、将鼠标移动到图片框内，可用滚轮缩放图形（自动以鼠标指针为",
    "中心缩放），按住鼠标左键或滚轮并拖动鼠标可以移动图形。",
    "2、只要指定了构件坡度，构件长度数值就是指X方向的距离。",
    "3、不指定构件长度时，默认预览长度为3000。",
    "4、点击端板1或端板2参数标签时，参数值自动互换。",
    "5、在构件（除山墙柱外）的起点和终点处，本程序会各绘制一个点",
    "作为标记。",
};
// clang-format on

// The command table: a header row and one row per command, columns number, description, full
// name, short name, icon.
constexpr int kTableLeft = 120;
// The header row's top edge. Row r then starts kRowHeight lower per row, so the six rows (header
// plus commands) span 6 × 375 = 2250 twips.
constexpr int kTableTop = 2640;
constexpr int kRowHeight = 375;
// The column edges give widths of 600, 1680, 1500, 1500 and 960 twips. The last edge, 6240, is the
// table's right side.
constexpr int kColumns[] = {0, 600, 2280, 3780, 5280, 6240};  // column edges from kTableLeft
constexpr int kCellPad = 60;
constexpr int kBoxHeight = 285;

// For example, RowTop(1) = 2640 + 375 = 3015, CellLeft(2) = 120 + 2280 + 60 = 2460, and
// CellWidth(2) = 3780 − 2280 − 120 = 1380, which leaves kCellPad clear on each side of the cell.
constexpr int RowTop(int row) { return kTableTop + row * kRowHeight; }
constexpr int CellLeft(int column) { return kTableLeft + kColumns[column] + kCellPad; }
constexpr int CellWidth(int column) { return kColumns[column + 1] - kColumns[column] - 2 * kCellPad; }
// A text box is centred in its row: (375 − 285) / 2 = 45, so TextTop(1) = 3060. A label sits a
// fixed 90 lower instead, so LabelTop(1) = 3105.
constexpr int TextTop(int row) { return RowTop(row) + (kRowHeight - kBoxHeight) / 2; }
constexpr int LabelTop(int row) { return RowTop(row) + 90; }

// The buttons start 180 below the table's bottom edge: 2640 + 6 × 375 + 180 = 5070.
constexpr int kButtonsTop = RowTop(6) + 180;

// clang-format off
constexpr ControlPlace kPlaces[] = {
    {ControlKind::Label, "Lb", 0, "", {}, 120, 120, 6300, 240, 7, 0, 255},
    {ControlKind::Label, "lbIntro", 0, "    本工具适用于AutoCAD2000及更高版本,共包含5个命令（可以", {}, 120, 2000, 6300, 240},
    {ControlKind::Label, "lbIntro", 1, "自定义简化命令）:", {}, 120, 2255, 6300, 240},
    // The grid lies under the table's controls.
    {ControlKind::PictureBox, "picTable", F, "", {}, kTableLeft, kTableTop, kColumns[5] + 15, 6 * kRowHeight + 15},
    {ControlKind::Label, "lbHead", 0, "序号", {}, CellLeft(0), LabelTop(0), CellWidth(0), 225},
    {ControlKind::Label, "lbHead", 1, "功能简介", {}, CellLeft(1), LabelTop(0), CellWidth(1), 225},
    {ControlKind::Label, "lbHead", 2, "命令全称", {}, CellLeft(2), LabelTop(0), CellWidth(2), 225},
    {ControlKind::Label, "lbHead", 3, "简化命令", {}, CellLeft(3), LabelTop(0), CellWidth(3), 225},
    {ControlKind::Label, "lbHead", 4, "图标", {}, CellLeft(4), LabelTop(0), CellWidth(4), 225},
    {ControlKind::Label, "lbNo", 0, "", {}, CellLeft(0), LabelTop(1), CellWidth(0), 225, 5, 0, kRowHeight},
    {ControlKind::Label, "lbDesc", 0, "", {}, CellLeft(1), LabelTop(1), CellWidth(1), 225, 5, 0, kRowHeight},
    {ControlKind::TextBox, "sdfg", 0, "", {}, CellLeft(2), TextTop(1), CellWidth(2), kBoxHeight, 5, 0, kRowHeight},
    {ControlKind::TextBox, "txtNm", 0, "", {}, CellLeft(3), TextTop(1), CellWidth(3), kBoxHeight, 5, 0, kRowHeight,
     "输入简化命令名称", kShortNameMaxLength},
    {ControlKind::Image, "Image1", 0, "", {}, kTableLeft + kColumns[4] + (kColumns[5] - kColumns[4] - 240) / 2,
     RowTop(1) + (kRowHeight - 240) / 2, 240, 240, 5, 0, kRowHeight},
    {ControlKind::CommandButton, "cmdDefault", F, "默认简化命令", {}, 120, kButtonsTop, 1500, 375},
    {ControlKind::CommandButton, "cmdSave", F, "保存简化命令", {}, 1740, kButtonsTop, 1500, 375},
    {ControlKind::CheckBox, "chkOpen", F, "打开工具条", {}, 3420, kButtonsTop + 45, 1560, 285},
    {ControlKind::CommandButton, "cmdClose", F, "确定(&O)", {}, 5160, kButtonsTop, 1200, 375},
};
// clang-format on

constexpr int kFormWidth = 6600;
// With kButtonsTop = 5070, the height is 5070 + 375 + 180 + 570 = 6195 twips.
constexpr int kFormHeight = kButtonsTop + 375 + 180 + 570;

}  // namespace

// CreateControls must run before the loop, because Get, Txt and DrawGrid look up the controls it
// builds from kPlaces by name and index. Each short-name box starts with its command's default
// name; ReadShortNames can replace it later from the registry.
void frmHelp::CreateLayout() {
  SetCaption(std::string(kHelpCaption));
  SetMessageTitle(std::string(kHelpMessageTitle));
  SetIcon(std::string(kCommandRows[0].icon));
  Move(0, 0, kFormWidth, kFormHeight);
  SetScaleSize(kFormWidth / forms::kTwipsPerPixel - 6, kFormHeight / forms::kTwipsPerPixel - 32);
  forms::CreateControls(*this, kPlaces);
  WriteUsageLabels();
  for (int row = 0; row < kCommandCount; ++row) {
    const CommandRow& command = kCommandRows[static_cast<std::size_t>(row)];
    // Numbers are shown from 1, so row 0 reads "1".
    Get<forms::Label>("lbNo", row).SetCaption(std::to_string(row + 1));
    Get<forms::Label>("lbDesc", row).SetCaption(std::string(command.description));
    auto& full = Txt("sdfg", row);
    full.SetText(command.fullName);
    // The full command name is locked, so only the short name in txtNm can be edited and checked.
    full.SetLocked(true);
    Txt("txtNm", row).SetText(command.shortName);
    Get<forms::Image>("Image1", row).SetPictureName(std::string(command.icon));
  }
  DrawGrid();
}

// Writes line i of kUsage into label Lb(i). OnLoad calls it again, so the text is written both at
// creation and at each load.
void frmHelp::WriteUsageLabels() {
  for (int line = 0; line < static_cast<int>(std::size(kUsage)); ++line) {
    Get<forms::Label>("Lb", line).SetCaption(std::string(kUsage[line]));
  }
}

// Paints the grid on picTable in pixels. Each twip position is divided by kTwipsPerPixel as a
// double, so a line can fall between whole pixels.
void frmHelp::DrawGrid() {
  auto& grid = Get<forms::PictureBox>("picTable");
  grid.SetBackColor(forms::kButtonFaceColor);
  const double right = kColumns[5] / double(forms::kTwipsPerPixel);
  const double bottom = 6 * kRowHeight / double(forms::kTwipsPerPixel);
  // Seven horizontal lines are drawn for rows 0 to 6: the top edge, the lines between the six
  // rows, and the bottom edge.
  for (int row = 0; row <= 6; ++row) {
    const double y = row * kRowHeight / double(forms::kTwipsPerPixel);
    grid.Line({0, y}, {right, y}, forms::Color::Rgb(128, 128, 128));
  }
  // Each column edge gives one vertical line, six in all, from x = 0 to the right side at
  // kColumns[5].
  for (int edge : kColumns) {
    const double x = edge / double(forms::kTwipsPerPixel);
    grid.Line({x, 0}, {x, bottom}, forms::Color::Rgb(128, 128, 128));
  }
}

}  // namespace bexel::commands
