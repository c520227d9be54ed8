#include "member/live_checks.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <iterator>

#include "common/numbers.h"
#include "common/slope_text.h"
#include "member/detail_rules.h"
#include "member/member_types.h"
#include "common/text_ops.h"
#include "preview/member_angle.h"

namespace bexel::member {
namespace {

// When a check applies: the member type (-1 any), controls that must be enabled and check
// boxes that must be checked.
struct Condition {
  int type = -1;
  std::array<std::string_view, 2> enabled = {};
  std::array<std::string_view, 2> checked = {};
};

constexpr Condition Always() { return {}; }
constexpr Condition IfEnabled(std::string_view box) { return {-1, {box, {}}, {}}; }
constexpr Condition IfChecked(std::string_view box) { return {-1, {}, {box, {}}}; }
// A second value: only while its check box is checked and its own box is available (a gable
// column keeps the boxes of a tapered beam checked but unavailable, and draws neither).
constexpr Condition IfSecondValue(std::string_view box, std::string_view input) { return {-1, {input, {}}, {box, {}}}; }
constexpr Condition IfType(int type) { return {type, {}, {}}; }
constexpr Condition IfTypeChecked(int type, std::string_view box) { return {type, {}, {box, {}}}; }
constexpr Condition IfOn(int type, std::string_view box) { return {type, {box, {}}, {box, {}}}; }
constexpr Condition IfBothOn(int type, std::string_view box, std::string_view sub) {
  return {type, {box, sub}, {box, sub}};
}

enum class Test {
  Letters,          // not empty, A-Z and a-z only
  Integer,          // integer in [lo, hi]
  ThicknessOrZero,  // exactly "0", or integer in [lo, hi]
  OneDecimal,       // one decimal in [lo, hi]
  SlopeBeam,
  SlopeColumn,
  SlopeColumnBeam,
  PlateWidth1,      // integer in [W1, hi]
  PlateWidth2,      // integer in [W2, hi]
  Inset1,           // L - 200 >= N1
  Inset2,           // L - 200 >= N2
  InsetBoth,        // L - 200 >= N1 + N2
  NoLeadingDigit,
  NoBlank,
  OneConnection,    // a left or a right connection enabled and checked
};

struct LiveCheck {
  std::string_view input;
  Condition when;
  Test test;
  double lo, hi;
  std::string_view firstLine;  // "{W}" stands for a section width, "{P}" for the end-2 plate
  std::string_view secondLine;
  std::string_view focus;
};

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
constexpr double kAny = DBL_MAX;

constexpr LiveCheck kChecks[] = {
    /* 1 */ {"txtGouJianName", Always(), Test::Letters, 0, 0, "请填写规格名,1～2个字母。", "", "txtGouJianName"},
    /* 2 */ {"txtJieMian1", Always(), Test::Integer, 99, 2500, "请填写第一个截面高度,", kHeightRange, "txtJieMian1"},
    /* 3 */ {"txtJieMian2", IfSecondValue("chkJieMian", "txtJieMian2"), Test::Integer, 99, 2500, "请填写第二个截面高度,", kHeightRange, "txtJieMian2"},
    /* 4 */ {"txtWidth1", Always(), Test::Integer, 99, 550, "请填写第一个截面宽度,", kWidthRange, "txtWidth1"},
    /* 5 */ {"txtWidth2", IfSecondValue("chkWidth", "txtWidth2"), Test::Integer, 99, 550, "请填写第二个截面宽度,", kWidthRange, "txtWidth2"},
    /* 6 */ {"txtFuBanHou", Always(), Test::Integer, 3, 20, "请填写腹板厚度,", "范围：3～20之间的整数。", "txtFuBanHou"},
    /* 7 */ {"txtYiHou1", Always(), Test::Integer, 6, 40, "请填写第一个翼板厚度,", kFlangeRange, "txtYiHou1"},
    /* 8 */ {"txtYiHou2", IfSecondValue("chkYiHou", "txtYiHou2"), Test::Integer, 6, 40, "请填写第二个翼板厚度,", kFlangeRange, "txtYiHou2"},
    /* 9 */ {"txtZiGaoJM", IfEnabled("txtZiGaoJM"), Test::Integer, 300, 700, "标注截面字高需要300～700之间的整数。", "", "txtZiGaoJM"},
    /* 10 */ {"cboAngle", IfTypeChecked(kBeam, "chkAngle"), Test::SlopeBeam, 0, 0, kBeamSlope, "或选择“0”、“90度”、“270度”。", "cboAngle"},
    /* 11 */ {"cboAngle", IfTypeChecked(kColumn, "chkAngle"), Test::SlopeColumn, 0, 0, "柱子只能为“90度”或“270度”。", "", "cboAngle"},
    /* 12 */ {"cboAngle", IfTypeChecked(kColumnBeam, "chkAngle"), Test::SlopeColumnBeam, 0, 0, kBeamSlope, "或选择“0”。", "cboAngle"},
    /* 13 */ {"txtDingChang", {-1, {"txtDingChang", {}}, {"chkDingChang", {}}}, Test::Integer, 200, 16000, "请填写构件长度,", "范围：200～16000之间的整数。", "txtDingChang"},
    /* 14 */ {"txtShen1", Always(), Test::Integer, 0, 250, "请填写端板1外伸长度,", kExtensionRange, "txtShen1"},
    /* 15 */ {"txtKuanDu1", IfEnabled("txtKuanDu1"), Test::PlateWidth1, 0, 800, "端板1宽度要求不小于截面宽度1（{W}），", kPlateWidthLimit, "txtKuanDu1"},
    /* 16 */ {"cboHouDu1", Always(), Test::ThicknessOrZero, 8, 50, "请填写端板1厚度,范围:8～50之间的整数，", kNoEndPlate, "cboHouDu1"},
    /* 17 */ {"cboPoDu1", IfEnabled("cboPoDu1"), Test::OneDecimal, -50, 50, "请填写端板1坡度,范围:-50～50,1位小数。", "", "cboPoDu1"},
    /* 18 */ {"txtNeiShou1", Always(), Test::Integer, -10000, 2000, "请填写端板1内收长度,范围:-10000～2000。", "", "txtNeiShou1"},
    /* 19 */ {"txtShen2", IfEnabled("txtShen2"), Test::Integer, 0, 250, "请填写端板2外伸长度，", kExtensionRange, "txtShen2"},
    /* 20 */ {"txtKuanDu2", IfEnabled("txtKuanDu2"), Test::PlateWidth2, 0, 800, "{P}宽度要求不小于截面宽度（{W}），", kPlateWidthLimit, "txtKuanDu2"},
    /* 21 */ {"cboHouDu2", IfEnabled("cboHouDu2"), Test::ThicknessOrZero, 8, 50, "请填写{P}厚度,范围:8～50之间的整数，", kNoEndPlate, "cboHouDu2"},
    /* 22 */ {"cboPoDu2", IfEnabled("cboPoDu2"), Test::OneDecimal, -50, 50, "请填写{P}坡度,范围:-50～50,1位小数。", "", "cboPoDu2"},
    /* 23 */ {"txtNeiShou2", Always(), Test::Integer, -10000, 2000, "请填写{P}内收长度,范围:-10000～2000。", "", "txtNeiShou2"},
    /* 24 */ {"", IfChecked("chkDingChang"), Test::Inset1, 0, 0, "端板1内收长度过大,内收后,构件实际长度不能小于200。", "", "txtNeiShou1"},
    /* 25 */ {"", IfChecked("chkDingChang"), Test::Inset2, 0, 0, "端板2内收长度过大,内收后,构件实际长度不能小于200。", "", "txtNeiShou2"},
    /* 26 */ {"", IfChecked("chkDingChang"), Test::InsetBoth, 0, 0, "两个端板的内收长度过大,内收后,构件实际长度不能小", "于200。请调整端板1或端板2的内收长度。", "txtNeiShou1"},
    /* 27 */ {"txtGJName", IfEnabled("txtGJName"), Test::NoLeadingDigit, 0, 0, kNameStartsWithDigitMessage, "", "txtGJName"},
    /* 28 */ {"txtGJName", IfEnabled("txtGJName"), Test::NoBlank, 0, 0, kNameHasBlankMessage, "", "txtGJName"},
    /* 29 */ {"txtGJNum", IfEnabled("txtGJNum"), Test::Integer, 1, 999, kMemberCountMessage, "", "txtGJNum"},
    /* 30 */ {"txtXTZiGao", IfEnabled("txtXTZiGao"), Test::Integer, 50, 150, kDetailTextHeightMessage, "", "txtXTZiGao"},
    /* 31 */ {"txtZuoGao", IfOn(-1, "chkZuoJie"), Test::Integer, 99, 2500, "请填写左接梁高,范围:", kBeamHeight, "txtZuoGao"},
    /* 32 */ {"txtZuoHou", IfOn(-1, "chkZuoJie"), Test::Integer, 12, 50, "请填写左接端板厚度,范围:", kJointPlate, "txtZuoHou"},
    /* 33 */ {"txtZuoShen", IfOn(-1, "chkZuoJie"), Test::Integer, 0, 250, "请填写左接端板外伸长度,范围:", kJointExtension, "txtZuoShen"},
    /* 34 */ {"txtZuoXia", IfBothOn(-1, "chkZuoJie", "chkXiaGuaZuo"), Test::Integer, 0, 150, "请填写左接端板下挂值,范围:", kHangDown, "txtZuoXia"},
    /* 35 */ {"txtYouGao", IfOn(kColumn, "chkYouJie"), Test::Integer, 99, 2500, "请填写右接梁高,范围:", kBeamHeight, "txtYouGao"},
    /* 36 */ {"txtYouHou", IfOn(kColumn, "chkYouJie"), Test::Integer, 12, 50, "请填写右接端板厚度,范围:", kJointPlate, "txtYouHou"},
    /* 37 */ {"txtYouShen", IfOn(kColumn, "chkYouJie"), Test::Integer, 0, 250, "请填写右接端板外伸长度,范围:", kJointExtension, "txtYouShen"},
    /* 38 */ {"txtYouXia", IfBothOn(kColumn, "chkYouJie", "chkXiaGuaYou"), Test::Integer, 0, 150, "请填写右接端板下挂值,范围:", kHangDown, "txtYouXia"},
    /* 39 */ {"", IfType(kColumn), Test::OneConnection, 0, 0, "类型为柱子时,左接和右接至少选中一个。", "", "txtYouShen"},
    /* 40 */ {"txtYouGao", IfType(kColumnBeam), Test::Integer, 99, 2500, "请填写下接梁高,范围:", kBeamHeight, "txtYouGao"},
    /* 41 */ {"txtYouHou", IfType(kColumnBeam), Test::Integer, 12, 50, "请填写下接端板厚度,范围:", kJointPlate, "txtYouHou"},
    /* 42 */ {"txtYouShen", IfType(kColumnBeam), Test::Integer, 0, 250, "请填写下接端板外伸长度,范围:", kJointExtension, "txtYouShen"},
};
static_assert(std::size(kChecks) == 42);

constexpr int kSecondWidthRow = 5;
constexpr int kLengthRow = 13;
constexpr double kShortestMember = 200;

const LiveCheck& Row(int number) { return kChecks[number - 1]; }

bool AllLetters(const std::string& t) {
  if (t.empty()) return false;
  for (char c : t) {
    if (!IsAsciiLetter(c)) return false;
  }
  return true;
}

class Checker {
 public:
  explicit Checker(const CheckInputs& dialog) : dialog_(dialog) {}

