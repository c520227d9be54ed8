/*
 * Checks FirstFailingLiveCheck. It runs the dialog's numbered checks in order and returns the
 * first failure as a CheckFailure: its row, two message lines and the control to focus. Failing
 * cases start from a valid FakeDialog for one member type and push one or two controls just past a
 * bound. Passing cases hold values on the bounds, or in controls that are unchecked or disabled.
 * Separate tables cover the insets against the fixed length and the slope texts for each member
 * type.
 */
#include "member/live_checks.h"
#include "common/slope_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "member/fake_dialog.h"

namespace bexel::member {
namespace {

using testing::FakeDialog;
using Setup = std::function<void(FakeDialog&)>;

// Every check of the order, each failing just beyond a bound from an otherwise valid dialog.
struct FailingCase {
  // Factory for the starting dialog, one of FakeDialog's member-type presets that passes every
  // check untouched.
  FakeDialog (*dialog)();
  Setup setup;
  // Compared whole, so the row, both message lines and the focused control must all match.
  CheckFailure expected;
};

// clang-format off
const std::vector<FailingCase> kFailing = {
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtGouJianName", "H1"); }, {1, "请填写规格名,1～2个字母。", "", "txtGouJianName"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtGouJianName", " "); }, {1, "请填写规格名,1～2个字母。", "", "txtGouJianName"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtJieMian1", "98"); }, {2, "请填写第一个截面高度,", "范围：99～2500之间的整数。", "txtJieMian1"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtJieMian1", "300.0"); }, {2, "请填写第一个截面高度,", "范围：99～2500之间的整数。", "txtJieMian1"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtJieMian2", "2501"); }, {3, "请填写第二个截面高度,", "范围：99～2500之间的整数。", "txtJieMian2"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtWidth1", "551"); }, {4, "请填写第一个截面宽度,", "范围：99～550之间的整数。", "txtWidth1"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Check("chkWidth", true).Enable("txtWidth2", true).Set("txtWidth2", "98"); }, {5, "请填写第二个截面宽度,", "范围：99～550之间的整数。", "txtWidth2"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtFuBanHou", "21"); }, {6, "请填写腹板厚度,", "范围：3～20之间的整数。", "txtFuBanHou"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtYiHou1", "5"); }, {7, "请填写第一个翼板厚度,", "范围：6～40之间的整数。", "txtYiHou1"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Check("chkYiHou", true).Enable("txtYiHou2", true).Set("txtYiHou2", "41"); }, {8, "请填写第二个翼板厚度,", "范围：6～40之间的整数。", "txtYiHou2"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtZiGaoJM", "299"); }, {9, "标注截面字高需要300～700之间的整数。", "", "txtZiGaoJM"}},
    {FakeDialog::Beam, [](FakeDialog& d) { d.Set("cboAngle", "0.4"); }, {10, "构件坡度的绝对值需要大于0.5，1位小数,", "或选择“0”、“90度”、“270度”。", "cboAngle"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("cboAngle", "10"); }, {11, "柱子只能为“90度”或“270度”。", "", "cboAngle"}},
    {FakeDialog::ColumnBeam, [](FakeDialog& d) { d.Set("cboAngle", "90度"); }, {12, "构件坡度的绝对值需要大于0.5，1位小数,", "或选择“0”。", "cboAngle"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtDingChang", "199"); }, {13, "请填写构件长度,", "范围：200～16000之间的整数。", "txtDingChang"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtShen1", "251"); }, {14, "请填写端板1外伸长度,", "范围：0～250之间的整数。", "txtShen1"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtKuanDu1", "199"); }, {15, "端板1宽度要求不小于截面宽度1（200），", "且≤800，整数。", "txtKuanDu1"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtKuanDu1", "801"); }, {15, "端板1宽度要求不小于截面宽度1（200），", "且≤800，整数。", "txtKuanDu1"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("cboHouDu1", "7"); }, {16, "请填写端板1厚度,范围:8～50之间的整数，", "也可以为0,表示无端板。", "cboHouDu1"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("cboPoDu1", "12.25"); }, {17, "请填写端板1坡度,范围:-50～50,1位小数。", "", "cboPoDu1"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtNeiShou1", "-10001"); }, {18, "请填写端板1内收长度,范围:-10000～2000。", "", "txtNeiShou1"}},
    {FakeDialog::Beam, [](FakeDialog& d) { d.Set("txtShen2", "-1"); }, {19, "请填写端板2外伸长度，", "范围：0～250之间的整数。", "txtShen2"}},
    {FakeDialog::Beam, [](FakeDialog& d) { d.Set("txtKuanDu2", "199"); }, {20, "端板2宽度要求不小于截面宽度（200），", "且≤800，整数。", "txtKuanDu2"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Check("chkWidth", true).Enable("txtWidth2", true).Set("txtWidth2", "300").Set("txtKuanDu2", "299"); },
     {20, "顶板宽度要求不小于截面宽度（300），", "且≤800，整数。", "txtKuanDu2"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("cboHouDu2", "52"); }, {21, "请填写顶板厚度,范围:8～50之间的整数，", "也可以为0,表示无端板。", "cboHouDu2"}},
    {FakeDialog::Beam, [](FakeDialog& d) { d.Set("cboPoDu2", "50.1"); }, {22, "请填写端板2坡度,范围:-50～50,1位小数。", "", "cboPoDu2"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtNeiShou2", "2001"); }, {23, "请填写顶板内收长度,范围:-10000～2000。", "", "txtNeiShou2"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtDingChang", "2000").Set("txtNeiShou1", "1801"); }, {24, "端板1内收长度过大,内收后,构件实际长度不能小于200。", "", "txtNeiShou1"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtDingChang", "2000").Set("txtNeiShou2", "1801"); }, {25, "端板2内收长度过大,内收后,构件实际长度不能小于200。", "", "txtNeiShou2"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtDingChang", "3000").Set("txtNeiShou1", "1400").Set("txtNeiShou2", "1401"); },
     {26, "两个端板的内收长度过大,内收后,构件实际长度不能小", "于200。请调整端板1或端板2的内收长度。", "txtNeiShou1"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Enable("txtGJName", true).Set("txtGJName", "1A"); }, {27, "构件名称不能以数字开头。", "", "txtGJName"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Enable("txtGJName", true).Set("txtGJName", "A 1"); }, {28, "构件名称中不能含有空格。", "", "txtGJName"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Enable("txtGJNum", true).Set("txtGJNum", "0"); }, {29, "构件数量需要1～999之间的整数。", "", "txtGJNum"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Enable("txtXTZiGao", true).Set("txtXTZiGao", "151"); }, {30, "详图字高需要50～150之间的整数。", "", "txtXTZiGao"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Check("chkZuoJie", true).Enable("txtZuoGao", true).Set("txtZuoGao", "98"); }, {31, "请填写左接梁高,范围:", "99～2500之间的整数。", "txtZuoGao"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Check("chkZuoJie", true).Set("txtZuoHou", "11"); }, {32, "请填写左接端板厚度,范围:", "12～50之间的整数。", "txtZuoHou"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Check("chkZuoJie", true).Set("txtZuoShen", "251"); }, {33, "请填写左接端板外伸长度,范围:", "0～250之间的整数。", "txtZuoShen"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Check("chkZuoJie", true).Enable("chkXiaGuaZuo", true).Set("txtZuoXia", "151"); }, {34, "请填写左接端板下挂值,范围:", "0～150之间的整数。", "txtZuoXia"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtYouGao", "2501"); }, {35, "请填写右接梁高,范围:", "99～2500之间的整数。", "txtYouGao"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtYouHou", "51"); }, {36, "请填写右接端板厚度,范围:", "12～50之间的整数。", "txtYouHou"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtYouShen", ""); }, {37, "请填写右接端板外伸长度,范围:", "0～250之间的整数。", "txtYouShen"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Set("txtYouXia", "151"); }, {38, "请填写右接端板下挂值,范围:", "0～150之间的整数。", "txtYouXia"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Check("chkYouJie", false); }, {39, "类型为柱子时,左接和右接至少选中一个。", "", "txtYouShen"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Enable("chkYouJie", false); }, {39, "类型为柱子时,左接和右接至少选中一个。", "", "txtYouShen"}},
    {FakeDialog::ColumnBeam, [](FakeDialog& d) { d.Set("txtYouGao", "98"); }, {40, "请填写下接梁高,范围:", "99～2500之间的整数。", "txtYouGao"}},
    {FakeDialog::ColumnBeam, [](FakeDialog& d) { d.Set("txtYouHou", "11"); }, {41, "请填写下接端板厚度,范围:", "12～50之间的整数。", "txtYouHou"}},
    {FakeDialog::ColumnBeam, [](FakeDialog& d) { d.Set("txtYouShen", "251"); }, {42, "请填写下接端板外伸长度,范围:", "0～250之间的整数。", "txtYouShen"}},
    // Values another check cannot use report that check rather than converting them.
    {FakeDialog::Column, [](FakeDialog& d) { d.Enable("txtWidth2", true).Set("txtWidth2", ""); }, {5, "请填写第二个截面宽度,", "范围：99～550之间的整数。", "txtWidth2"}},
    {FakeDialog::Column, [](FakeDialog& d) { d.Enable("txtDingChang", false).Set("txtDingChang", "x"); }, {13, "请填写构件长度,", "范围：200～16000之间的整数。", "txtDingChang"}},
};
// clang-format on

