// The purlin dialog's inputs: restore and mode, the T-plate swap, the count and running sums,
// row images, arrow keys, the dimension option, the profile preview, the help box, and the
// checks of the preview and confirm buttons with their messages and focus.
#include <gtest/gtest.h>

#include "forms/display_list.h"
#include "frm_qt_fixture.h"
#include "purlin/profile_preview.h"
#include "session/session.h"

namespace bexel::purlin::testing {
namespace {

using forms::LineShape;

// Collects only the line shapes from the picture box's display list, in the order they were drawn.
std::vector<LineShape> Lines(const frmQT& form) {
  return forms::ShapesOf<LineShape>(form.Get<forms::PictureBox>("Pic").Display());
}

TEST_F(FrmQTTest, FreshDialogShowsTheDesignValuesAndAProfile) {
  frmQT& form = Open();
  EXPECT_EQ(form.Caption(), "墙檩节板布置 V1.0");
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_EQ(Text("txtH"), "160");
  EXPECT_EQ(Text("txtDimH"), "100");
  EXPECT_EQ(Text("txtD0"), "200");
  EXPECT_EQ(Text("txtD"), "1500");
  EXPECT_EQ(Caption("lbPt1"), "起点:");
  EXPECT_EQ(Caption("lbLeiJi", 5), "10900");
  EXPECT_EQ(Caption("lbLeiJi", 6), "");
  EXPECT_EQ(Text("txtDt", 6), "");
  EXPECT_EQ(Image(0), "CS");
  // The C profile at angle π: twelve sides in yellow, the plate and gusset in green.
  const auto lines = Lines(form);
  // There are 12 profile sides and 7 further lines. The first 12 lines are in the profile colour,
  // and plate colour starts at index 12.
  ASSERT_EQ(lines.size(), 12u + 4u + 3u);
  EXPECT_EQ(lines[0].color, kProfileColour);
  EXPECT_EQ(lines[0].from, (Point{70, 186 - 107}));
  EXPECT_EQ(lines[12].color, kPlateColour);
}

// Shallow lines are rafters, and lines at 45° or steeper are in wall mode. Wall mode enables the
// rows and mirror, disables txtD0, swaps the picture and lbDi colours and draws no profile. For
// the 45° line, 6000·√2 ≈ 8485, and 8485 − 200 − 5·1500 = 785 is left over.
TEST_F(FrmQTTest, PointsSelectTheModeAndItsDisplay) {
  struct Case {
    int type;
    Point start, end;
    bool wall;
    const char* angle;
    const char* count;
  };
  // clang-format off
  const Case cases[] = {
      {0, {0, 0}, {9000, 0}, false, "角度:0.00°", "布墙檩6根,余1300。"},
      {1, {0, 0}, {6000, 6000}, false, "角度:45.00°", "布墙檩6根,余785。"},
      {0, {0, 0}, {3000, 3001}, true, "角度:90°", ""},
      {0, {500, 0}, {500, 6000}, true, "角度:90°", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    frmQT& form = Open(SettingsWith(c.type, c.start, c.end));
    EXPECT_EQ(form.WallMode(), c.wall);
    EXPECT_EQ(Caption("lbAngle"), c.angle);
    EXPECT_EQ(Enabled("txtD0"), !c.wall);
    EXPECT_EQ(Enabled("txtDt", 3), c.wall);
    EXPECT_EQ(Enabled("chkMirr"), c.wall);
    const auto& pic = form.Get<forms::PictureBox>("Pic");
    EXPECT_EQ(pic.BackColor(), c.wall ? kDialogGrey : kBlack);
    EXPECT_EQ(form.Get<forms::Label>("lbDi").BackColor(), c.wall ? kBlack : kDialogGrey);
    EXPECT_EQ(Lines(form).empty(), c.wall);
    if (!c.wall) {
      EXPECT_EQ(Caption("lbBuZhi"), c.count);
    }
  }
  // The captions checked here belong to the last dialog opened, the vertical line at x = 500.
  EXPECT_EQ(Caption("lbPt2"), "终点:500,6000");
  EXPECT_EQ(Caption("lbLength"), "总长:6000");
}

// Choosing the plate type turns the line vertical at the lower point's x, running from the lower y
// to the higher one. Here that gives (5000, 200) to (5000, 1000), a length of 800.
TEST_F(FrmQTTest, PlateTypeSwapsATopFirstLineAndDrawsNoProfile) {
  frmQT& form = Open(SettingsWith(0, {100, 1000}, {5000, 200}));
  EXPECT_FALSE(form.WallMode());  // a shallow line picked top first
  user_->Click(forms::ControlRef("optType", 2));
  EXPECT_TRUE(form.WallMode());
  EXPECT_EQ(form.Start(), (Point{5000, 200}));
  EXPECT_EQ(form.End(), (Point{5000, 1000}));
  EXPECT_EQ(Caption("lbPt1"), "起点:5000,200");
  EXPECT_EQ(Caption("lbLength"), "总长:800");
  EXPECT_FALSE(Enabled("txtH"));
  EXPECT_EQ(Image(0), "TS");
  EXPECT_TRUE(Lines(form).empty());
  // Back to C: the height comes back, the mode stays.
  user_->Click(forms::ControlRef("optType", 0));
  EXPECT_TRUE(Enabled("txtH"));
  EXPECT_TRUE(form.WallMode());
  EXPECT_EQ(Image(0), "CS");
}

// After row 1 becomes 300, its sum is 1200 + 300 = 1500 and row 5's is 10900 − 1200 = 9700. A
// blank row shows no sum and is skipped, so row 3 shows 1500 + 2500 = 4000.
TEST_F(FrmQTTest, RowsFollowEditsFacingMirrorAndArrowKeys) {
  Open(SettingsWith(1, {0, 0}, {0, 6000}));
  user_->Paste(forms::ControlRef("txtDt", 1), "300");
  EXPECT_EQ(Caption("lbLeiJi", 1), "1500");
  EXPECT_EQ(Caption("lbLeiJi", 5), "9700");
  user_->Paste(forms::ControlRef("txtDt", 2), "");
  EXPECT_EQ(Caption("lbLeiJi", 2), "");
  EXPECT_EQ(Caption("lbLeiJi", 3), "4000");

  // Flipping row 4's facing changes its image. Mirroring then adds a J suffix to the image of
  // every row.
  user_->Click(forms::ControlRef("chkFX", 4));
  EXPECT_EQ(Image(4), "ZX");
  user_->Click("chkMirr");
  EXPECT_EQ(Image(4), "ZXJ");
  EXPECT_EQ(Image(0), "ZSJ");

  // With the caret at the end of "1200", Right moves focus to the next row with its caret at 0. At
  // position 0, Left goes back with the caret at the end, 4. Anywhere else the arrow keys only
  // move the caret.
  auto& first = form_->Get<forms::TextBox>("txtDt", 0);
  user_->Focus(first);
  user_->Select(first, 4, 0);
  user_->KeyDown(first, forms::kKeyRight);
  EXPECT_EQ(ActiveName(), "txtDt(1)");
  EXPECT_EQ(form_->Get<forms::TextBox>("txtDt", 1).SelStart(), 0);
  user_->KeyDown(forms::ControlRef("txtDt", 1), forms::kKeyLeft);
  EXPECT_EQ(ActiveName(), "txtDt(0)");
  EXPECT_EQ(first.SelStart(), 4);
  user_->KeyDown(first, forms::kKeyLeft);  // inside the text: the caret moves, the focus stays
  EXPECT_EQ(ActiveName(), "txtDt(0)");
  EXPECT_EQ(first.SelStart(), 3);
}

// A spacing of 2000 gives 200 + 4·2000 = 8200, so 5 purlins with 800 left over. An invalid spacing
// greys the label and leaves the last valid count showing.
TEST_F(FrmQTTest, CountFollowsTheDistancesWhileTheyAreValid) {
  Open(SettingsWith(0, {0, 0}, {9000, 0}));
  user_->Paste("txtD", "2000");
  EXPECT_EQ(Caption("lbBuZhi"), "布墙檩5根,余800。");
  EXPECT_TRUE(Enabled("lbBuZhi"));
  user_->Paste("txtD", "20");
  EXPECT_FALSE(Enabled("lbBuZhi"));
  EXPECT_EQ(Caption("lbBuZhi"), "布墙檩5根,余800。");
}

// Clicking the dimension box twice switches the text-height box and its label off and on again.
TEST_F(FrmQTTest, DimensionOptionAndHelp) {
  Open();
  user_->Click("chkDim");
  EXPECT_FALSE(Enabled("txtDimH"));
  EXPECT_FALSE(Enabled("lbZiGao"));
  user_->Click("chkDim");
  EXPECT_TRUE(Enabled("txtDimH"));
  user_->Click("cmdHelp");
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].title, "Trabex V1.0");
  EXPECT_EQ(ui_.Messages()[0].text, kHelpText);
}

// An end point that cannot be read shows the type-mismatch message and leaves the form unloaded.
// The handlers then ignore edits: sums, images and the height box keep their restored state.
TEST_F(FrmQTTest, UnreadableSettingsLeaveTheHandlersInactive) {
  std::string bad = SettingsWith(0, {0, 0}, {0, 6000});
  bad.replace(bad.find("|0|6000|"), 8, "|0|x|");  // the end point's y is no number
  frmQT& form = Open(bad);
  EXPECT_FALSE(form.IsLoaded());
  ASSERT_EQ(ui_.MessageTexts(), std::vector<std::string>{"类型不匹配"});
  user_->Paste(forms::ControlRef("txtDt", 0), "100");
  EXPECT_EQ(Caption("lbLeiJi", 0), "1200");
  user_->Click(forms::ControlRef("chkFX", 0));
  EXPECT_EQ(Image(0), "CS");
  user_->Click(forms::ControlRef("optType", 2));
  EXPECT_TRUE(Enabled("txtH"));

  // A record of another length is ignored without a message.
  Open(SettingsWith(0, {0, 0}, {0, 6000}) + "|1");
  EXPECT_TRUE(form_->IsLoaded());
  EXPECT_EQ(Caption("lbPt1"), "起点:");
  EXPECT_EQ(ui_.Messages().size(), 1u);
}

// One check on the confirm button: the points, the edits made before it, and the message and focus
// it should produce.
struct CheckCase {
  const char* what;
  Point start, end;
  std::function<void(forms::User&)> edit;
  std::string message;  // "" when the checks pass
  std::string focus;
  int selected = -1;  // characters selected in the focused box, -1: not looked at
};

// Each case opens a fresh dialog, makes its edits and confirms. A failing check must add exactly
// one message, keep the form visible and focus the named control. Where given, the selection
// length is compared, such as all 5 characters of "160.5".
TEST_F(FrmQTTest, ChecksInOrderWithMessageAndFocus) {
  const auto none = [](forms::User&) {};
  // clang-format off
  const CheckCase cases[] = {
      {"no points", {0, 0}, {0, 0}, none, "请点击“屏幕读取”按钮在屏幕上指定起点和终点。", "cmdGetPt"},
      {"height", {0, 0}, {9000, 0}, [](forms::User& u) { u.Paste("txtH", "160.5"); }, "墙檩高需要100～300内的整数",
       "txtH", 5},
      {"first spacing", {0, 0}, {0, 6000}, [](forms::User& u) { u.Paste(forms::ControlRef("txtDt", 0), "3001"); },
       "请填写第一个间距(0～3000)！", "txtDt(0)", 0},
      {"second spacing", {0, 0}, {0, 6000}, [](forms::User& u) { u.Paste(forms::ControlRef("txtDt", 1), "150"); },
       "请填写第2个间距(200～3000)！", "txtDt(1)", 3},
      {"first spacing 0 and a blank row ending the list", {0, 0}, {0, 6000},
       [](forms::User& u) {
         // A first spacing of 0 passes, and the blank row 2 ends the list, so "abc" in row 3 is
         // never checked.
         u.Paste(forms::ControlRef("txtDt", 0), "0");
         u.Paste(forms::ControlRef("txtDt", 2), " ");
         u.Paste(forms::ControlRef("txtDt", 3), "abc");
       },
       "", ""},
      {"plate ignores the height", {0, 0}, {0, 6000},
       [](forms::User& u) {
         // With the plate type the height box is disabled, so even a non-number passes.
         u.Click(forms::ControlRef("optType", 2));
         u.Paste("txtH", "x");
       },
       "", ""},
      {"first distance", {0, 0}, {9000, 0}, [](forms::User& u) { u.Paste("txtD0", "2001"); },
       "首块节板与屋脊直线距离需要0～2000内的整数", "txtD0", 4},
      {"spacing", {0, 0}, {9000, 0}, [](forms::User& u) { u.Paste("txtD", "1500.5"); }, "墙檩间距需要500～3000内的整数",
       "txtD", 6},
      {"longer than the rafter", {0, 0}, {1500, 0}, [](forms::User& u) { u.Paste("txtD0", "1600"); },
       "总长度不能小于首块节板与屋脊直线距离，\r\n请点击“屏幕读取”按钮重新指定起点和\r\n终点。", "cmdGetPt"},
  };
  // clang-format on
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = ui_.Messages().size();
    // Equal points stand for a dialog that has never had its points picked, so it opens with no
    // settings at all.
    Open(c.start == c.end ? "" : SettingsWith(0, c.start, c.end));
    c.edit(*user_);
    user_->Click("cmdOk");
    if (c.message.empty()) {
      EXPECT_EQ(ui_.Messages().size(), before) << ui_.Messages().back().text;
      // No message was added, and the result stored for the loader carries code 3.
      EXPECT_TRUE(session::Session().gResult.starts_with("3|"));
      continue;
    }
    ASSERT_EQ(ui_.Messages().size(), before + 1);
    EXPECT_EQ(ui_.Messages().back().text, c.message);
    EXPECT_TRUE(form_->Visible());
    EXPECT_EQ(ActiveName(), c.focus);
    if (c.selected >= 0) {
      const forms::Control* active = form_->ActiveControl();
      EXPECT_EQ(form_->Get<forms::TextBox>(active->Name(), active->Index()).SelLength(), c.selected);
    }
  }
}

}  // namespace
}  // namespace bexel::purlin::testing
