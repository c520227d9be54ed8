// The live labels as the user types: sums, overhangs h1 and h2 by position, the capacity
// figures (the default splice's P 225 kN, Nv 1782.0, M0 675.0, M1 1057.5) and when they are
// not refreshed; joint type, position and stiffener switches.
#include "da_kong_fixture.h"

namespace bexel::boltholes::testing {
namespace {

// Adds helpers that read several labels at once and read a control's visibility.
class DaKongLive : public DaKongTest {
 protected:
  // Captions come back in the order the indices are given, so a test can list labels in any order.
  std::vector<std::string> Labels(std::initializer_list<int> indices) const {
    std::vector<std::string> texts;
    for (int i : indices) texts.push_back(Label(i));
    return texts;
  }
  bool Visible(std::string_view name, int index) const { return form_->Get<forms::Control>(name, index).Visible(); }
};

// The default splice: the sum, h1 and its edge-hole share for the first group (labels 23 to 25),
// the same with h2 for the second (28, 27, 26), bolt pretension P and the four capacity figures.
TEST_F(DaKongLive, DefaultSpliceShowsItsFigures) {
  Open();
  EXPECT_EQ(Labels({23, 24, 25, 28, 27, 26}),
            (std::vector<std::string>{"孔距总和350", "其中h1为100", "h1扣除边孔为50", "孔距总和350", "其中h2为100",
                                      "h2扣除边孔为50"}));
  EXPECT_EQ(Label(57), "1M24螺栓预拉力P");
  EXPECT_EQ(Labels({63, 64, 65, 66}), (std::vector<std::string>{"=225KN", "=1782.0KN", "=675.0KN", "=1057.5KN"}));
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Visible("lbDian", i));
    const auto& value = form().Get<forms::Label>("Lb", 65 + i);
    // Each lbDian sits one unit right of its moment value's right edge, and lbM five units right
    // of lbDian.
    EXPECT_EQ(form().Get<forms::Control>("lbDian", i).Left(), value.Left() + value.Width() + 1);
    EXPECT_EQ(form().Get<forms::Control>("lbM", i).Left(), form().Get<forms::Control>("lbDian", i).Left() + 5);
  }
  EXPECT_EQ(form().Get<forms::ComboBox>("cboPoDu").DropDownRows(), 17);
  EXPECT_EQ(form().Get<forms::Control>("cboXingGang").ToolTipText(), "请输入H钢梁高x梁宽x腹板厚x翼板厚");
  EXPECT_EQ(form().Get<forms::Control>("txtDJian", 12).ToolTipText(), "详见钢结构设计规范GB50017-2003P82");
  EXPECT_EQ(form().Get<forms::TextBox>("txtM").MaxLength(), 2);
  EXPECT_EQ(form().Get<forms::TextBox>("txtDJia", 12).MaxLength(), 5);
  EXPECT_EQ(form().Get<forms::ComboBox>("cboJi").Style(), forms::ComboStyle::DropDownList);
  EXPECT_EQ(form().Get<forms::PictureBox>("Pic").PictureName(), "LIANGL");
}

// Backspace at the end of row 3 leaves 10, under the row's lower limit. The sum drops by 90 to
// 260, and every capacity but P blanks out with its dot label hidden.
TEST_F(DaKongLive, KeystrokesInASpacingBoxRefreshSumAndCapacity) {
  Open();
  user().Focus({"txtDJia", 3});
  user().KeyDown({"txtDJia", 3}, forms::kKeyEnd);
  user().KeyPress({"txtDJia", 3}, forms::kKeyBackspace);  // "100" -> "10": below the row's limit
  EXPECT_EQ(Label(23), "孔距总和260");
  EXPECT_EQ(Labels({63, 64, 65, 66}), (std::vector<std::string>{"=225KN", "=", "=", "="}));
  EXPECT_FALSE(Visible("lbDian", 0));
  // Typing the 0 back restores 100 and the figures.
  user().Type({"txtDJia", 3}, "0");
  EXPECT_EQ(Label(64), "=1782.0KN");

  // With row 3 empty, row 4's new 100 does not count: 50+100+100 = 250.
  user().Paste({"txtDJia", 3}, "");  // the group ends at +d02
  user().Paste({"txtDJia", 4}, "100");
  EXPECT_EQ(Label(23), "孔距总和250");
  EXPECT_EQ(Label(64), "=1559.3KN");  // 14 bolts: 1559.25
  user().Paste({"txtDJia", 1}, "");   // without +d01 the group is +d00 alone
  EXPECT_EQ(Label(23), "孔距总和50");
  EXPECT_EQ(Label(64), "=1113.8KN");  // 10 bolts: 1113.75
  // With row 0 empty as well there is nothing to sum, so the labels show only their captions
  // without a number.
  user().Paste({"txtDJia", 0}, "");
  EXPECT_EQ(Label(23), "孔距总和");
  EXPECT_EQ(Label(25), "h1扣除边孔为");
}

