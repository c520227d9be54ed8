// The type switch as the user sees it: which inputs each member type offers, the slope list and
// the fixed values it sets, and the member name it proposes.
#include <utility>
#include <vector>

#include "common/data_file.h"
#include "member/form1_fixture.h"
#include "member/member_types.h"

namespace bexel::member::testing {
namespace {

using Click = std::pair<const char*, int>;
// Used as the index of a click on a control that is not part of a control array, such as
// chkYouJie.
constexpr int F = forms::kNoIndex;

// One expected state after a run of clicks. endTwoCaption is Frame1(8)'s caption; slope and
// slopeItems are cboAngle's text and item count; centred is chkDuiZhong; on and off list the
// controls that must be enabled or disabled.
struct TypeCase {
  const char* what;
  std::vector<Click> clicks;  // on a dialog that opens as a column
  int type;
  std::string endTwoCaption;
  std::string slope;
  int slopeItems;
  bool centred;
  int stiffeners;  // list position of both stiffener combos
  std::vector<const char*> on;
  std::vector<const char*> off;
};

// Built once and then shared. For example, a beam shows slope "10" from a list of 17 items, while
// a column or gable column shows "90度" from a list of 2.
const std::vector<TypeCase>& Cases() {
  // clang-format off
  static const std::vector<TypeCase> cases = {
      {"beam: a vertical slope becomes 10", {{"optType", kBeam}}, kBeam, "端板2特征", "10", 17, false, 0,
       {"chkJieMian", "chkAngle", "cboAngle", "chkDimPoDu", "txtShen2", "txtKuanDu1", "cboPoDu2"},
       {"chkZuoJie", "chkYouJie", "txtYouGao", "txtYouXia", "chkXiaGuaYou", "lbXia"}},
      {"column: vertical slopes only, both connections offered", {{"optType", kBeam}, {"optType", kColumn}}, kColumn,
       "顶板特征", "90度", 2, false, 0,
       {"chkAngle", "cboAngle", "cboPoDu2", "chkZuoJie", "chkYouJie", "txtYouGao", "txtYouXia", "chkXiaGuaYou"},
       {"chkDimPoDu", "txtShen2", "txtZuoGao", "lbXia"}},
      {"column with no connection gets the right one",
       {{"chkYouJie", F}, {"optType", kBeam}, {"optType", kColumn}}, kColumn, "顶板特征", "90度", 2, false, 0,
       {"chkYouJie", "txtYouGao", "txtYouShen"}, {"txtZuoGao"}},
      {"column-type beam: the bottom connection is fixed", {{"optType", kColumnBeam}}, kColumnBeam, "顶板特征",
       "10", 15, false, 0, {"chkAngle", "chkDimPoDu", "txtYouGao", "txtYouHou", "txtYouShen", "lbXia"},
       {"chkZuoJie", "chkYouJie", "txtYouXia", "chkXiaGuaYou", "txtShen2", "cboPoDu2"}},
      {"gable column: centred, no stiffeners, no slope", {{"optType", kGableColumn}}, kGableColumn, "端板2特征",
       "90度", 2, true, 3, {"txtShen2", "cboPoDu2"},
       {"chkJieMian", "txtJieMian2", "chkAngle", "cboAngle", "chkDimPoDu", "txtKuanDu1", "txtKuanDu2", "chkZuoJie",
        "chkYouJie", "txtYouGao", "chkYiBan"}},
      {"beam after a gable column keeps the stiffeners", {{"optType", kGableColumn}, {"optType", kBeam}}, kBeam,
       "端板2特征", "10", 17, false, 3, {"chkJieMian", "chkAngle", "txtKuanDu1", "chkYiBan"}, {"chkYouJie"}},
  };
  // clang-format on
  return cases;
}

// Each case opens a fresh dialog, so its clicks start from a column. A click that cannot be made
// stops that case. Every case must end with an empty banner and an enabled confirm button.
TEST_F(Form1Test, EachTypeOffersItsOwnInputsAndShowsAValidMember) {
  for (const TypeCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    Open();
    for (const auto& [name, index] : c.clicks) ASSERT_TRUE(user_->Click({name, index}));

    EXPECT_EQ(form_->MemberType(), c.type);
    EXPECT_EQ(form_->Get<forms::Frame>("Frame1", 8).Caption(), c.endTwoCaption);
    EXPECT_EQ(Text("cboAngle"), c.slope);
    EXPECT_EQ(form_->Get<forms::ComboBox>("cboAngle").ListCount(), c.slopeItems);
    EXPECT_EQ(Checked("chkDuiZhong"), c.centred);
    EXPECT_EQ(form_->Get<forms::ComboBox>("cboMode1").ListIndex(), c.stiffeners);
    EXPECT_EQ(form_->Get<forms::ComboBox>("cboMode2").ListIndex(), c.stiffeners);
    for (const char* name : c.on) EXPECT_TRUE(Enabled(name)) << name;
    for (const char* name : c.off) EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_TRUE(Banner().empty());
    EXPECT_TRUE(Enabled("cmdOk"));
  }
}

// The gable column disables txtKuanDu1, which then takes the button-face colour while txtShen2
// keeps the window colour. Switching back to a beam restores the window colour.
TEST_F(Form1Test, UnavailableInputsArePaintedInTheDisabledColour) {
  Open();
  user_->Click({"optType", kGableColumn});
  EXPECT_EQ(form_->Get<forms::TextBox>("txtKuanDu1").BackColor(), forms::kButtonFaceColor);
  EXPECT_EQ(form_->Get<forms::TextBox>("txtShen2").BackColor(), forms::kWindowColor);
  user_->Click({"optType", kBeam});
  EXPECT_EQ(form_->Get<forms::TextBox>("txtKuanDu1").BackColor(), forms::kWindowColor);
}

// The stored names "GL1 Z9  " split at spaces into four slots, and the trailing spaces leave the
// last two empty. With kDetail set to "1", the column's name is proposed on opening: Z9 becomes
// Z10.
TEST_F(Form1Test, ASwitchProposesTheNextNameOfTheTypeFromTheRememberedNames) {
  MemberSettings stored = FreshRecord();
  stored[kDetail] = "1";
  stored[kLastNames] = "GL1 Z9  ";
  WriteDataFile(JoinSettings(stored), "");
  Open();
  EXPECT_EQ(form_->LastMemberNames(), (LastNames{"GL1", "Z9", "", ""}));
  EXPECT_EQ(Text("txtGJName"), "Z10");  // proposed when the detail drawing came back on

  // A type with a remembered name gets its next number (GL1 becomes GL2). A type with an empty
  // slot starts at 1 (L1, P1). Returning to the column proposes Z10 again.
  const std::pair<int, const char*> switches[] = {
      {kBeam, "GL2"}, {kColumnBeam, "L1"}, {kGableColumn, "P1"}, {kColumn, "Z10"}};
  for (const auto& [type, name] : switches) {
    user_->Click({"optType", type});
    EXPECT_EQ(Text("txtGJName"), name) << type;
  }
}

}  // namespace
}  // namespace bexel::member::testing