  std::optional<CheckFailure> FirstFailure() {
    for (int number = 1; number <= static_cast<int>(std::size(kChecks)); ++number) {
      const LiveCheck& check = Row(number);
      if (!Applies(check.when)) continue;
      if (const std::optional<int> failed = Judge(number, check)) return Failure(*failed);
    }
    return std::nullopt;
  }

 private:
  bool Applies(const Condition& when) const {
    if (when.type >= 0 && dialog_.MemberType() != when.type) return false;
    for (std::string_view box : when.enabled) {
      if (!box.empty() && !dialog_.Enabled(box)) return false;
    }
    for (std::string_view box : when.checked) {
      if (!box.empty() && !dialog_.Checked(box)) return false;
    }
    return true;
  }

  bool On(std::string_view box) const { return dialog_.Enabled(box) && dialog_.Checked(box); }
  std::string Value(std::string_view control) const { return Trim(dialog_.Text(control)); }

  // The row that fails: `number` itself, an earlier row whose value this check cannot use, or
  // nothing when the check passes.
  std::optional<int> Judge(int number, const LiveCheck& check) {
    const std::string t = check.input.empty() ? std::string() : Value(check.input);
    switch (check.test) {
      case Test::Letters: return FailsUnless(number, AllLetters(t));
      case Test::Integer: return FailsUnless(number, IntegerInRange(t, Long(check.lo), Long(check.hi)));
      case Test::ThicknessOrZero:
        return FailsUnless(number, t == "0" || IntegerInRange(t, Long(check.lo), Long(check.hi)));
      case Test::OneDecimal: return FailsUnless(number, OneDecimalInRange(t, check.lo, check.hi));
      case Test::SlopeBeam: return FailsUnless(number, SlopeRulePasses(SlopeRule::Beam, t));
      case Test::SlopeColumn: return FailsUnless(number, SlopeRulePasses(SlopeRule::Column, t));
      case Test::SlopeColumnBeam: return FailsUnless(number, SlopeRulePasses(SlopeRule::ColumnBeam, t));
      case Test::PlateWidth1: return PlateWidth(number, t, FirstWidth(), check.hi);
      case Test::PlateWidth2: {
        const std::optional<long> width = SecondWidth();
        if (!width) return kSecondWidthRow;
        return PlateWidth(number, t, *width, check.hi);
      }
      case Test::Inset1:
      case Test::Inset2:
      case Test::InsetBoth: return Inset(number, check.test);
      case Test::NoLeadingDigit: return FailsUnless(number, !NameStartsWithDigit(t));
      case Test::NoBlank: return FailsUnless(number, !NameHasBlank(t));
      case Test::OneConnection: return FailsUnless(number, On("chkZuoJie") || On("chkYouJie"));
    }
    return std::nullopt;
  }

