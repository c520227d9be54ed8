/*
 * Computes the lower and upper spacing limit of each bolt row, and the texts that name a row and
 * report a spacing outside its limits.
 */
#include "boltholes/spacing_limits.h"

#include <algorithm>

#include "common/numbers.h"

namespace bexel::boltholes {
namespace {

// lo = round(loHoles * dh); hi = min(round(hiHoles * dh), round(hiPlate * t)).
struct LimitRule {
  double loHoles;
  double hiHoles;
  double hiPlate;
  std::string_view formula;
};

constexpr LimitRule kEdgeRow{2, 4, 8, "2x螺栓孔径～min（4x螺栓孔径，8x端板厚）"};
constexpr LimitRule kSecondRow{3, 8, 12, "3x螺栓孔径～min（8x螺栓孔径，12x端板厚）"};
constexpr LimitRule kFurtherRow{3, 16, 24, "3x螺栓孔径～min（16x螺栓孔径，24x端板厚）"};

}  // namespace

SpacingLimit LimitOf(int row, double dh, double t) {
  // Row 0 takes the edge rule, row 1 the second-row rule and every higher row the further-row
  // rule; for example, with dh 24.5 and t 20, row 1 gives lo 74 and hi min(196, 240) = 196.
  const LimitRule& rule = row == 0 ? kEdgeRow : row == 1 ? kSecondRow : kFurtherRow;
  return {CLng(rule.loHoles * dh), std::min<long>(CLng(rule.hiHoles * dh), CLng(rule.hiPlate * t)), rule.formula};
}

std::string RowName(bool upper, int row) {
  // Rows below 10 get a leading zero, so row 7 of the lower group reads "-d07".
  return std::string(upper ? "+d" : "-d") + (row < 10 ? "0" : "") + std::to_string(row);
}

std::string SpacingMessage(bool upper, int row, const SpacingLimit& limit) {
  return "孔距 " + RowName(upper, row) + " 取值范围：" + std::to_string(limit.lo) + "～" + std::to_string(limit.hi) +
         "，计算公式：\r\n" + std::string(limit.formula) + "\r\n详见钢结构设计规范GB50017-2003P82。";
}

}  // namespace bexel::boltholes
