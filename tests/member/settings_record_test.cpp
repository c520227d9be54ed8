/*
 * Tests how a member's dialog state becomes a stored record and how that record comes back.
 * CollectSettings reads a FakeDialog together with the remembered last names and the confirmed
 * values. MemberResultFields and JoinResult build the result line. JoinSettings and SplitSettings
 * carry the settings record through the quoted data file. RestorePlan turns a stored record into
 * steps, and Apply replays them on a fresh dialog, so collecting again must give the stored record
 * back.
 */
#include "member/settings_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/data_file.h"
#include "common/text_ops.h"
#include "member/fake_dialog.h"
#include "member/restore_rules.h"
#include "member/spec_set.h"
#include "support/temp_root.h"

namespace bexel::member {
namespace {

using testing::FakeDialog;

// Positions follow the construction of ConfirmedValues below: a name, then the texts of txtGJNum,
// txtXTZiGao and txtID.
const ConfirmedValues kOff{"", "1", "100", "0"};

// Tests that don't care about the remembered names or confirmed values get empty names and kOff.
MemberSettings Settings(const FakeDialog& dialog, const LastNames& names = {},
                        const ConfirmedValues& confirmed = kOff) {
  return CollectSettings(dialog, names, confirmed);
}

// Four empty last names join into three spaces, one between each pair.
TEST(SettingsRecord, InitialColumnGivesA59FieldResult) {
  const FakeDialog dialog = FakeDialog::Column();
  const MemberSettings settings = Settings(dialog);
  EXPECT_EQ(settings[kSpecName], "H");
  EXPECT_EQ(settings[kMemberType], "1");
  EXPECT_EQ(settings[kStiffener1], "0");
  EXPECT_EQ(settings[kSlope], "90度");
  EXPECT_EQ(settings[kLastNames], "   ");
  // Splitting the joined result on '\x01' shows that JoinResult keeps every field, including empty
  // ones.
  const std::vector<std::string> fields =
      SplitText(JoinResult(MemberResultFields(dialog.Text("txtGuiGe"), settings, false, false)), '\x01');
  ASSERT_EQ(fields.size(), kResultFieldCount);
  EXPECT_EQ(fields[0], "H400~300x200x6x10/12");
  EXPECT_EQ(fields[kTaperedDepth], "1");
  EXPECT_EQ(fields[kMemberType], "1");
  EXPECT_EQ(fields[57], "0");
  EXPECT_EQ(fields[58], "1");
}

// The name from the dialog is trimmed to "GL", but the spec text passed in stays untouched in
// field 0. Unchecking chkJieMian gives a tapered depth of "0".
TEST(SettingsRecord, ResultKeepsItsFieldsWithATwoLetterNameAndAnUntrimmedSpec) {
  FakeDialog dialog = FakeDialog::Beam();
  dialog.Set("txtGouJianName", " GL ").Check("chkJieMian", false);
  const MemberSettings settings = Settings(dialog);
  EXPECT_EQ(settings[kSpecName], "GL");
  const std::vector<std::string> fields = MemberResultFields(" GL500x250x8x12 ", settings, true, true);
  ASSERT_EQ(fields.size(), kResultFieldCount);
  EXPECT_EQ(fields[0], " GL500x250x8x12 ");
  EXPECT_EQ(fields[kTaperedDepth], "0");
  EXPECT_EQ(fields[kMemberType], "0");
  EXPECT_EQ(fields[57], "1");
}

// Field 57 becomes "1" only when both flags are true.
TEST(SettingsRecord, DimensionedSlopeNeedsTheBoxEnabledAndChecked) {
  const MemberSettings settings = Settings(FakeDialog::Beam());
  EXPECT_EQ(MemberResultFields("H", settings, true, false)[57], "0");
  EXPECT_EQ(MemberResultFields("H", settings, false, true)[57], "0");
}

// cboDuanBan is set to "2", but its factor stays empty because chkDuanBan is unchecked. The flange
// factor keeps "3" because chkYiBan is checked.
TEST(SettingsRecord, EnlargementFactorsOnlyWhileTheirBoxIsChecked) {
  FakeDialog dialog = FakeDialog::Column();
  dialog.Set("cboDuanBan", "2").Set("cboYiBan", "3").Check("chkYiBan", true);
  const MemberSettings settings = Settings(dialog);
  EXPECT_EQ(settings[kThickEndPlates], "0");
  EXPECT_EQ(settings[kEndPlateFactor], "");
  EXPECT_EQ(settings[kFlangeFactor], "3");
}

// SplitLastNames needs at least four space-separated parts. "G3 Z2 L1 P4 X" keeps the first four
// and drops "X". "G3 L1 " has only three parts and "" has one, so both are rejected.
TEST(SettingsRecord, RememberedNames) {
  const LastNames names{"G3", "", "L1", ""};
  EXPECT_EQ(JoinLastNames(names), "G3  L1 ");
  EXPECT_EQ(SplitLastNames("G3  L1 "), names);
  EXPECT_EQ(SplitLastNames("   "), LastNames{});
  EXPECT_EQ(SplitLastNames("G3 Z2 L1 P4 X"), (LastNames{"G3", "Z2", "L1", "P4"}));
  EXPECT_FALSE(SplitLastNames("G3 L1 ").has_value());
  EXPECT_FALSE(SplitLastNames("").has_value());
}

// Appending a separator makes 58 fields, and cutting at the last separator leaves 56; both fail.
TEST(SettingsRecord, OnlyA57FieldLineIsARecord) {
  MemberSettings settings = Settings(FakeDialog::Column());
  const std::string line = JoinSettings(settings);
  EXPECT_EQ(SplitSettings(line), settings);
  EXPECT_FALSE(SplitSettings(line + '\x01').has_value());
  EXPECT_FALSE(SplitSettings(line.substr(0, line.rfind('\x01'))).has_value());
  EXPECT_FALSE(SplitSettings("").has_value());

  settings[kMemberName] =
      "A\x01"
      "B\r\n";  // neither the separator nor a line break splits a field
  // The separator and the line break are dropped from the field, not escaped, so "A\x01B\r\n"
  // reads back as "AB".
  const std::optional<MemberSettings> read = SplitSettings(JoinSettings(settings));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ((*read)[kMemberName], "AB");
}

// The record with quotes and Chinese text must survive WriteQuotedLines and ReadQuotedLines
// unchanged. The spec set reloads newest first, and the "\r\n" of its second spec has been
// removed.
TEST(SettingsRecord, DataFileRoundTripWithQuotesAndChineseText) {
  bexel::testing::TempRoot root;
  FakeDialog dialog = FakeDialog::Column();
  dialog.Set("cboAngle", "270°");
  const MemberSettings settings = Settings(dialog, {"\"G\"1", "", "钢梁1", ""}, {"Z\"1\"", "2", "80", "0"});
  SpecSet specs;
  specs.Add("H300x200x6x8");
  specs.Add("H\"400\"x200x6x8\r\n");

  const std::filesystem::path file = root.path() / "Bexel.dat";
  WriteQuotedLines(file, {JoinSettings(settings), specs.Line()});
  const std::vector<std::string> lines = ReadQuotedLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(SplitSettings(lines[0]), settings);
  SpecSet read;
  read.Load(lines[1]);
  EXPECT_EQ(read.entries(), (std::vector<std::string>{"H\"400\"x200x6x8", "H300x200x6x8"}));
}

// Applies a restore plan to a dialog the way the dialog does.
LastNames Apply(const std::vector<RestoreStep>& plan, FakeDialog& dialog) {
  LastNames names;
  for (const RestoreStep& step : plan) {
    switch (step.action) {
      case RestoreAction::SelectType: dialog.SetType(step.number); break;
      case RestoreAction::SetText: dialog.Set(step.control, step.text); break;
      case RestoreAction::SetCheck: dialog.Check(step.control, step.number == 1); break;
      case RestoreAction::SetListIndex: dialog[step.control].listIndex = step.number; break;
      case RestoreAction::Disable: dialog.Enable(step.control, false); break;
      case RestoreAction::SetLastName: names[static_cast<std::size_t>(step.number)] = step.text; break;
    }
  }
  return names;
}

// A member with a different value in every field.
FakeDialog Distinct(FakeDialog dialog) {
  dialog.Set("txtGouJianName", "GL").Set("txtJieMian1", "450").Set("txtJieMian2", "350");
  dialog.Check("chkWidth", true).Set("txtWidth1", "220").Set("txtWidth2", "210").Set("txtFuBanHou", "7");
  dialog.Check("chkYiHou", true).Set("txtYiHou1", "10").Set("txtYiHou2", "12");
  dialog.Check("chkZiGaoJM", false).Set("txtZiGaoJM", "400").Set("cboAngle", "-15");
  dialog.Check("chkDingChang", false).Set("txtDingChang", "6000");
  dialog.Check("chkDuanBan", true).Set("cboDuanBan", "4").Check("chkYiBan", true).Set("cboYiBan", "5");
  dialog.Set("txtShen1", "110").Set("txtKuanDu1", "230").Set("cboHouDu1", "16").Set("cboPoDu1", "12.5");
  dialog.Set("txtShen2", "120").Set("txtKuanDu2", "240").Set("cboHouDu2", "24").Set("cboPoDu2", "-10");
  dialog["cboMode1"].listIndex = 1;
  dialog["cboMode2"].listIndex = 2;
  dialog.Check("chkZuoJie", true).Set("txtZuoGao", "700").Set("txtZuoHou", "22").Set("txtZuoShen", "90");
  dialog.Check("chkXiaGuaZuo", false).Set("txtZuoXia", "80");
  dialog.Set("txtYouGao", "650")
      .Set("txtYouHou", "18")
      .Set("txtYouShen", "95")
      .Check("chkXiaGuaYou", false)
      .Set("txtYouXia", "70");
  dialog.Check("chkXTu", true).Check("chkGouJian", false).Check("chkFenJian", false).Check("chkBlock", false);
  dialog.Check("chkID", true);
  return dialog;
}

// The first confirmed value matches the first remembered name, "G7". The restore tests pass that
// name again directly instead of reading it from a control.
const ConfirmedValues kConfirmed{"G7", "3", "120", "101"};
const LastNames kNames{"G7", "Z2", "", "P1"};

// The reopened dialog starts as type 0, so the plan's SelectType step has to switch it back to a
// column before the other steps apply.
TEST(RestoreRules, ColumnComesBackAsItWasStored) {
  const MemberSettings stored = Settings(Distinct(FakeDialog::Column()), kNames, kConfirmed);
  const auto plan = RestorePlan(stored);
  ASSERT_TRUE(plan.has_value());
  FakeDialog reopened = FakeDialog::Column().SetType(0);
  const LastNames names = Apply(*plan, reopened);
  ConfirmedValues confirmed{"G7", reopened.Text("txtGJNum"), reopened.Text("txtXTZiGao"), reopened.Text("txtID")};
  EXPECT_EQ(Settings(reopened, names, confirmed), stored);
}

// For a beam, the end-1 and end-2 values of four field pairs come back exchanged. For example,
// cboHouDu1 was 16 and cboHouDu2 was 24, and after the restore they read 24 and 16.
TEST(RestoreRules, BeamComesBackWithItsEndsExchanged) {
  const MemberSettings stored = Settings(Distinct(FakeDialog::Beam()), kNames, kConfirmed);
  FakeDialog reopened = FakeDialog::Column();
  const LastNames names = Apply(*RestorePlan(stored), reopened);
  ConfirmedValues confirmed{"G7", reopened.Text("txtGJNum"), reopened.Text("txtXTZiGao"), reopened.Text("txtID")};
  MemberSettings expected = stored;
  const std::pair<SettingsField, SettingsField> exchanged[] = {{kHeight1, kHeight2},
                                                               {kPlateThickness1, kPlateThickness2},
                                                               {kExtension1, kExtension2},
                                                               {kPlateSlope1, kPlateSlope2}};
  for (auto [a, b] : exchanged) std::swap(expected[a], expected[b]);
  EXPECT_EQ(Settings(reopened, names, confirmed), expected);
  EXPECT_EQ(reopened.Text("cboHouDu1"), "24");
  EXPECT_EQ(reopened.Text("cboHouDu2"), "16");
}

// The heights swap only in the first case: tapered "1" with both heights given puts "300" into
// txtJieMian1. If it isn't tapered or either height is missing, txtJieMian1 keeps height 1.
TEST(RestoreRules, HeightsOfABeamExchangedOnlyWhenTaperedWithBothGiven) {
  struct Case {
    const char* tapered;
    const char* height1;
    const char* height2;
    const char* restored1;
  };
  const Case cases[] = {
      {"1", "400", "300", "300"}, {"0", "400", "300", "400"}, {"1", "400", "", "400"}, {"1", "", "300", ""}};
  for (const Case& c : cases) {
    MemberSettings stored = Settings(FakeDialog::Beam());
    stored[kTaperedDepth] = c.tapered;
    stored[kHeight1] = c.height1;
    stored[kHeight2] = c.height2;
    FakeDialog reopened = FakeDialog::Column();
    Apply(*RestorePlan(stored), reopened);
    EXPECT_EQ(reopened.Text("txtJieMian1"), c.restored1) << c.tapered << " " << c.height1 << " " << c.height2;
  }
}

// End-plate factor "6" and flange factor "2.0" both end up at list index 0. Stiffener "4" produces
// no cboMode1 step at all, while "3" selects cboMode2 index 3. The two-part names "G1 Z1" produce
// no SetLastName step.
TEST(RestoreRules, StoredValuesOutsideTheirListsAreLeftOut) {
  MemberSettings stored = Settings(FakeDialog::Column());
  stored[kThickEndPlates] = "1";
  stored[kEndPlateFactor] = "6";
  stored[kFlangeFactor] = "2.0";
  stored[kStiffener1] = "4";
  stored[kStiffener2] = "3";
  stored[kLastNames] = "G1 Z1";
  const std::vector<RestoreStep> plan = *RestorePlan(stored);
  // RestoreStep is compared field by field: action, control, text and number.
  auto has = [&plan](const RestoreStep& step) { return std::find(plan.begin(), plan.end(), step) != plan.end(); };
  EXPECT_TRUE(has({RestoreAction::SetCheck, "chkDuanBan", "", 1}));
  EXPECT_TRUE(has({RestoreAction::SetListIndex, "cboDuanBan", "", 0}));
  EXPECT_TRUE(has({RestoreAction::SetListIndex, "cboYiBan", "", 0}));
  EXPECT_TRUE(has({RestoreAction::SetListIndex, "cboMode2", "", 3}));
  for (const RestoreStep& step : plan) {
    EXPECT_NE(step.control, "cboMode1");
    EXPECT_NE(step.action, RestoreAction::SetLastName);
  }
  EXPECT_EQ(plan.front(), (RestoreStep{RestoreAction::SelectType, "", "", 1}));
}

// Each of these type texts, whether out of range, empty, fractional or not a number, makes
// RestorePlan return no plan.
TEST(RestoreRules, RecordWithoutAValidTypeIsRejected) {
  MemberSettings stored = Settings(FakeDialog::Column());
  for (const char* type : {"4", "-1", "", "1.5", "x"}) {
    stored[kMemberType] = type;
    EXPECT_FALSE(RestorePlan(stored).has_value()) << type;
  }
}

}  // namespace
}  // namespace bexel::member
