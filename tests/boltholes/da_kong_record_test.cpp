// The record through the settings file: confirm and reopen restores every control; a malformed
// file is deleted and the defaults apply; a spacing list too long for the boxes is left out;
// cancel leaves the file alone; the eleventh plate size pushes the oldest out.
#include <filesystem>

#include "boltholes/bolt_record.h"
#include "da_kong_fixture.h"
#include "session/session.h"

namespace bexel::boltholes::testing {
namespace {

// Uses the fixture unchanged.
class DaKongRecord : public DaKongTest {};

// Sets every control away from its default, confirms and checks the record's fields. It then
// reopens the dialog, checks that each control is restored, and confirms the same record again.
TEST_F(DaKongRecord, ConfirmThenReopenRestoresEveryControl) {
  Open();
  // An uppercase X and a * are entered to check that the spec is normalised to 16x250x1000.
  user().Paste("cboDuanBan", "16X250*1000");
  user().Paste("cboXingGang", "600x200x8x10");
  user().Paste("txtB1", "55");
  user().Paste("txtB2", "70");
  user().Paste("cboPoDu", "-12.5");
  user().Pick("cboScale", "5");
  user().Click({"optJieTou", 0});
  user().Click({"optDingWei", 0});
  user().Click({"optKongDong", 1});
  user().Click("chkShiXin");
  user().Click({"chkBu", 1});
  user().Pick("cboJi", "8.8");
  user().Paste("txtM", "20");
  user().Paste("txtXiShu", "0.45");
  user().Paste("txtDa", "1");
  user().Paste("txtNum", "12");
  user().Paste("txtZiGao", "250");
  // Emptying upper row 3 cuts the upper list to three values; lower row 4 gets 90, making five
  // values.
  user().Paste({"txtDJia", 3}, "");
  user().Paste({"txtDJian", 4}, "90");
  user().Pick("cboHJin", "10");
  user().Paste("txtLJin", "120");
  user().Paste("txtGeBanHou", "0");
  user().Paste("txtQieJiao", "30");
  const std::string result = Confirm();
  ASSERT_FALSE(result.empty()) << LastMessage();
  EXPECT_EQ(StoredLine(), result);
  const auto record = SplitRecord(result);
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)[kPlateSpec], "16x250x1000");
  EXPECT_EQ((*record)[kSlope].substr(0, 6), "-12.5,");
  // The typed allowance 1 is stored with one decimal, as 1.0.
  EXPECT_EQ((*record)[kHoleAllowance], "1.0");
  EXPECT_EQ((*record)[kUpperSpacings], "50,100,100");
  EXPECT_EQ((*record)[kLowerSpacings], "50,100,100,100,90");
  EXPECT_EQ((*record)[kRecentPlates], "16x250x1000");

  Open();
  EXPECT_EQ(Text("cboDuanBan"), "16x250x1000");
  EXPECT_EQ(Text("cboXingGang"), "600x200x8x10");
  for (auto [control, text] : {std::pair{"txtB1", "55"},
                               {"txtB2", "70"},
                               {"cboPoDu", "-12.5"},
                               {"cboScale", "5"},
                               {"txtM", "20"},
                               {"txtXiShu", "0.45"},
                               {"txtDa", "1.0"},
                               {"txtNum", "12"},
                               {"txtZiGao", "250"},
                               {"cboHJin", "10"},
                               {"txtLJin", "120"},
                               {"txtGeBanHou", "0"},
                               {"txtQieJiao", "30"}}) {
    EXPECT_EQ(Text(control), text) << control;
  }
  EXPECT_TRUE(form().Get<forms::OptionButton>("optJieTou", 0).Value());
  EXPECT_TRUE(form().Get<forms::OptionButton>("optDingWei", 0).Value());
  EXPECT_TRUE(form().Get<forms::OptionButton>("optKongDong", 1).Value());
  EXPECT_EQ(form().Get<forms::CheckBox>("chkShiXin").Value(), 1);
  EXPECT_EQ(form().Get<forms::CheckBox>("chkBu", 1).Value(), 0);
  // Index 1 is the 8.8 grade picked above.
  EXPECT_EQ(form().Get<forms::ComboBox>("cboJi").ListIndex(), 1);
  EXPECT_EQ(Text("txtDJia", 2), "100");
  EXPECT_EQ(Text("txtDJia", 3), "");
  EXPECT_EQ(Text("txtDJian", 4), "90");
  EXPECT_TRUE(form().Enabled("txtGeBanHou"));  // the joint handler ran for 柱梁
  EXPECT_FALSE(form().Enabled("chkBu", 0));    // and the position handler for 靠前
  // 50+100+100 = 250, because the emptied row ends the group.
  EXPECT_EQ(Label(23), "孔距总和250");
  // P for a 20 mm bolt of grade 8.8.
  EXPECT_EQ(Label(63), "=125KN");
  EXPECT_EQ(form().Get<forms::ComboBox>("cboDuanBan").List(0), "16x250x1000");
  EXPECT_EQ(Confirm(), result);  // the same splice again
}

