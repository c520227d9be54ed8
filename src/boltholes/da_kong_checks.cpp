// The check tables of the bolt-hole dialog and the rules they use. Messages are the dialog's
// own texts; "{...}" placeholders are filled from what the failed rule compared.
#include "boltholes/da_kong_checks.h"

#include <cfloat>
#include <cmath>
#include <numeric>

#include "boltholes/plate_specs.h"
#include "common/like_pattern.h"
#include "common/numbers.h"
#include "common/slope_text.h"
#include "common/text_ops.h"

namespace bexel::boltholes {
namespace {

using forms::Verdict;
using Row = DaKongRow;
namespace rules = forms::check_rules;

// Used as the focus index of the spacing rows, which carry no focus control of their own.
constexpr int F = forms::kNoIndex;
// Control names of the two spacing box arrays; RowInGroup, Spacing, GroupSum and Run tell the
// groups apart by comparing a row's input or focus with these.
constexpr std::string_view kUpper = "txtDJia";
constexpr std::string_view kLower = "txtDJian";

// Reads the row's own box at its input index and trims it, so surrounding blanks never fail a
// numeric rule.
std::string Trimmed(const DaKongCheck& c, const Row& row) { return Trim(c.Text(row.input, row.inputIndex)); }

// ---- End plate and section -------------------------------------------------------------

Verdict PlateFormat(DaKongCheck& c, const Row& row) {
  // The text is normalised before matching, and the normalised text is what gets stored, so the
  // later part rows and the record see the same form.
  const std::string spec = NormaliseSpec(c.Text(row.input));
  // The two patterns differ only in a one- or two-digit first piece; the trailing "##*#" needs at
  // least three more characters and lets anything sit between them.
  const bool shaped = LikeMatches(spec, "##x###x##*#") || LikeMatches(spec, "#x###x##*#");
  // The "*" could let extra "x" pieces through the pattern, so the piece count is checked as well:
  // exactly three pieces for a plate.
  if (!shaped || SpecParts(spec).size() != 3) return Verdict::Fail();
  c.plateSpec = spec;
  return Verdict::Pass();
}

Verdict SectionFormat(DaKongCheck& c, const Row& row) {
  const std::string spec = NormaliseSpec(c.Text(row.input));
  // A section needs exactly four pieces: height, width, web thickness and flange thickness.
  if (!LikeMatches(spec, "###*x###x#*x#*") || SpecParts(spec).size() != 4) return Verdict::Fail();
  c.sectionSpec = spec;
  return Verdict::Pass();
}

// Piece number `Part` of the size text the format row accepted, an integer in [lo, hi].
template <int Part, bool Plate>
Verdict SpecPart(DaKongCheck& c, const Row& row) {
  // Reads from the spec that the format row of the same table stored, which has exactly three or
  // four pieces, so Part 0 to 3 is in range.
  const std::string part = SpecParts(Plate ? c.plateSpec : c.sectionSpec).at(Part);
  // Bounds come from the row, for example 6..60 for the plate thickness; a piece such as "6.5" or
  // "70" fails here.
  if (!IntegerInRange(part, static_cast<long>(row.lo), static_cast<long>(row.hi))) return Verdict::Fail();
  const long value = CLng(part);
  if constexpr (Plate) {
    (Part == 0 ? c.plateThickness : Part == 1 ? c.plateWidth : c.plateLength) = value;
  } else if constexpr (Part == 0) {
    // For a section only height and width are kept; parts 2 and 3 (web and flange) are
    // range-checked and then dropped.
    c.sectionHeight = value;
  } else if constexpr (Part == 1) {
    c.sectionWidth = value;
  }
  return Verdict::Pass();
}

// Compares numbers the SpecPart rows stored; the plate table runs before this one, so plateLength
// is already set.
Verdict SectionFitsLength(DaKongCheck& c, const Row&) { return Verdict::PassIf(c.plateLength >= c.sectionHeight); }
Verdict SectionFitsWidth(DaKongCheck& c, const Row&) { return Verdict::PassIf(c.plateWidth >= c.sectionWidth); }

// ---- Plate layout and drawing -----------------------------------------------------------

template <bool First>
Verdict Gauge(DaKongCheck& c, const Row& row) {
  // The shared integer rule decides; the value is stored only on a pass, for the width check that
  // follows.
  const Verdict verdict = rules::IntegerInRange(c, row);
  if (verdict.Passes()) (First ? c.b1 : c.b2) = CLng(Trimmed(c, row));
  return verdict;
}

// Example: a plate 200 wide passes with b1 = 30 and b2 = 70, since 2 x (30 + 70) = 200.
Verdict WidthMatchesGauges(DaKongCheck& c, const Row&) { return Verdict::PassIf(2 * (c.b1 + c.b2) == c.plateWidth); }

Verdict Slope(DaKongCheck& c, const Row& row) {
  // Blanks are removed before the rule runs, and the stored slope text keeps that blank-free form.
  const std::string text = RemoveBlanks(c.Text(row.input));
  if (!SlopeRulePasses(SlopeRule::Beam, text)) return Verdict::Fail();
  // Computes pi as 4 atan(1).
  const double pi = 4 * std::atan(1.0);
  c.slopeText = text;
  // The named upward and downward choices give a vertical angle; any other accepted text is read
  // as a number.
  if (IsUpwardSlopeText(text)) {
    c.angle = pi / 2;
  } else if (IsDownwardSlopeText(text)) {
    c.angle = 3 * pi / 2;
  } else {
    const double v = *ParseNumber(text);
    // A slope v gives atan(1/v); for example 2 gives about 0.4636 rad. A slope of 0 gives angle 0
    // instead of dividing by zero.
    c.angle = v == 0 ? 0 : std::atan(1 / v);
  }
  return Verdict::Pass();
}

bool IsEvenIntegerIn(const std::string& text, long lo, long hi) {
  // Example: "8" passes for 6..12, while "7" and "14" fail.
  return IntegerInRange(text, lo, hi) && CLng(text) % 2 == 0;
}

// An invalid stiffener input stops the confirm only while the thickness combo is available;
// otherwise the fixed value goes into the record.
Verdict StiffenerThickness(DaKongCheck& c, const Row& row) {
  const std::string text = Trimmed(c, row);
  if (IsEvenIntegerIn(text, 6, 12)) {
    // Any even integer from 6 to 12 is kept as typed, after trimming.
    c.stiffenerThickness = text;
    return Verdict::Pass();
  }
  // The fallback is written before the verdict, so "7" is recorded as "8" whenever the combo is
  // unavailable.
  c.stiffenerThickness = "8";
  return Verdict::PassIf(!c.Enabled("cboHJin"));
}

Verdict StiffenerLength(DaKongCheck& c, const Row& row) {
  const std::string text = Trimmed(c, row);
  // Same pattern as the thickness, with any integer from 80 to 150 accepted and "100" as the
  // fallback; availability is still read from cboHJin.
  if (IntegerInRange(text, 80, 150)) {
    c.stiffenerLength = text;
    return Verdict::Pass();
  }
  c.stiffenerLength = "100";
  return Verdict::PassIf(!c.Enabled("cboHJin"));
}

Verdict BoltDiameter(DaKongCheck& c, const Row& row) {
  const std::string text = Trimmed(c, row);
  if (!IsEvenIntegerIn(text, 6, 40)) return Verdict::Fail();
  // Kept for the hole diameter of the spacing rows and for the label of the silent check.
  c.boltDiameter = CLng(text);
  return Verdict::Pass();
}

Verdict HoleAllowance(DaKongCheck& c, const Row& row) {
  const std::optional<double> value = ParseNumber(Trimmed(c, row));
  // The number must lie in the row's 0.5..2.0.
  if (!value || *value < row.lo || *value > row.hi) return Verdict::Fail();
  // Rejects a non-zero second decimal. For example, 1.5 gives "1.50" and "1.5", which are equal,
  // and passes; 1.25 rounds differently at one and at two places and fails. 1.504 gives "1.50" and
  // "1.5" and passes as 1.5.
  if (CDbl(FormatFixed(*value, 2)) != CDbl(FormatFixed(*value, 1))) return Verdict::Fail();
  // Stored with one decimal; this text is handed to the confirm callback and into the record.
  c.holeAllowance = FormatFixed(*value, 1);
  return Verdict::Pass();
}

// ---- Row spacings --------------------------------------------------------------------------

bool Filled(const DaKongCheck& c, std::string_view group, int index) { return !Trim(c.Text(group, index)).empty(); }

// Row k >= 1 of a group counts while the boxes 1 ... k are all filled. The rows of a group run
// in order, so the group's flag says whether the boxes before k were.
bool RowInGroup(const DaKongCheck& c, const Row& row) {
  // `open` refers to the group's mutable flag, so once a box is empty, every later row of that
  // group is skipped even if its box is filled. Example: boxes 0 to 2 filled, 3 empty, 4 filled:
  // rows 1 and 2 count, row 3 closes the group, and row 4 is skipped.
  bool& open = row.input == kUpper ? c.upperOpen : c.lowerOpen;
  if (open && !Filled(c, row.input, row.inputIndex)) open = false;
  return open;
}

Verdict Spacing(DaKongCheck& c, const Row& row) {
  const bool upper = row.input == kUpper;
  // Recomputed on every row from the bolt diameter and the hole allowance; both are set by rows
  // that run earlier in both runners. Example: M20 with 1.5 gives 21.5.
  c.holeDiameter = c.boltDiameter + CDbl(c.holeAllowance);
  // The failed* fields are set before the test, so a failing row's message can report which group,
  // which row and which limits.
  c.failedUpper = upper;
  c.failedRow = row.inputIndex;
  // The limits depend on the row index, the hole diameter and the plate thickness.
  c.failedLimit = LimitOf(row.inputIndex, c.holeDiameter, static_cast<double>(c.plateThickness));
  const std::string text = Trimmed(c, row);
  // Only accepted spacings are appended, so `upper` and `lower` hold d00 first, in box order.
  if (!IntegerInRange(text, c.failedLimit.lo, c.failedLimit.hi)) return Verdict::Fail();
  (upper ? c.upper : c.lower).push_back(CLng(text));
  (upper ? c.lastUpper : c.lastLower) = row.inputIndex;
  return Verdict::Pass();
}

// The 0L start keeps the sum in long.
long Sum(const std::vector<long>& values) { return std::accumulate(values.begin(), values.end(), 0L); }

Verdict GroupSum(DaKongCheck& c, const Row& row) {
  // Kept for the "{SUM}" placeholder.
  c.failedSum = Sum(row.input == kUpper ? c.upper : c.lower);
  // Compared with half the length as a double, so an odd length keeps its half. Example: L = 901
  // allows a sum up to 450.5.
  return Verdict::PassIf(c.failedSum <= c.plateLength / 2.0);
}

Verdict TotalSpacing(DaKongCheck& c, const Row&) {
  // Example: L = 900 with a hole of 21.5 allows upper plus lower spacings up to 835.5.
  return Verdict::PassIf(Sum(c.upper) + Sum(c.lower) + 3 * c.holeDiameter <= c.plateLength);
}

// ---- The tables -----------------------------------------------------------------------------

constexpr std::string_view kPlateShape1 = "端板规格样式：-20x200x900,其中：\r\n";
constexpr std::string_view kPlateShape2 = "厚度：6～60，宽度：100～500，\r\n长度：200～1500。";
constexpr std::string_view kSectionShape1 = "型钢规格样式：H700x180x6x8，其中：\r\n";
constexpr std::string_view kSectionShape2 = "高度：200～1500，宽度：100～500，\r\n腹板厚：4～20，翼板厚：4～50。";
constexpr std::string_view kCodePage82 = "详见钢结构设计规范GB50017-2003P82。";

// clang-format off
constexpr Row kPlateRows[] = {
    {nullptr, PlateFormat, "cboDuanBan", 0, 0, kPlateShape1, kPlateShape2},
    {nullptr, SpecPart<0, true>, "cboDuanBan", 6, 60, "端板厚度范围：6～60，整数。"},
    {nullptr, SpecPart<1, true>, "cboDuanBan", 100, 500, "端板宽度范围：100～500，整数。"},
    {nullptr, SpecPart<2, true>, "cboDuanBan", 200, 1500, "端板长度范围：200～1500，整数。"},
};
// clang-format on

// clang-format off
constexpr Row kInputRows[] = {
    {nullptr, SectionFormat, "cboXingGang", 0, 0, kSectionShape1, kSectionShape2},
    {nullptr, SpecPart<0, false>, "cboXingGang", 200, 1500, "型钢高度范围：200～1500，整数。"},
    {nullptr, SpecPart<1, false>, "cboXingGang", 100, 500, "型钢宽度范围：100～500，整数。"},
    {nullptr, SpecPart<2, false>, "cboXingGang", 4, 20, "型钢腹板厚范围：4～20，整数。"},
    {nullptr, SpecPart<3, false>, "cboXingGang", 4, 50, "型钢翼板厚范围：4～50，整数。"},
    {nullptr, SectionFitsLength, "cboXingGang", 0, 0, "型钢高度（{H}）不能大于端板长度（{L}）。"},
    {nullptr, SectionFitsWidth, "cboXingGang", 0, 0, "型钢宽度（{W}）不能大于端板宽度（{PW}）。"},
    {nullptr, Gauge<true>, "txtB1", 30, 250, "参数b1取值范围：30～250，整数，\r\n", kCodePage82},
    {nullptr, Gauge<false>, "txtB2", 30, 250, "参数b2取值范围：30～250，整数，\r\n", kCodePage82},
    {nullptr, WidthMatchesGauges, "txtB2", 0, 0, "端板宽度: {PW} 应等于2x(b1+b2)", "", "cboDuanBan"},
    {nullptr, Slope, "cboPoDu", 0, 0, "出图坡度的绝对值需要大于0.5，1位小数,\r\n", "或选择“0”、“90度”、“270度”。"},
    {nullptr, rules::IntegerInRange<DaKongCheck>, "cboScale", 1, 20, "放大倍数取值范围：1～20，整数。"},
    {nullptr, StiffenerThickness, "cboHJin", 6, 12, "劲板厚度范围：6、8、10、12。"},
    {nullptr, StiffenerLength, "txtLJin", 80, 150, "劲板长度范围：80～150，整数。"},
};
// clang-format on

constexpr Row kBoltRow[] = {
    {nullptr, BoltDiameter, "txtM", 6, 40, "螺栓直径取值范围：6～40，偶数。"},
};

// clang-format off
constexpr Row kFrictionRow[] = {
    {nullptr, rules::NumberInRange<DaKongCheck>, "txtXiShu", 0.30, 0.55, "摩擦系数取值范围：0.30～0.55，两位小数，\r\n",
     "详见钢结构设计规范GB50017-2003P69。"},
};
// clang-format on

constexpr Row kHoleAllowanceRow[] = {
    {nullptr, HoleAllowance, "txtDa", 0.5, 2.0, "“打孔比螺栓直径大”取值范围：0.5～2.0，1位小数。"},
};

// clang-format off
constexpr Row kDrawingRows[] = {
    {nullptr, rules::IntegerInRange<DaKongCheck>, "txtNum", 1, 99, "出图编号取值范围：1～99，整数。"},
    {nullptr, rules::IntegerInRange<DaKongCheck>, "txtZiGao", 20, 800, "尺寸字高取值范围：20～800，整数。"},
};
// clang-format on

constexpr std::string_view kSpacingText = "{SPACING}";

// Row 0 of each group has no condition, so d00 is always checked; rows from 1 on go through
// RowInGroup. The table checks d00 and d01 of both groups first, then the rest of the upper group
// and its sum, then the rest of the lower group and its sum, then the total.
constexpr Row UpperRow(int k) {
  return {k >= 1 ? RowInGroup : nullptr, Spacing, kUpper, 0, 0, kSpacingText, "", "", F, k};
}
constexpr Row LowerRow(int k) {
  return {k >= 1 ? RowInGroup : nullptr, Spacing, kLower, 0, 0, kSpacingText, "", "", F, k};
}

// clang-format off
constexpr Row kSpacingRowsTable[] = {
    UpperRow(0), LowerRow(0), UpperRow(1), LowerRow(1),
    UpperRow(2), UpperRow(3), UpperRow(4), UpperRow(5), UpperRow(6), UpperRow(7),
    UpperRow(8), UpperRow(9), UpperRow(10), UpperRow(11), UpperRow(12),
    {nullptr, GroupSum, kUpper, 0, 0, "上部打孔总孔距（{SUM}）不能大于端板长度的一半（{HALF}）。", "", kUpper, kLastReadBox},
    LowerRow(2), LowerRow(3), LowerRow(4), LowerRow(5), LowerRow(6), LowerRow(7),
    LowerRow(8), LowerRow(9), LowerRow(10), LowerRow(11), LowerRow(12),
    {nullptr, GroupSum, kLower, 0, 0, "下部打孔总孔距（{SUM}）不能大于端板长度的一半（{HALF}）。", "", kLower, kLastReadBox},
    {nullptr, TotalSpacing, kUpper, 0, 0, "总孔距过大！", "", kUpper, 0},
};
// clang-format on

// clang-format off
constexpr Row kPlateExtraRows[] = {
    {nullptr, rules::NumberInRange<DaKongCheck>, "txtGeBanHou", 0, DBL_MAX, "搁板厚度取值范围：不小于零的数，\r\n",
     "等于零表示无搁板。"},
    {nullptr, rules::NumberInRange<DaKongCheck>, "txtQieJiao", 0, DBL_MAX, "切角长度取值范围：不小于零的数。"},
};
// clang-format on

std::optional<forms::CheckFailure> Run(std::span<const Row> rows, DaKongCheck& check) {
  // Returns the first failing row of this one table, if any.
  std::optional<forms::CheckFailure> failure = forms::FirstFailure(rows, check);
  // A sum row's focus index is the kLastReadBox marker, resolved here to the last box read of the
  // focused group. Example: upper boxes 0 to 4 accepted moves the focus to box 4.
  if (failure && failure->focusIndex == kLastReadBox) {
    failure->focusIndex = failure->focus == kUpper ? check.lastUpper : check.lastLower;
  }
  return failure;
}

void StartSpacings(DaKongCheck& check) {
  // Spacing only appends and RowInGroup only closes groups, so each run must start from empty
  // lists and open groups.
  check.upper.clear();
  check.lower.clear();
  check.lastUpper = check.lastLower = 0;
  check.upperOpen = check.lowerOpen = true;
}

void Replace(std::string& text, std::string_view key, const std::string& value) {
  // The search resumes after the inserted value, so a value that contains the key is not replaced
  // again; every occurrence is filled.
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
    text.replace(at, key.size(), value);
  }
}

}  // namespace

