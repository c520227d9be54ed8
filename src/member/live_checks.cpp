/*
 * Runs the member dialog's live input checks through one table of 42 rows, which are numbered in
 * the comments. Each row pairs a condition saying when it applies with a rule, an input, bounds
 * and a two-line message. FirstFailingLiveCheck hands the table and a new LiveContext to
 * forms::FirstFailure. Several rules rely on earlier rows having passed: the first width (row 4)
 * and the insets (rows 18 and 23). Some rules report their failure at another row through FailAt.
 * The context is the state the rows share: PlateWidth stores the width it judged so that Fill can
 * put it into a message's "{W}".
 */
#include "member/live_checks.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "common/numbers.h"
#include "common/slope_text.h"
#include "common/text_ops.h"
#include "member/detail_rules.h"
#include "member/geometry/member_angle.h"
#include "member/member_types.h"

namespace bexel::member {
namespace {

using forms::Verdict;
using forms::check_rules::IntegerInRange;
using forms::check_rules::OneDecimalInRange;

// What the rows read: the dialog, and the section width a plate width was last checked
// against (for the "{W}" of its message).
struct LiveContext {
  // Held by reference, so a context must not outlive the dialog inputs it reads.
  const CheckInputs& dialog;
  // Stays 0 until a plate-width row has run, and afterwards holds the width that row compared
  // against.
  long width = 0;

  std::string Text(std::string_view control, int index = forms::kNoIndex) const { return dialog.Text(control, index); }
  bool Enabled(std::string_view control, int index = forms::kNoIndex) const { return dialog.Enabled(control, index); }
  bool Checked(std::string_view control, int index = forms::kNoIndex) const { return dialog.Checked(control, index); }
  // Rules read Value, which trims the text; Text hands back the raw text.
  std::string Value(std::string_view control) const { return Trim(dialog.Text(control)); }
  // A box that is checked but unavailable counts as off here.
  bool On(std::string_view box) const { return Enabled(box) && Checked(box); }

