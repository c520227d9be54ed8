/*
 * Lays out the fabrication detail as plain lines and texts, measured from a corner. Columns turns
 * the order and the parts list into columns of cell strings. LayOutDetail sizes each column by
 * TextWidth of its widest entry, then stacks the title, the header row, the part rows and the
 * optional total line downward from the corner. Widths are estimates from character counts, not
 * measured by the host.
 */
#include "loader/member_detail.h"

#include <algorithm>
#include <string>

#include "common/numbers.h"
#include "loader/drawing_layers.h"
#include "member/geometry/weights.h"

namespace bexel::loader {
namespace {

constexpr double kRowHeight = 2;   // in text heights
constexpr double kCellMargin = 1;  // each side of the widest text, in text heights
constexpr double kTitleGap = 1.5;  // from the title's middle to the table's top

struct Column {
  std::string header;
  // Each part adds one cell to every column, so all columns hold the same number of cells and rows
  // can be counted from the first one.
  std::vector<std::string> cells;  // the parts' rows, then the total row
  double width = 0;
};

std::vector<Column> Columns(const DetailOrder& order, const PartsList& list) {
  std::vector<Column> columns;
  if (order.numbering) columns.push_back({"编号", {}});
  columns.push_back({"名称", {}});
  columns.push_back({"规格", {}});
  columns.push_back({"数量", {}});
  if (order.labelPartWeights) {
    columns.push_back({"单重(kg)", {}});
    columns.push_back({"重量(kg)", {}});
  }
  for (const MemberPart& part : list.parts) {
    std::size_t c = 0;
    if (order.numbering) columns[c++].cells.push_back(part.number);
    columns[c++].cells.push_back(part.name);
    columns[c++].cells.push_back(part.size);
    columns[c++].cells.push_back(std::to_string(part.pieces));
    if (order.labelPartWeights) {
      columns[c++].cells.push_back(FormatFixed(part.unitKg, 2));
      columns[c++].cells.push_back(FormatFixed(part.kg, 2));
    }
  }
  // The total row exists only with the weight columns: an empty cell in each column, then 合计 under
  // the name column and the total weight in the last column.
  if (order.labelPartWeights) {
    for (Column& column : columns) column.cells.emplace_back();
    columns[order.numbering ? 1 : 0].cells.back() = "合计";
    columns.back().cells.back() = FormatFixed(list.totalKg, 2);
  }
  return columns;
}

// The byte length of a UTF-8 character from its lead byte, so a Chinese character is counted once
// rather than three times.
std::size_t Utf8Step(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

}  // namespace

double TextWidth(const std::string& text, double height) {
  double width = 0;
  for (std::size_t i = 0; i < text.size(); i += Utf8Step(static_cast<unsigned char>(text[i]))) {
    // For example, "单重(kg)" at height 3.5 has two Chinese characters at 4.025 each and four others
    // at 2.625 each, 18.55 in all.
    width += static_cast<unsigned char>(text[i]) < 0x80 ? 0.75 * height : 1.15 * height;
  }
  return width;
}

DetailDrawing LayOutDetail(const DetailOrder& order, const PartsList& list, Point corner) {
  const double h = order.textHeight;
  DetailDrawing detail;
  const auto text = [&](std::string s, Point at) { detail.texts.push_back(SheetText{std::move(s), at, h, 0}); };
  const auto rule = [&](Point a, Point b) { detail.lines.push_back({a, b, kTextLayer, 256}); };

  std::vector<Column> columns = Columns(order, list);
  double tableWidth = 0;
  for (Column& column : columns) {
    double widest = TextWidth(column.header, h);
    for (const std::string& cell : column.cells) widest = std::max(widest, TextWidth(cell, h));
    // One text height of margin on each side turns that 18.55 into a column 25.55 wide.
    column.width = widest + 2 * kCellMargin * h;
    tableWidth += column.width;
  }

  const std::string title = order.memberName + "  共" + std::to_string(order.count) + "件";
  text(title, {corner.x + tableWidth / 2, corner.y - kTitleGap * h});
  // The title sits 1.5 heights below the corner and the table top 3 heights below it; at height 3
  // these are 4.5 and 9.
  const double top = corner.y - 2 * kTitleGap * h;
  // The extra row is the header; with no parts and no weight columns, the table is the header
  // alone.
  const std::size_t rows = 1 + columns.front().cells.size();
  const double row = kRowHeight * h;
  const double bottom = top - static_cast<double>(rows) * row;

  // rows + 1 horizontal rules close every row at its top and bottom.
  for (std::size_t r = 0; r <= rows; ++r) {
    const double y = top - static_cast<double>(r) * row;
    rule({corner.x, y}, {corner.x + tableWidth, y});
  }
  double x = corner.x;
  rule({x, top}, {x, bottom});
  for (const Column& column : columns) {
    const double middle = x + column.width / 2;
    text(column.header, {middle, top - row / 2});
    for (std::size_t r = 0; r < column.cells.size(); ++r) {
      // Cells start one row below the header, at the middle of their row; empty cells, such as
      // those of the total row, produce no text.
      if (!column.cells[r].empty()) text(column.cells[r], {middle, top - (static_cast<double>(r) + 1.5) * row});
    }
    x += column.width;
    rule({x, top}, {x, bottom});
  }

  // The title may be wider than the table, so the width covers whichever is wider.
  detail.width = std::max(tableWidth, TextWidth(title, h));
  detail.height = corner.y - bottom;
  if (order.labelTotalWeight) {
    // The figures of the dialog's labels: the single weight with two decimals, the total with one.
    const member::WeightLabels labels = member::WeightTexts(list.totalKg, 1, std::to_string(order.count));
    const std::string total = "总重：" + labels.single + " × " + std::to_string(order.count) + " = " + labels.all;
    const double width = TextWidth(total, h);
    text(total, {corner.x + width / 2, bottom - kTitleGap * h});
    detail.width = std::max(detail.width, width);
    // One gap down to the total line and one more below it.
    detail.height += 2 * kTitleGap * h;
  }
  return detail;
}

}  // namespace bexel::loader