std::string DaKongCheck::Fill(std::string_view line) const {
  std::string text(line);
  // Lines without a placeholder are returned unchanged.
  if (text.find('{') == std::string::npos) return text;
  Replace(text, "{SPACING}", SpacingMessage(failedUpper, failedRow, failedLimit));
  Replace(text, "{H}", std::to_string(sectionHeight));
  Replace(text, "{L}", std::to_string(plateLength));
  Replace(text, "{W}", std::to_string(sectionWidth));
  Replace(text, "{PW}", std::to_string(plateWidth));
  Replace(text, "{SUM}", std::to_string(failedSum));
  // Half the length is formatted as a number, for example 901 gives 450.5.
  Replace(text, "{HALF}", NumberText(plateLength / 2.0));
  return text;
}

std::optional<forms::CheckFailure> RunConfirmChecks(
    DaKongCheck& check, const std::function<void(const std::string&)>& holeAllowanceAccepted) {
  // Each table is run in turn, and the first failure ends the whole confirm.
  StartSpacings(check);
  for (std::span<const Row> rows : {std::span<const Row>(kPlateRows), std::span<const Row>(kInputRows),
                                    std::span<const Row>(kBoltRow), std::span<const Row>(kFrictionRow)}) {
    if (auto failure = Run(rows, check)) return failure;
  }
  if (auto failure = Run(kHoleAllowanceRow, check)) return failure;
  // Called right after the allowance passes and before the drawing and spacing tables, so the
  // one-decimal text is handed out even when a later row fails.
  if (holeAllowanceAccepted) holeAllowanceAccepted(check.holeAllowance);
  for (std::span<const Row> rows : {std::span<const Row>(kDrawingRows), std::span<const Row>(kSpacingRowsTable),
                                    std::span<const Row>(kPlateExtraRows)}) {
    if (auto failure = Run(rows, check)) return failure;
  }
  return std::nullopt;
}

bool SilentCheck(DaKongCheck& check) {
  // Runs only the rows that the spacings need: the plate gives the thickness and length, and the
  // allowance and the bolt give the hole diameter. No message is produced; the first failing table
  // returns false.
  StartSpacings(check);
  for (std::span<const Row> rows : {std::span<const Row>(kPlateRows), std::span<const Row>(kHoleAllowanceRow),
                                    std::span<const Row>(kBoltRow), std::span<const Row>(kSpacingRowsTable)}) {
    // After a failure, `check` still holds the spacings accepted before the failing row.
    if (Run(rows, check)) return false;
  }
  return true;
}

}  // namespace bexel::boltholes