  static std::optional<int> FailsUnless(int number, bool passes) {
    return passes ? std::nullopt : std::optional<int>(number);
  }
  static long Long(double bound) { return static_cast<long>(bound); }

  std::optional<int> PlateWidth(int number, const std::string& t, long width, double hi) {
    width_ = width;
    return FailsUnless(number, IntegerInRange(t, width, Long(hi)));
  }

  // The first section width passed check 4, which always applies.
  long FirstWidth() const { return CInt(Value("txtWidth1")); }
  std::optional<long> SecondWidth() const {
    if (!dialog_.Enabled("txtWidth2")) return FirstWidth();
    const std::string t = Value("txtWidth2");
    const LiveCheck& widthCheck = Row(kSecondWidthRow);
    if (!IntegerInRange(t, Long(widthCheck.lo), Long(widthCheck.hi))) return std::nullopt;
    return CInt(t);
  }

  std::optional<int> Inset(int number, Test test) const {
    const std::string length = Value("txtDingChang");
    const LiveCheck& lengthCheck = Row(kLengthRow);
    if (!IntegerInRange(length, Long(lengthCheck.lo), Long(lengthCheck.hi))) return kLengthRow;
    // The insets passed checks 18 and 23, which always apply.
    const double scale = LengthScale();
    const double l = CDbl(length) / scale;
    const double n1 = CDbl(Value("txtNeiShou1")) / scale;
    const double n2 = CDbl(Value("txtNeiShou2")) / scale;
    const double insets = test == Test::Inset1 ? n1 : test == Test::Inset2 ? n2 : n1 + n2;
    return FailsUnless(number, l - kShortestMember >= insets);
  }