TEST(LiveChecks, EachCheckFailsBeyondItsBound) {
  // Indexed by row, with 0 unused. Each of rows 1 to 42 needs at least one failing case.
  std::vector<bool> covered(43, false);
  for (const FailingCase& c : kFailing) {
    FakeDialog dialog = c.dialog();
    // The case's changes are applied on top of the valid preset, so the only failure left should
    // be the intended one.
    c.setup(dialog);
    const std::optional<CheckFailure> failure = FirstFailingLiveCheck(dialog);
    // ASSERT rather than EXPECT, because the next line dereferences the result.
    ASSERT_TRUE(failure.has_value()) << "row " << c.expected.row;
    EXPECT_EQ(*failure, c.expected) << "row " << c.expected.row << ", got row " << failure->row << ": "
                                    << failure->firstLine;
    covered[static_cast<std::size_t>(c.expected.row)] = true;
  }
  // A row no case reaches is reported, so a new check needs its own failing row in kFailing.
  for (int row = 1; row <= 42; ++row) EXPECT_TRUE(covered[static_cast<std::size_t>(row)]) << "no case for row " << row;
}

// Valid dialogs and values on the bounds pass; so do inputs that are off or unavailable.
struct PassingCase {
  const char* what;
  FakeDialog (*dialog)();
  Setup setup;
};