  // "{P}" stands for the end-2 plate, "{W}" for the section width.
  std::string Fill(std::string_view line) const {
    // "{P}" is replaced first, then "{W}". For example, a stored width of 200 turns "（{W}）" into
    // "（200）".
    return ReplaceAll(ReplaceAll(line, "{P}", dialog.EndTwoPlateName()), "{W}", std::to_string(width));
  }
};

using Row = forms::CheckRow<LiveContext>;

// A control name as a template argument, for conditions that name a check box.
template <std::size_t N>
struct Name {
  // A literal type usable as a template argument (C++20), so each condition can carry its check
  // box name at compile time.
  char text[N] = {};
  constexpr Name(const char (&name)[N]) {  // NOLINT: implicit by design
    for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
  }
  // N counts the terminating null, which View drops: "chkAngle" gives N = 9 and a view of 8
  // characters.
  constexpr std::string_view View() const { return {text, N - 1}; }
};

// A type that TypeIs matches whatever the dialog's member type is.
constexpr int kAnyType = -1;

bool TypeIs(const LiveContext& c, int type) { return type == kAnyType || c.dialog.MemberType() == type; }

// When a row applies.
template <Name Box>
bool IfChecked(const LiveContext& c, const Row&) {
  return c.Checked(Box.View());
}
// A second value: only while its check box is checked and its own box is available (a gable
// column keeps the boxes of a tapered beam checked but unavailable, and draws neither).
template <Name Box>
bool IfSecondValue(const LiveContext& c, const Row& row) {
  // Reads the enabled state of the row's own input but the checked state of the named box.
  return c.Enabled(row.input) && c.Checked(Box.View());
}
template <int Type>
bool IfType(const LiveContext& c, const Row&) {
  return TypeIs(c, Type);
}
template <int Type, Name Box>
bool IfTypeChecked(const LiveContext& c, const Row&) {
  return TypeIs(c, Type) && c.Checked(Box.View());
}
template <int Type, Name Box>
bool IfOn(const LiveContext& c, const Row&) {
  return TypeIs(c, Type) && c.On(Box.View());
}
template <int Type, Name Box, Name Sub>
bool IfBothOn(const LiveContext& c, const Row&) {
  return TypeIs(c, Type) && c.On(Box.View()) && c.On(Sub.View());
}
constexpr auto IfEnabled = &forms::check_rules::InputEnabled<LiveContext>;

// Shared by rows 4 and 5 and by SecondWidth, so all three keep the same range.
constexpr long kWidthMin = 99, kWidthMax = 550;
constexpr long kLengthMin = 200, kLengthMax = 16000;
// Row numbers count from 1, as in the table comments. The static_assert below ties them to the
// rows they name.
constexpr int kSecondWidthRow = 5;
constexpr int kLengthRow = 13;
// The length that must remain once the insets are taken off.
constexpr double kShortestMember = 200;

// The rules.
Verdict Letters(LiveContext& c, const Row& row) {
  const std::string t = c.Value(row.input);
  // An empty text fails. Only the letters are checked here; the input table caps the box at 2
  // characters.
  bool letters = !t.empty();
  for (char ch : t) letters = letters && IsAsciiLetter(ch);
  return Verdict::PassIf(letters);
}

// Exactly "0" (no plate), or an integer in [lo, hi].
Verdict ThicknessOrZero(LiveContext& c, const Row& row) {
  const std::string t = c.Value(row.input);
  // Only the exact text "0" is the no-plate case. Otherwise, with the bounds 8 to 50, "20" passes
  // and "5" fails.
  return Verdict::PassIf(t == "0" || bexel::IntegerInRange(t, static_cast<long>(row.lo), static_cast<long>(row.hi)));
}

template <SlopeRule Rule>
Verdict Slope(LiveContext& c, const Row& row) {
  return Verdict::PassIf(SlopeRulePasses(Rule, c.Value(row.input)));
}

// The first section width passed row 4, which always applies.
long FirstWidth(const LiveContext& c) { return CInt(c.Value("txtWidth1")); }

std::optional<long> SecondWidth(const LiveContext& c) {
  // This follows only whether txtWidth2 is available. When it is not, the plate is judged against
  // the first width.
  if (!c.Enabled("txtWidth2")) return FirstWidth(c);
  const std::string t = c.Value("txtWidth2");
  // A second width that would fail row 5 gives no value, so the plate width cannot be judged
  // against it.
  if (!bexel::IntegerInRange(t, kWidthMin, kWidthMax)) return std::nullopt;
  return CInt(t);
}

// A plate width: an integer from the section width to hi.
Verdict PlateWidth(LiveContext& c, const Row& row, long width) {
  // The width is stored before deciding, so a failure message shows the width the plate was
  // compared with.
  c.width = width;
  // The section width is the lower bound. With a width of 200, "180" fails and "200" through "800"
  // pass.
  return Verdict::PassIf(bexel::IntegerInRange(c.Value(row.input), width, static_cast<long>(row.hi)));
}
Verdict PlateWidth1(LiveContext& c, const Row& row) { return PlateWidth(c, row, FirstWidth(c)); }
Verdict PlateWidth2(LiveContext& c, const Row& row) {
  const std::optional<long> width = SecondWidth(c);
  // When the second width is invalid, the failure is reported at row 5, the width row, not at this
  // plate row.
  return width ? PlateWidth(c, row, *width) : Verdict::FailAt(kSecondWidthRow);
}

// A fixed length is measured along X; on a sloped member it and the insets are taken along
// the member, that is divided by the cosine of the member's angle.
double LengthScale(const LiveContext& c) {
  // With the member slope unchecked, lengths are taken as written.
  if (!c.Checked("chkAngle")) return 1;
  const std::string slope = c.Text("cboAngle");
  // A slope text that is neither vertical nor a number leaves the scale at 1, since rows 10 to 12
  // judge that text.
  if (!IsVerticalSlopeText(slope) && !ParseNumber(RemoveBlanks(slope))) return 1;
  const double angle = member::MemberAngle(slope, true);
  // A flat or vertical member keeps a scale of 1. At a quarter or three-quarter turn the cosine
  // would be 0 and the divisions below would break.
  if (angle == 0 || member::IsQuarterTurn(angle) || member::IsThreeQuarterTurn(angle)) return 1;
  // For example, an angle whose cosine is 0.8 turns a fixed length of 5000 into 6250 along the
  // member.
  return std::cos(std::fabs(angle));
}

enum class Insets { First, Second, Both };

// What is left of the fixed length after the insets: at least the shortest member.
template <Insets Which>
Verdict LengthAfterInsets(LiveContext& c, const Row&) {
  const std::string length = c.Value("txtDingChang");
  // An invalid length is reported at row 13, the length row, not at this row.
  if (!bexel::IntegerInRange(length, kLengthMin, kLengthMax)) return Verdict::FailAt(kLengthRow);
  // The insets passed rows 18 and 23, which always apply.
  const double scale = LengthScale(c);
  // The length and both insets are scaled alike; the shortest member is not scaled.
  const double l = CDbl(length) / scale;
  const double n1 = CDbl(c.Value("txtNeiShou1")) / scale;
  const double n2 = CDbl(c.Value("txtNeiShou2")) / scale;
  // With scale 1, length 5000 and insets 3000 and 2000: First compares 4800 >= 3000 and passes,
  // while Both compares 4800 >= 5000 and fails at row 26.
  const double insets = Which == Insets::First ? n1 : Which == Insets::Second ? n2 : n1 + n2;
  // A negative inset, which rows 18 and 23 allow down to -10000, lengthens the member, so it
  // always passes here.
  return Verdict::PassIf(l - kShortestMember >= insets);
}

Verdict NoLeadingDigit(LiveContext& c, const Row& row) {
  return Verdict::PassIf(!NameStartsWithDigit(c.Value(row.input)));
}
Verdict NoBlank(LiveContext& c, const Row& row) { return Verdict::PassIf(!NameHasBlank(c.Value(row.input))); }
// A left or a right connection enabled and checked.
Verdict OneConnection(LiveContext& c, const Row&) { return Verdict::PassIf(c.On("chkZuoJie") || c.On("chkYouJie")); }

// The shared forms range rules, instantiated for this context so that they fit the Row type.
constexpr auto Integer = &IntegerInRange<LiveContext>;
constexpr auto OneDecimal = &OneDecimalInRange<LiveContext>;

// Message pieces reused by several rows, so that the end-1 and end-2 rows and the left, right and
// lower-joint rows stay worded alike.
constexpr std::string_view kHeightRange = "范围：99～2500之间的整数。";
constexpr std::string_view kWidthRange = "范围：99～550之间的整数。";
constexpr std::string_view kFlangeRange = "范围：6～40之间的整数。";
constexpr std::string_view kExtensionRange = "范围：0～250之间的整数。";
constexpr std::string_view kPlateWidthLimit = "且≤800，整数。";
constexpr std::string_view kNoEndPlate = "也可以为0,表示无端板。";
constexpr std::string_view kBeamSlope = "构件坡度的绝对值需要大于0.5，1位小数,";
constexpr std::string_view kBeamHeight = "99～2500之间的整数。";
constexpr std::string_view kJointPlate = "12～50之间的整数。";
constexpr std::string_view kJointExtension = "0～250之间的整数。";
constexpr std::string_view kHangDown = "0～150之间的整数。";

// {condition, rule, input, lo, hi, first line, second line, focus (the input when empty)}
// clang-format off
constexpr Row kLiveChecks[] = {
    /* 1 */ {nullptr, Letters, "txtGouJianName", 0, 0, "请填写规格名,1～2个字母。", ""},
    /* 2 */ {nullptr, Integer, "txtJieMian1", 99, 2500, "请填写第一个截面高度,", kHeightRange},
    /* 3 */ {IfSecondValue<"chkJieMian">, Integer, "txtJieMian2", 99, 2500, "请填写第二个截面高度,", kHeightRange},
    /* 4 */ {nullptr, Integer, "txtWidth1", kWidthMin, kWidthMax, "请填写第一个截面宽度,", kWidthRange},
    /* 5 */ {IfSecondValue<"chkWidth">, Integer, "txtWidth2", kWidthMin, kWidthMax, "请填写第二个截面宽度,", kWidthRange},
    /* 6 */ {nullptr, Integer, "txtFuBanHou", 3, 20, "请填写腹板厚度,", "范围：3～20之间的整数。"},
    /* 7 */ {nullptr, Integer, "txtYiHou1", 6, 40, "请填写第一个翼板厚度,", kFlangeRange},
    /* 8 */ {IfSecondValue<"chkYiHou">, Integer, "txtYiHou2", 6, 40, "请填写第二个翼板厚度,", kFlangeRange},
    /* 9 */ {IfEnabled, Integer, "txtZiGaoJM", 300, 700, "标注截面字高需要300～700之间的整数。", ""},
    /* 10 */ {IfTypeChecked<kBeam, "chkAngle">, Slope<SlopeRule::Beam>, "cboAngle", 0, 0, kBeamSlope, "或选择“0”、“90度”、“270度”。"},
    /* 11 */ {IfTypeChecked<kColumn, "chkAngle">, Slope<SlopeRule::Column>, "cboAngle", 0, 0, "柱子只能为“90度”或“270度”。", ""},
    /* 12 */ {IfTypeChecked<kColumnBeam, "chkAngle">, Slope<SlopeRule::ColumnBeam>, "cboAngle", 0, 0, kBeamSlope, "或选择“0”。"},
    /* 13 */ {IfSecondValue<"chkDingChang">, Integer, "txtDingChang", kLengthMin, kLengthMax, "请填写构件长度,", "范围：200～16000之间的整数。"},
    /* 14 */ {nullptr, Integer, "txtShen1", 0, 250, "请填写端板1外伸长度,", kExtensionRange},
    /* 15 */ {IfEnabled, PlateWidth1, "txtKuanDu1", 0, 800, "端板1宽度要求不小于截面宽度1（{W}），", kPlateWidthLimit},
    /* 16 */ {nullptr, ThicknessOrZero, "cboHouDu1", 8, 50, "请填写端板1厚度,范围:8～50之间的整数，", kNoEndPlate},
    /* 17 */ {IfEnabled, OneDecimal, "cboPoDu1", -50, 50, "请填写端板1坡度,范围:-50～50,1位小数。", ""},
    /* 18 */ {nullptr, Integer, "txtNeiShou1", -10000, 2000, "请填写端板1内收长度,范围:-10000～2000。", ""},
    /* 19 */ {IfEnabled, Integer, "txtShen2", 0, 250, "请填写端板2外伸长度，", kExtensionRange},
    /* 20 */ {IfEnabled, PlateWidth2, "txtKuanDu2", 0, 800, "{P}宽度要求不小于截面宽度（{W}），", kPlateWidthLimit},
    /* 21 */ {IfEnabled, ThicknessOrZero, "cboHouDu2", 8, 50, "请填写{P}厚度,范围:8～50之间的整数，", kNoEndPlate},
    /* 22 */ {IfEnabled, OneDecimal, "cboPoDu2", -50, 50, "请填写{P}坡度,范围:-50～50,1位小数。", ""},
    /* 23 */ {nullptr, Integer, "txtNeiShou2", -10000, 2000, "请填写{P}内收长度,范围:-10000～2000。", ""},
    /* 24 */ {IfChecked<"chkDingChang">, LengthAfterInsets<Insets::First>, "", 0, 0, "端板1内收长度过大,内收后,构件实际长度不能小于200。", "", "txtNeiShou1"},
    /* 25 */ {IfChecked<"chkDingChang">, LengthAfterInsets<Insets::Second>, "", 0, 0, "端板2内收长度过大,内收后,构件实际长度不能小于200。", "", "txtNeiShou2"},
    /* 26 */ {IfChecked<"chkDingChang">, LengthAfterInsets<Insets::Both>, "", 0, 0, "两个端板的内收长度过大,内收后,构件实际长度不能小", "于200。请调整端板1或端板2的内收长度。", "txtNeiShou1"},
    /* 27 */ {IfEnabled, NoLeadingDigit, "txtGJName", 0, 0, kNameStartsWithDigitMessage, ""},
    /* 28 */ {IfEnabled, NoBlank, "txtGJName", 0, 0, kNameHasBlankMessage, ""},
    /* 29 */ {IfEnabled, Integer, "txtGJNum", 1, 999, kMemberCountMessage, ""},
    /* 30 */ {IfEnabled, Integer, "txtXTZiGao", 50, 150, kDetailTextHeightMessage, ""},
    /* 31 */ {IfOn<kAnyType, "chkZuoJie">, Integer, "txtZuoGao", 99, 2500, "请填写左接梁高,范围:", kBeamHeight},
    /* 32 */ {IfOn<kAnyType, "chkZuoJie">, Integer, "txtZuoHou", 12, 50, "请填写左接端板厚度,范围:", kJointPlate},
    /* 33 */ {IfOn<kAnyType, "chkZuoJie">, Integer, "txtZuoShen", 0, 250, "请填写左接端板外伸长度,范围:", kJointExtension},
    /* 34 */ {IfBothOn<kAnyType, "chkZuoJie", "chkXiaGuaZuo">, Integer, "txtZuoXia", 0, 150, "请填写左接端板下挂值,范围:", kHangDown},
    /* 35 */ {IfOn<kColumn, "chkYouJie">, Integer, "txtYouGao", 99, 2500, "请填写右接梁高,范围:", kBeamHeight},
    /* 36 */ {IfOn<kColumn, "chkYouJie">, Integer, "txtYouHou", 12, 50, "请填写右接端板厚度,范围:", kJointPlate},
    /* 37 */ {IfOn<kColumn, "chkYouJie">, Integer, "txtYouShen", 0, 250, "请填写右接端板外伸长度,范围:", kJointExtension},
    /* 38 */ {IfBothOn<kColumn, "chkYouJie", "chkXiaGuaYou">, Integer, "txtYouXia", 0, 150, "请填写右接端板下挂值,范围:", kHangDown},
    /* 39 */ {IfType<kColumn>, OneConnection, "", 0, 0, "类型为柱子时,左接和右接至少选中一个。", "", "txtYouShen"},
    /* 40 */ {IfType<kColumnBeam>, Integer, "txtYouGao", 99, 2500, "请填写下接梁高,范围:", kBeamHeight},
    /* 41 */ {IfType<kColumnBeam>, Integer, "txtYouHou", 12, 50, "请填写下接端板厚度,范围:", kJointPlate},
    /* 42 */ {IfType<kColumnBeam>, Integer, "txtYouShen", 0, 250, "请填写下接端板外伸长度,范围:", kJointExtension},
};
// clang-format on
static_assert(std::size(kLiveChecks) == 42);
// If a row is inserted ahead of rows 5 or 13, this fails to compile, instead of letting FailAt
// report the wrong row.
static_assert(kLiveChecks[kSecondWidthRow - 1].input == "txtWidth2" &&
              kLiveChecks[kLengthRow - 1].input == "txtDingChang");

}  // namespace

std::optional<CheckFailure> FirstFailingLiveCheck(const CheckInputs& dialog) {
  // A new context for each call, so the stored width starts at 0 and nothing carries over from an
  // earlier check.
  LiveContext context{dialog};
  // Rows 40 to 42 check the right-joint boxes under the lower-joint wording for a column beam.
  // Rows 35 to 38 check the same boxes only for a column.
  return forms::FirstFailure(kLiveChecks, context);
}

}  // namespace bexel::member
