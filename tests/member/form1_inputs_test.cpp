// Typing and clicking in the member dialog: key filters, capitals of the section text name, the label
// exchanges between the member ends, the detail-drawing switch and the confirm checks.
#include <utility>
#include <vector>

#include "member/confirm_checks.h"
#include "member/form1_fixture.h"
#include "member/member_types.h"
#include "session/session.h"

namespace bexel::member::testing {
namespace {

TEST_F(Form1Test, KeyFiltersDropWhatAnInputCannotHoldWithABeep) {
  struct KeyCase {
    const char* control;
    const char* keys;
    const char* text;
    int beeps;
  };
  // clang-format off
  const KeyCase cases[] = {
      {"txtGouJianName", "a1", "A", 1},  {"txtJieMian1", "3x0-0", "300", 2},
      {"txtNeiShou1", "-5.0", "-50", 1}, {"cboPoDu1", "-1.5a", "-1.5", 1},
      {"cboAngle", "2 70度", "270度", 1},  {"txtGuiGe", "h 300", "h 300", 0},
  };
  // clang-format on
  Open();
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.control);
    const int before = ui_.Beeps();
    user_->Paste(c.control, "");
    user_->Type(c.control, c.keys);
    EXPECT_EQ(Text(c.control), c.text);
    EXPECT_EQ(ui_.Beeps() - before, c.beeps);
  }
  user_->Paste("txtGouJianName", "gl");
  EXPECT_EQ(Text("txtGouJianName"), "GL");
  EXPECT_EQ(Text("txtGuiGe"), "GL300~500x200x6x8");
}

TEST_F(Form1Test, LabelClicksExchangeTheValuesOfTheTwoEnds) {
  Open();
  user_->Click({"optType", kBeam});
  user_->Paste("cboHouDu1", "16");
  user_->Paste("txtShen1", "80");
  user_->Pick("cboMode2", "无");
  // clang-format off
  const std::pair<forms::ControlRef, std::pair<const char*, const char*>> clicks[] = {
      {{"Label1", 8}, {"cboHouDu1", "cboHouDu2"}},
      {{"Label1", 0}, {"txtShen1", "txtShen2"}},
      {"lbJMG", {"txtJieMian1", "txtJieMian2"}},
  };
  // clang-format on
  for (const auto& [label, pair] : clicks) {
    const std::string first = Text(pair.first);
    const std::string second = Text(pair.second);
    user_->Click(label);
    EXPECT_EQ(Text(pair.first), second) << pair.first;
    EXPECT_EQ(Text(pair.second), first) << pair.second;
  }
  user_->Click("lbJin1");
  EXPECT_EQ(Text("cboMode1"), "无");
  EXPECT_EQ(Text("cboMode2"), "1");
  user_->Click({"Frame1", 1});  // the height frame exchanges the heights back
  EXPECT_EQ(Text("txtJieMian1"), "300");
  EXPECT_TRUE(form_->IsReady());
  EXPECT_TRUE(Banner().empty());
}

TEST_F(Form1Test, AnExchangeNeedsBothInputsAvailable) {
  Open();  // a column: end 2 is the top plate, without an extension
  user_->Paste("txtShen1", "80");
  EXPECT_FALSE(user_->Click({"Label1", 11}));
  user_->Click({"Label1", 0});
  EXPECT_EQ(Text("txtShen1"), "80");
  EXPECT_EQ(Text("txtShen2"), "100");
  user_->Paste("cboHouDu1", "16");
  user_->Click({"Label1", 3});  // the thicknesses of the end plate and the top plate do exchange
  EXPECT_EQ(Text("cboHouDu2"), "16");
  user_->Click({"optType", kColumnBeam});
  user_->Paste("cboPoDu1", "10");
  user_->Click({"Label1", 4});  // the top plate of a column-type beam has no slope
  EXPECT_EQ(Text("cboPoDu1"), "10");
  EXPECT_EQ(Text("cboPoDu2"), "15");
}

TEST_F(Form1Test, TheDetailDrawingTurnsTheEnlargementsOffAndTheDetailInputsOn) {
  Open();
  user_->Click({"optType", kBeam});
  user_->Click("chkDuanBan");
  user_->Click("chkXTu");
  for (const char* name : {"chkDuanBan", "cboDuanBan", "chkYiBan", "chkZiGaoJM", "txtZiGaoJM"}) {
    EXPECT_FALSE(Enabled(name)) << name;
  }
  for (const char* name : {"txtGJName", "txtGJNum", "txtXTZiGao", "chkGouJian", "chkFenJian", "chkID"}) {
    EXPECT_TRUE(Enabled(name)) << name;
  }
  EXPECT_TRUE(Checked("chkDuanBan"));  // unavailable, not unchecked
  EXPECT_TRUE(Checked("chkDimPoDu"));  // the slope 10 is standard
  EXPECT_EQ(Text("txtGJName"), "G1");
  EXPECT_FALSE(Enabled("txtID"));
  user_->Click("chkID");
  EXPECT_TRUE(Enabled("txtID"));
  user_->Click("chkFenJian");
  EXPECT_FALSE(Checked("chkGouJian"));
  user_->Click("chkGouJian");
  EXPECT_TRUE(Checked("chkFenJian"));

  user_->Click("chkXTu");
  EXPECT_FALSE(Checked("chkDimPoDu"));
  EXPECT_TRUE(Enabled("cboDuanBan"));
  EXPECT_FALSE(Enabled("txtGJName"));
}

TEST_F(Form1Test, AFailedConfirmCheckKeepsTheDialogOpenWithTheFocusOnItsBox) {
  struct ConfirmCase {
    const char* control;
    const char* text;
    std::string_view message;
    int selected;
  };
  // clang-format off
  const ConfirmCase cases[] = {
      {"txtGJName", "", kMemberNameMissingMessage, 0},
      {"txtID", "0", kFirstNumberMessage, 1},
  };
  // clang-format on
  for (const ConfirmCase& c : cases) {
    SCOPED_TRACE(c.control);
    session::Session().gResult = "before";
    Open();
    user_->Click("chkXTu");
    user_->Click("chkID");
    user_->Paste(c.control, c.text);
    user_->Click("cmdOk");
    EXPECT_EQ(ui_.MessageTexts().back(), c.message);
    EXPECT_EQ(ui_.Messages().back().title, "Trabex");
    EXPECT_TRUE(form_->Visible());
    EXPECT_EQ(ActiveName(), c.control);
    EXPECT_EQ(form_->Get<forms::TextBox>(c.control).SelLength(), c.selected);
    EXPECT_EQ(session::Session().gResult, "before");
  }
}

}  // namespace
}  // namespace bexel::member::testing