// A change of the allowance alone leaves the shear figure as it was, even though the check would
// now fail. The friction change that follows refreshes the figures and blanks the shear figure.
TEST_F(DaKongLive, HoleAllowanceAloneDoesNotRefreshTheCapacity) {
  Open();
  user().Paste("txtDa", "2.0");  // d00 = 50 would now fail (52 ... 104)
  EXPECT_EQ(Label(64), "=1782.0KN");
  user().Paste("txtXiShu", "0.50");
  EXPECT_EQ(Label(64), "=");
  user().Paste("txtDa", "0.5");
  // Grade 8.8 gives P 180 and shear 1296.0; a 20 mm bolt then gives P 125.
  user().Pick("cboJi", "8.8");
  EXPECT_EQ(Labels({63, 64}), (std::vector<std::string>{"=180KN", "=1296.0KN"}));
  user().Paste("txtM", "20");
  EXPECT_EQ(Label(57), "1M20螺栓预拉力P");
  EXPECT_EQ(Label(63), "=125KN");
}

// Position 0 sets h1 to 0 and h2 to 200 and disables the first stiffener check. Position 2 mirrors
// this, and the check it disables keeps its value.
TEST_F(DaKongLive, PositionSetsOverhangsAndStiffenerChecks) {
  Open();
  user().Click({"optDingWei", 0});
  EXPECT_EQ(Labels({24, 25, 27, 26}),
            (std::vector<std::string>{"其中h1为0", "h1扣除边孔为0", "其中h2为200", "h2扣除边孔为150"}));
  EXPECT_FALSE(form().Enabled("chkBu", 0));
  EXPECT_TRUE(form().Enabled("chkBu", 2));
  user().Click({"optDingWei", 2});
  EXPECT_EQ(Labels({24, 25, 27, 26}),
            (std::vector<std::string>{"其中h1为200", "h1扣除边孔为150", "其中h2为0", "h2扣除边孔为0"}));
  EXPECT_TRUE(form().Enabled("chkBu", 0));
  EXPECT_FALSE(form().Enabled("chkBu", 2));
  EXPECT_EQ(form().Get<forms::CheckBox>("chkBu", 2).Value(), 1);  // kept, and still recorded
  user().Click({"optDingWei", 1});
  // Back at position 1, an odd plate length of 901 splits into 100.5 on each side, and 50.5 after
  // the edge hole.
  user().Paste("cboDuanBan", "20x240x901");
  EXPECT_EQ(Label(24), "其中h1为100.5");
  EXPECT_EQ(Label(25), "h1扣除边孔为50.5");
}

// Joint 0 disallows position 2, so a chosen position 2 moves to 1. It also opens the shelf inputs
// and changes the picture. Joint 2 brings position 2 back and closes the shelf inputs.
TEST_F(DaKongLive, ColumnBeamJointMovesABackPositionAndOpensTheShelfInputs) {
  Open();
  EXPECT_FALSE(form().Enabled("txtGeBanHou"));
  user().Click({"optDingWei", 2});
  user().Click({"optJieTou", 0});
  EXPECT_TRUE(form().Get<forms::OptionButton>("optDingWei", 1).Value());
  EXPECT_FALSE(form().Enabled("optDingWei", 2));
  EXPECT_TRUE(form().Enabled("txtGeBanHou"));
  EXPECT_TRUE(form().Enabled("txtQieJiao"));
  EXPECT_EQ(Label(24), "其中h1为100");  // the position handler ran for 居中
  EXPECT_EQ(form().Get<forms::PictureBox>("Pic").PictureName(), "LIANGZHU");
  user().Click({"optJieTou", 2});
  EXPECT_EQ(form().Get<forms::PictureBox>("Pic").PictureName(), "WUJI");
  EXPECT_FALSE(form().Enabled("txtGeBanHou"));
  EXPECT_TRUE(form().Enabled("optDingWei", 2));
}

// cmdHelp shows the version text as a message.
TEST_F(DaKongLive, HelpShowsTheVersion) {
  Open();
  user().Click("cmdHelp");
  EXPECT_EQ(LastMessage(), "端板高强螺栓对接打孔V1.0");
}

}  // namespace
}  // namespace bexel::boltholes::testing