  // A fixed length is measured along X; on a sloped member it and the insets are taken along
  // the member, that is divided by the cosine of the member's angle.
  double LengthScale() const {
    if (!dialog_.Checked("chkAngle")) return 1;
    const std::string slope = dialog_.Text("cboAngle");
    if (!IsVerticalSlopeText(slope) && !ParseNumber(RemoveBlanks(slope))) return 1;
    const double angle = preview::MemberAngle(slope, true);
    if (angle == 0 || preview::IsQuarterTurn(angle) || preview::IsThreeQuarterTurn(angle)) return 1;
    return std::cos(std::fabs(angle));
  }

  CheckFailure Failure(int number) const {
    const LiveCheck& check = Row(number);
    return {number, Fill(check.firstLine), Fill(check.secondLine), std::string(check.focus)};
  }

  std::string Fill(std::string_view line) const {
    std::string text = ReplaceAll(line, "{P}", dialog_.EndTwoPlateName());
    return ReplaceAll(text, "{W}", std::to_string(width_));
  }

  const CheckInputs& dialog_;
  long width_ = 0;  // the section width a plate width was checked against
};

}  // namespace

std::optional<CheckFailure> FirstFailingLiveCheck(const CheckInputs& dialog) { return Checker(dialog).FirstFailure(); }

}  // namespace bexel::member