// clang-format off
const std::vector<PassingCase> kPassing = {
    {"column as the dialog opens", FakeDialog::Column, [](FakeDialog&) {}},
    {"beam", FakeDialog::Beam, [](FakeDialog&) {}},
    {"column-type beam", FakeDialog::ColumnBeam, [](FakeDialog&) {}},
    {"two-letter name", FakeDialog::Column, [](FakeDialog& d) { d.Set("txtGouJianName", "gL"); }},
    {"heights on the bounds", FakeDialog::Column, [](FakeDialog& d) { d.Set("txtJieMian1", "99").Set("txtJieMian2", "2500"); }},
    {"second height off", FakeDialog::Column, [](FakeDialog& d) { d.Check("chkJieMian", false).Set("txtJieMian2", ""); }},
    {"plate width equal to the section width", FakeDialog::Column, [](FakeDialog& d) { d.Set("txtWidth1", "250").Set("txtKuanDu1", "250").Set("txtKuanDu2", "250"); }},
    {"plate widths at 800", FakeDialog::Beam, [](FakeDialog& d) { d.Set("txtKuanDu1", "800").Set("txtKuanDu2", "800"); }},
    {"plate 2 width from the second section width", FakeDialog::Beam, [](FakeDialog& d) { d.Check("chkWidth", true).Enable("txtWidth2", true).Set("txtWidth2", "150").Set("txtKuanDu2", "150"); }},
    {"no end plate", FakeDialog::Column, [](FakeDialog& d) { d.Set("cboHouDu1", "0").Set("cboHouDu2", "0"); }},
    {"thickness 08 is 8", FakeDialog::Column, [](FakeDialog& d) { d.Set("cboHouDu1", "08").Set("cboHouDu2", "50"); }},
    {"plate slopes on the bounds", FakeDialog::Beam, [](FakeDialog& d) { d.Set("cboPoDu1", "-50").Set("cboPoDu2", "12.5"); }},
    {"disabled boxes are not judged", FakeDialog::Beam, [](FakeDialog& d) { d.Set("txtGJName", "1 A").Set("txtGJNum", "0").Set("txtZuoGao", "1").Set("txtYouGao", "1"); }},
    {"section text height off", FakeDialog::Column, [](FakeDialog& d) { d.Enable("txtZiGaoJM", false).Set("txtZiGaoJM", ""); }},
    {"slope off", FakeDialog::Column, [](FakeDialog& d) { d.Check("chkAngle", false).Set("cboAngle", "10"); }},
    {"gable column", FakeDialog::GableColumn, [](FakeDialog&) {}},
    {"gable column has no slope check", FakeDialog::GableColumn, [](FakeDialog& d) { d.Set("cboAngle", "x"); }},
    {"gable column ignores the second values it cannot edit", FakeDialog::GableColumn,
     [](FakeDialog& d) {
       // The second-section boxes are checked and given out-of-range values, yet the gable column
       // still passes, since it does not judge them.
       d.Check("chkJieMian", true).Set("txtJieMian2", "1").Check("chkWidth", true).Set("txtWidth2", "1");
       d.Check("chkYiHou", true).Set("txtYiHou2", "1");
     }},
    {"left connection alone", FakeDialog::Column, [](FakeDialog& d) { d.Check("chkYouJie", false).Check("chkZuoJie", true); }},
    {"hang-down off", FakeDialog::Column, [](FakeDialog& d) { d.Check("chkXiaGuaYou", false).Set("txtYouXia", "999"); }},
    {"inset leaves exactly 200", FakeDialog::Column, [](FakeDialog& d) { d.Set("txtNeiShou1", "2000").Set("txtNeiShou2", "-10000").Set("txtDingChang", "2200"); }},
    {"insets without a fixed length", FakeDialog::Column, [](FakeDialog& d) { d.Check("chkDingChang", false).Set("txtDingChang", "").Set("txtNeiShou1", "2000"); }},
    {"detail names", FakeDialog::Column, [](FakeDialog& d) { d.Enable("txtGJName", true).Set("txtGJName", " GJ-1 ").Enable("txtGJNum", true).Set("txtGJNum", "999"); }},
};
// clang-format on

