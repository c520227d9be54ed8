/*
 * Holds the purlin dialog's check table, which forms::FirstFailure walks in order. Each row pairs
 * a condition, saying whether the row applies in the current mode, with a test over the named
 * input and its lo–hi range. Each row also carries its message parts and the control to focus.
 * SomePlates writes the plate count into the context, which is why the tests take the context by
 * mutable reference.
 */
#include "purlin/checks.h"

#include <cmath>

#include "common/numbers.h"
#include "purlin/layout_rules.h"

namespace bexel::purlin {
namespace {

using Row = PurlinCheckRow;
using Context = PurlinCheckContext;

// Text holding only spaces counts as blank.
bool IsBlank(const Context& c, std::string_view name, int index) { return Trim(c.Text(name, index)).empty(); }

bool Always(const Context&, const Row&) { return true; }
bool ProfileHasHeight(const Context& c, const Row&) { return c.type != kTypeT; }
bool WallMode(const Context& c, const Row&) { return c.wallMode; }
bool PurlinMode(const Context& c, const Row&) { return !c.wallMode; }
// A later spacing row is checked while no row before it, from row 1 on, is blank.
bool WallRowInList(const Context& c, const Row& row) {
  if (!c.wallMode) return false;
  // The loop includes the row itself, so a blank spacing row is skipped, not failed: a blank box
  // ends the list. Example: with rows 1 and 2 filled and row 3 blank, Spacing(1) and Spacing(2)
  // are checked, and Spacing(3) onwards are skipped.
  for (int i = 1; i <= row.inputIndex; ++i) {
    if (IsBlank(c, "txtDt", i)) return false;
  }
  return true;
}

forms::Verdict PointsPicked(Context& c, const Row&) { return forms::Verdict::PassIf(c.hasPoints); }

// Numeric, in range and equal to its integer part ("160.0" is whole).
forms::Verdict WholeInRange(Context& c, const Row& row) {
  const std::optional<double> value = ParseNumber(c.Text(row.input, row.inputIndex));
  // "160.5" fails the trunc test, and text that does not parse gives no value and fails.
  return forms::Verdict::PassIf(value && *value >= row.lo && *value <= row.hi && *value == std::trunc(*value));
}

forms::Verdict FirstDistanceFits(Context& c, const Row&) {
  // CDbl runs on the trimmed text without a parse check; it relies on the earlier txtD0
  // WholeInRange row having passed.
  return forms::Verdict::PassIf(CDbl(Trim(c.Text("txtD0"))) <= c.length);
}

forms::Verdict SomePlates(Context& c, const Row&) {
  // The count is left in the context for the caller; a count of 0 fails this row.
  c.count = CountPlates(c.length, CDbl(Trim(c.Text("txtD0"))), CInt(Trim(c.Text("txtD")))).count;
  return forms::Verdict::PassIf(c.count > 0);
}

constexpr auto kNumber = forms::check_rules::NumberInRange<Context>;

constexpr Row Spacing(int index, std::string_view message) {
  // Rows 1 to 9 take 200–3000, while row 0 has its own WallMode row with 0–3000.
  return Row{WallRowInList, kNumber, "txtDt", 200, 3000, message, "", "", forms::kNoIndex, index};
}

// clang-format off
constexpr Row kChecks[] = {
    {Always, PointsPicked, "", 0, 0, "请点击“屏幕读取”按钮在屏幕上指定起点和终点。", "", "cmdGetPt"},
    {ProfileHasHeight, WholeInRange, "txtH", 100, 300, "墙檩高需要100～300内的整数"},
    {WallMode, kNumber, "txtDt", 0, 3000, "请填写第一个间距(0～3000)！", "", "", forms::kNoIndex, 0},
    Spacing(1, "请填写第2个间距(200～3000)！"),
    Spacing(2, "请填写第3个间距(200～3000)！"),
    Spacing(3, "请填写第4个间距(200～3000)！"),
    Spacing(4, "请填写第5个间距(200～3000)！"),
    Spacing(5, "请填写第6个间距(200～3000)！"),
    Spacing(6, "请填写第7个间距(200～3000)！"),
    Spacing(7, "请填写第8个间距(200～3000)！"),
    Spacing(8, "请填写第9个间距(200～3000)！"),
    Spacing(9, "请填写第10个间距(200～3000)！"),
    {PurlinMode, WholeInRange, "txtD0", 0, 2000, "首块节板与屋脊直线距离需要0～2000内的整数"},
    {PurlinMode, WholeInRange, "txtD", 500, 3000, "墙檩间距需要500～3000内的整数"},
    {PurlinMode, FirstDistanceFits, "txtD0", 0, 0, "总长度不能小于首块节板与屋脊直线距离，\r\n",
     "请点击“屏幕读取”按钮重新指定起点和\r\n终点。", "cmdGetPt"},
    {PurlinMode, SomePlates, "txtD", 0, 0, "布0个墙檩。", "", "cmdGetPt"},
};
// clang-format on

}  // namespace

std::span<const PurlinCheckRow> PurlinChecks() { return kChecks; }

std::optional<forms::CheckFailure> FirstPurlinFailure(PurlinCheckContext& context) {
  return forms::FirstFailure(PurlinChecks(), context);
}

int WallRowCount(const forms::ControlValues& values) {
  // Starts at 1, so row 0 always counts, then goes on while row `rows` is filled, stopping at
  // kRowCount. Example: rows 1 and 2 filled and row 3 blank gives 3.
  int rows = 1;
  while (rows < kRowCount && !Trim(values.Text("txtDt", rows)).empty()) ++rows;
  return rows;
}

}  // namespace bexel::purlin
