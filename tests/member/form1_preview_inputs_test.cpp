// What the preview draws, read from the dialog's inputs.
#include "member/form1_preview_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "member/fake_dialog.h"

namespace bexel::member::testing {
namespace {

using member::PreviewInputs;
using member::RibPattern;

// Every input the preview reads gets its own value on a beam, so a value read from the wrong input
// shows up as a mismatch below.
TEST(PreviewInputs, EveryValueComesFromItsOwnInput) {
  FakeDialog dialog = FakeDialog::Beam();
  dialog.Set("txtJieMian1", "400").Set("txtJieMian2", "600").Set("txtWidth1", "220").Set("txtFuBanHou", "8");
  // With chkYiHou checked and txtYiHou2 enabled, tf2 is expected to be txtYiHou2's 12 rather than
  // a repeat of tf1's 10.
  dialog.Check("chkYiHou", true)
      .Enable("txtYiHou2", true)
      .Set("txtYiHou1", "10")
      .Set("txtYiHou2", "12")
      .Set("txtDingChang", "7000");
  dialog.Set("txtShen1", "90").Set("txtKuanDu1", "230").Set("cboHouDu1", "16").Set("cboPoDu1", "12.5");
  dialog.Set("txtNeiShou1", "-30").Set("txtShen2", "80").Set("txtKuanDu2", "240").Set("cboHouDu2", "24");
  dialog.Set("cboPoDu2", "-10").Set("txtNeiShou2", "15");
  // The mode boxes are set by list index, not text: index 2 is expected to give RibPattern::Three
  // and index 3 RibPattern::None.
  dialog["cboMode1"].listIndex = 2;
  dialog["cboMode2"].listIndex = 3;
  dialog.Set("txtGuiGe", "H400~600x220x8x10/12").Set("txtGJNum", "3").Set("txtZiGaoJM", "450");

  const PreviewInputs in = PreviewInputsOf(dialog);
  const member::MemberParameters& p = in.member;
  EXPECT_EQ(p.type, member::MemberType::Beam);
  EXPECT_EQ(p.h1, 400);
  EXPECT_EQ(p.h2, 600);
  EXPECT_EQ(p.b1, 220);
  // Only chkWidth decides whether b2 is read, so b2 repeats txtWidth1's 220 here.
  EXPECT_EQ(p.b2, 220);  // chkWidth unchecked
  EXPECT_EQ(p.tw, 8);
  EXPECT_EQ(p.tf1, 10);
  EXPECT_EQ(p.tf2, 12);
  EXPECT_EQ(p.length, 7000);
  // cboAngle is left as FakeDialog::Beam sets it, and the expected angle atan(0.1) is a rise of 1
  // in 10.
  EXPECT_DOUBLE_EQ(p.angle, std::atan(0.1));
  EXPECT_EQ(p.end1.extension, 90);
  EXPECT_EQ(p.end1.width, 230);
  EXPECT_EQ(p.end1.thickness, 16);
  EXPECT_EQ(p.end1.slope, 12.5);
  EXPECT_EQ(p.end1.inset, -30);
  EXPECT_EQ(p.end1.ribs, RibPattern::Three);
  EXPECT_EQ(p.end2.extension, 80);
  EXPECT_EQ(p.end2.width, 240);
  EXPECT_EQ(p.end2.thickness, 24);
  EXPECT_EQ(p.end2.slope, -10);
  EXPECT_EQ(p.end2.inset, 15);
  EXPECT_EQ(p.end2.ribs, RibPattern::None);
  EXPECT_FALSE(p.centred);
  EXPECT_EQ(in.specText, "H400~600x220x8x10/12");
  EXPECT_EQ(in.countText, "3");
  // The annotation height is read from txtZiGaoJM's 450. It counts only because that box is both
  // enabled and checked in the starting beam.
  EXPECT_EQ(in.labels.section.annotationHeight, 450);
  EXPECT_TRUE(in.labels.section.annotationEnabled && in.labels.section.annotationChecked);
}

// Each case changes the dialog and looks at what the change must (or must not) reach.
struct UseCase {
  // The case name, reported through SCOPED_TRACE when an expectation fails.
  const char* what;
  // A factory, so each case starts from its own new dialog and edits never carry over into the
  // next case.
  FakeDialog (*start)();
  // The change made to the starting dialog before the preview inputs are read.
  std::function<void(FakeDialog&)> edit;
  // Checks run on the PreviewInputs read after the edit.
  std::function<void(const PreviewInputs&)> expect;
};

// Built once as a function-local static and shared by every run of the loop test below.
const std::vector<UseCase>& UseCases() {
  // clang-format off
  static const std::vector<UseCase> cases = {
      {"a free length shows 3000", FakeDialog::Beam, [](FakeDialog& d) { d.Check("chkDingChang", false); },
       [](const PreviewInputs& in) { EXPECT_EQ(in.member.length, kDefaultPreviewLength); }},
      {"unchecked second values repeat the first", FakeDialog::Beam,
       [](FakeDialog& d) { d.Check("chkJieMian", false).Check("chkWidth", false).Set("txtWidth2", "300"); },
       [](const PreviewInputs& in) {
         // With chkJieMian and chkWidth unchecked, txtWidth2's 300 is ignored, and both second
         // values equal the first.
         EXPECT_EQ(in.member.h2, in.member.h1);
         EXPECT_EQ(in.member.b2, in.member.b1);
       }},
      {"a checked second width counts", FakeDialog::Beam,
       [](FakeDialog& d) { d.Check("chkWidth", true).Enable("txtWidth2", true).Set("txtWidth2", "300"); },
       [](const PreviewInputs& in) { EXPECT_EQ(in.member.b2, 300); }},
      {"a gable column keeps no second values and no slope", FakeDialog::GableColumn,
       [](FakeDialog& d) { d.Check("chkJieMian", true).Check("chkAngle", true).Set("cboAngle", "x"); },
       [](const PreviewInputs& in) {
         // A gable column ignores chkJieMian and chkAngle even when they are checked, so the angle
         // is 0 whatever cboAngle holds, here "x".
         EXPECT_EQ(in.member.h2, in.member.h1);
         EXPECT_EQ(in.member.angle, 0);
         EXPECT_TRUE(in.member.centred);
       }},
      {"an unchecked slope is horizontal", FakeDialog::Beam, [](FakeDialog& d) { d.Check("chkAngle", false); },
       [](const PreviewInputs& in) { EXPECT_EQ(in.member.angle, 0); }},
      {"magnifications while their boxes are on", FakeDialog::Beam,
       [](FakeDialog& d) {
         d.Check("chkDuanBan", true).Enable("cboDuanBan", true).Set("cboDuanBan", "3");
         // chkYiBan is checked but disabled, so the flange magnification is expected to be 0
         // despite cboYiBan's 4. A magnification counts only while its box is both checked and
         // enabled.
         d.Check("chkYiBan", true).Enable("chkYiBan", false).Set("cboYiBan", "4");  // the detail drawing's state
       },
       [](const PreviewInputs& in) {
         EXPECT_EQ(in.member.plateMagnification, 3);
         EXPECT_EQ(in.member.flangeMagnification, 0);
       }},
      {"a column's left connection with its hang-down", FakeDialog::Column,
       [](FakeDialog& d) {
         d.Check("chkZuoJie", true).Check("chkXiaGuaZuo", true).Enable("chkXiaGuaZuo", true);
         d.Set("txtZuoGao", "500").Set("txtZuoHou", "16").Set("txtZuoShen", "80").Set("txtZuoXia", "60");
         // chkXiaGuaYou is checked while chkYouJie is not, and the right connection is still
         // expected to be off.
         d.Check("chkYouJie", false).Check("chkXiaGuaYou", true);
       },
       [](const PreviewInputs& in) {
         const member::Connection& left = in.member.left;
         EXPECT_TRUE(left.on);
         EXPECT_EQ(left.beamHeight, 500);
         EXPECT_EQ(left.thickness, 16);
         EXPECT_EQ(left.extension, 80);
         // The hang-down is txtZuoXia's 60, read because chkXiaGuaZuo is both checked and enabled.
         EXPECT_EQ(left.HangDown(), 60);
         EXPECT_FALSE(in.member.right.on);
       }},
      {"a column-type beam's bottom connection has no hang-down", FakeDialog::ColumnBeam,
       [](FakeDialog& d) { d.Check("chkXiaGuaYou", true).Set("txtYouGao", "450"); },
       [](const PreviewInputs& in) {
         EXPECT_TRUE(member::RightConnected(in.member));
         EXPECT_EQ(in.member.right.beamHeight, 450);
         // For a column-type beam, the right connection is read with its height 450 but gives no
         // hang-down, even with chkXiaGuaYou checked.
         EXPECT_EQ(in.member.right.HangDown(), 0);
       }},
      {"an unavailable input holding no number counts as 0", FakeDialog::ColumnBeam,
       [](FakeDialog& d) { d.Set("cboPoDu2", "1x").Set("txtShen2", ""); },
       [](const PreviewInputs& in) {
         // "1x" and an empty text both hold no number and read as 0. The next case shows that a
         // number in an unavailable input is kept.
         EXPECT_EQ(in.member.end2.slope, 0);
         EXPECT_EQ(in.member.end2.extension, 0);
       }},
      {"an unavailable input holding a number keeps it", FakeDialog::ColumnBeam,
       [](FakeDialog& d) { d.Set("cboPoDu2", "15"); },
       [](const PreviewInputs& in) { EXPECT_EQ(in.member.end2.slope, 15); }},
      {"the slope mark reads the slope as a whole number", FakeDialog::Beam,
       [](FakeDialog& d) { d.Check("chkDimPoDu", true).Enable("chkDimPoDu", true).Set("cboAngle", "-12.5").Check("chkXTu", true); },
       [](const PreviewInputs& in) {
         EXPECT_TRUE(in.labels.slopeMarkEnabled && in.labels.slopeMarkChecked);
         // -12.5 lies halfway between -12 and -13 and goes to the even neighbour, -12, not away
         // from zero.
         EXPECT_EQ(in.labels.slope, -12);  // halves to even
         EXPECT_TRUE(in.labels.detail);
       }},
      {"the section label inside the member in the detail drawing", FakeDialog::Beam,
       [](FakeDialog& d) { d.Enable("chkZiGaoJM", false).Enable("txtXTZiGao", true).Set("txtXTZiGao", "120"); },
       [](const PreviewInputs& in) {
         // In the detail drawing the section annotation is unavailable, and the label height comes
         // from txtXTZiGao instead.
         EXPECT_FALSE(in.labels.section.annotationEnabled);
         EXPECT_EQ(in.labels.section.detailTextHeight, 120);
       }},
  };
  // clang-format on
  return cases;
}

// Runs every case on its own fresh dialog, with the case name traced so a failure names its case.
TEST(PreviewInputs, SecondValuesSwitchesAndUnavailableInputs) {
  for (const UseCase& c : UseCases()) {
    SCOPED_TRACE(c.what);
    FakeDialog dialog = c.start();
    c.edit(dialog);
    c.expect(PreviewInputsOf(dialog));
  }
}

}  // namespace
}  // namespace bexel::member::testing