TEST(LiveChecks, ValidDialogsPass) {
  for (const PassingCase& c : kPassing) {
    FakeDialog dialog = c.dialog();
    c.setup(dialog);
    // Valid presets, values exactly on a bound, and boxes that are off or disabled must all give
    // no failure.
    const std::optional<CheckFailure> failure = FirstFailingLiveCheck(dialog);
    EXPECT_FALSE(failure.has_value()) << c.what << ": row " << failure->row << " " << failure->firstLine;
  }
}

TEST(LiveChecks, FirstFailureInOrderWins) {
  FakeDialog dialog = FakeDialog::Column();
  // Three failures at once: rows 35, 6 and 2. Row 2 is reported, being first in check order,
  // although it was set last.
  dialog.Set("txtYouGao", "1").Set("txtFuBanHou", "1").Set("txtJieMian1", "1");
  EXPECT_EQ(FirstFailingLiveCheck(dialog)->row, 2);
}

// Insets against a fixed length: L - 200 >= N1, N2 and N1 + N2, equality passing; on a sloped
// member all three values are divided by the cosine of the member's angle, never the 200.
// (Each inset is at most 2000 by its own check.)
struct InsetCase {
  const char* slope;
  const char* length;
  const char* inset1;
  const char* inset2;
  // Row expected from FirstFailingLiveCheck, or 0 when the dialog should pass.
  int failingRow;  // 0: passes
};

// clang-format off
const InsetCase kInsets[] = {
    {"90度", "2200", "2000", "0", 0},
    {"90度", "2199", "2000", "0", 24},
    {"90度", "2199", "0", "2000", 25},
    {"90度", "4200", "2000", "2000", 0},
    {"90度", "4199", "2000", "2000", 26},
    {"90度", "200", "-10000", "10000", 23},
    {"90度", "200", "-10000", "2000", 25},
    {"90度", "200", "2000", "-2000", 24},
    {"90度", "200", "-2000", "0", 0},
    // 1 in 10 (c = 0.995): with whole millimetres the limit does not move.
    {"10", "4200", "2000", "2000", 0},
    {"10", "4199", "2000", "2000", 26},
    {"-10", "4199", "2000", "2000", 26},
    // 1 in 2 (c = 0.894): 4180/c - 200 = 4473.4 against 4000/c = 4472.1; 4178/c - 200 = 4471.1.
    {"2", "4180", "2000", "2000", 0},
    {"-2", "4180", "2000", "2000", 0},
    {"2", "4178", "2000", "2000", 26},
    {"0", "4180", "2000", "2000", 26},
};
// clang-format on

