#pragma once
// The member's fabrication detail beside its elevation: a title with the member name and
// count, and a parts table (number, name, size, pieces, unit weight, weight) with the total,
// in the detail text height, on the text layer.
//
// Columns: 编号 only when the parts are numbered, 名称, 规格, 数量 (pieces in one member), and
// 单重(kg) and 重量(kg) only when the part weights are asked for, closed by a row 合计 with the
// weight of one member. When the total weight is asked for, a line below the table reads
// "总重：single kg × count = all kg", its figures those of the dialog's weight labels.
#include <vector>

#include "common/geometry.h"
#include "loader/member_order.h"
#include "loader/member_parts.h"
#include "loader/member_sheet.h"

namespace bexel::loader {

struct DetailDrawing {
  std::vector<SheetLine> lines;  // the table's rules
  std::vector<SheetText> texts;  // title, cells, total
  double width = 0, height = 0;  // the block it fills below and right of its corner
};

// The detail with its upper left corner at `corner`.
DetailDrawing LayOutDetail(const DetailOrder& order, const PartsList& parts, Point corner);

// About how wide a text of `height` is in the drawing's text style: a Chinese character a little
// wider than it is high, any other character three quarters of the height.
double TextWidth(const std::string& text, double height);

}  // namespace bexel::loader