// Cutting the last field leaves 26 fields. The dialog deletes such a file without any message and
// starts from its defaults, including grade index 2.
TEST_F(DaKongRecord, MalformedFileIsDeletedAndTheDefaultsApply) {
  std::string line(kDefaultRecord);
  line = line.substr(0, line.rfind('|'));  // 26 fields
  Store(line);
  Open();
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
  EXPECT_EQ(form().Get<forms::ComboBox>("cboJi").ListIndex(), 2);
  EXPECT_TRUE(form().Get<forms::OptionButton>("optJieTou", 1).Value());
  EXPECT_TRUE(form().Get<forms::OptionButton>("optDingWei", 1).Value());
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_EQ(Label(66), "=1057.5KN");
}

// The upper list of one value restores into the first box. The lower list of 14 values does not
// fit the 13 boxes and is left out whole. With the lower boxes empty, the shear shows no figure.
TEST_F(DaKongRecord, SpacingListsRestoreOnlyWhenTheyFit) {
  std::string line(kDefaultRecord);
  line.replace(line.find("50,100,100,100|50,100,100,100"), 29,
               "50|50,100,100,100,100,100,100,100,100,100,100,100,100,100");
  Store(line);
  Open();
  EXPECT_EQ(Text("txtDJia", 0), "50");
  EXPECT_EQ(Text("txtDJia", 1), "");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Text("txtDJian", i), "") << i;  // 14 values
  EXPECT_EQ(Label(64), "=");
}

// The field after the first 10 becomes 5, an index outside the options. Opening reports the
// out-of-range message and clears the Tags of both spec combos.
TEST_F(DaKongRecord, AnIndexOutsideTheOptionsIsReportedAndTheFlagsCleared) {
  std::string line(kDefaultRecord);
  line.replace(line.find("|10|1|1|"), 8, "|10|5|1|");
  Store(line);
  Open();
  EXPECT_EQ(LastMessage(), "下标越界");
  EXPECT_EQ(form().Get<forms::Control>("cboDuanBan").Tag(), "");
  EXPECT_EQ(form().Get<forms::Control>("cboXingGang").Tag(), "");
  // 350 - 100 + 90 = 340, so the change handlers still respond after the error.
  user().Paste({"txtDJia", 3}, "90");  // the handlers work again
  EXPECT_EQ(Label(23), "孔距总和340");
}

// After one confirm stores a line, a second dialog is changed and then cancelled. The form
// unloads, gResult stays empty and the stored line is unchanged.
TEST_F(DaKongRecord, CancelLeavesTheFileAndTheResult) {
  Open();
  ASSERT_FALSE(Confirm().empty());
  const std::string stored = StoredLine();
  Open();
  user().Paste("txtM", "20");
  session::Session().gResult.clear();
  user().Click("cmdCancel");
  EXPECT_FALSE(form().IsLoaded());
  EXPECT_EQ(session::Session().gResult, "");
  EXPECT_EQ(StoredLine(), stored);
}

// Eleven confirms use lengths 901 to 911. The reopened list holds ten specs, newest first, so 901
// has dropped out.
TEST_F(DaKongRecord, TheEleventhPlateSpecPushesTheOldestOut) {
  for (int i = 1; i <= 11; ++i) {
    Open();
    user().Paste("cboDuanBan", "20x240x" + std::to_string(900 + i));
    ASSERT_FALSE(Confirm().empty()) << i << LastMessage();
  }
  Open();
  const auto& plates = form().Get<forms::ComboBox>("cboDuanBan");
  ASSERT_EQ(plates.ListCount(), 10);
  EXPECT_EQ(plates.List(0), "20x240x911");
  EXPECT_EQ(plates.List(9), "20x240x902");
}

}  // namespace
}  // namespace bexel::boltholes::testing