TEST(LiveChecks, InsetsAgainstTheFixedLength) {
  for (const InsetCase& c : kInsets) {
    FakeDialog dialog = FakeDialog::Beam();
    // Every case uses the beam preset, so the slope text is judged by the beam's rule and can be
    // vertical or a ratio.
    dialog.Set("cboAngle", c.slope)
        .Set("txtDingChang", c.length)
        .Set("txtNeiShou1", c.inset1)
        .Set("txtNeiShou2", c.inset2);
    const std::optional<CheckFailure> failure = FirstFailingLiveCheck(dialog);
    // Mapping no failure to 0 lets passing and failing cases share one comparison. Trace at 90度:
    // 2200 − 200 = 2000 equals inset1 2000 and passes, while 2199 leaves 1999 and fails row 24.
    // Length 200 with inset2 10000 stops at row 23, the inset's own bound, before any length
    // check.
    EXPECT_EQ(failure ? failure->row : 0, c.failingRow)
        << c.slope << " " << c.length << " " << c.inset1 << "+" << c.inset2;
  }
}

TEST(LiveChecks, SlopeOffMeansNoCosine) {
  FakeDialog dialog = FakeDialog::Beam();
  // The slope check is off, so "2" is ignored and no cosine applies. 4180 − 200 = 3980 falls short
  // of 4000 and row 26 fails, although the same values pass when the slope is on.
  dialog.Check("chkAngle", false).Set("cboAngle", "2").Set("txtDingChang", "4180");
  dialog.Set("txtNeiShou1", "2000").Set("txtNeiShou2", "2000");
  EXPECT_EQ(FirstFailingLiveCheck(dialog)->row, 26);
}

struct SlopeCase {
  // Which member type's slope rule is applied to the text.
  SlopeRule rule;
  const char* text;
  bool passes;
};

// clang-format off
const SlopeCase kSlopes[] = {
    {SlopeRule::Beam, "0.4", false},    {SlopeRule::Beam, "0.5", true},    {SlopeRule::Beam, "-0.5", true},
    {SlopeRule::Beam, "-0.4", false},   {SlopeRule::Beam, "12.5", true},   {SlopeRule::Beam, "12.25", false},
    {SlopeRule::Beam, "0", true},       {SlopeRule::Beam, "9 0 度", true}, {SlopeRule::Beam, "270°", true},
    {SlopeRule::Beam, "90", true},      {SlopeRule::Beam, "", false},      {SlopeRule::Beam, "90度度", false},
    {SlopeRule::Beam, "1 0", true},     {SlopeRule::Column, "90度", true}, {SlopeRule::Column, " 270 度", true},
    {SlopeRule::Column, "90°", true},   {SlopeRule::Column, "10", false},  {SlopeRule::Column, "0", false},
    {SlopeRule::ColumnBeam, "90度", false}, {SlopeRule::ColumnBeam, "270°", false},
    {SlopeRule::ColumnBeam, "-12.5", true}, {SlopeRule::ColumnBeam, "0.49", false},
    {SlopeRule::ColumnBeam, "0", true},
};
// clang-format on

TEST(LiveChecks, SlopeRules) {
  for (const SlopeCase& c : kSlopes) {
    // For beams, a ratio of at least 0.5 in size with at most one decimal passes, as do "0", the
    // vertical texts and a plain "90"; "12.25" and "90度度" fail. Columns take only the vertical
    // texts. Column-type beams refuse the vertical texts and otherwise behave like beams, as
    // "0.49" and "-12.5" show.
    EXPECT_EQ(SlopeRulePasses(c.rule, c.text), c.passes) << static_cast<int>(c.rule) << " \"" << c.text << "\"";
  }
}

}  // namespace
}  // namespace bexel::member
