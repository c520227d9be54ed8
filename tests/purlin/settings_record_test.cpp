// The 42-field settings record and the dialog's result.
#include <gtest/gtest.h>

#include "common/error.h"
#include "common/text_ops.h"
#include "purlin/settings_record.h"

namespace bexel::purlin {
namespace {

// Values chosen so that each field shows its formatting: a padded text height, a negative and a
// fractional coordinate, 1/3, and blank rows and sums.
PurlinSettings Sample() {
  PurlinSettings s;
  s.type = 1;
  s.dimensions = 0;
  s.textHeight = " 100 ";
  s.start = {1234.5, -0.1};
  s.end = {1.0 / 3, 9000};
  s.height = "160";
  s.firstDistance = "200";
  s.spacing = "1500";
  s.countCaption = "布墙檩6根,余1300。";
  s.facing = {1, 0, 1, 1, 1, 1, 1, 1, 1, 0};
  s.rows = {"1200", "1500", "", "", "", "", "", "", "", ""};
  s.sums = {"1200", "2700", "", "", "", "", "", "", "", ""};
  s.mirror = 1;
  return s;
}

TEST(PurlinSettings, FortyTwoFieldsInTheirPlaces) {
  const std::string text = JoinPurlinSettings(Sample());
  // The record is laid out as 0 type, 1 dimensions, 2 text height, 3–6 start and end x and y, 7
  // height, 8 first distance, 9 spacing, 10 caption, 11–20 facings, 21–30 rows, 31–40 sums and 41
  // mirror.
  const auto fields = PurlinFields(text);
  ASSERT_TRUE(fields);
  EXPECT_EQ((*fields)[0], "1");
  EXPECT_EQ((*fields)[2], "100");  // trimmed
  EXPECT_EQ((*fields)[3], "1234.5");
  // Doubles are written with 15 significant digits.
  EXPECT_EQ((*fields)[5], "0.333333333333333");
  EXPECT_EQ((*fields)[10], "布墙檩6根,余1300。");
  // Field 12 is the second facing, which is 0 in the sample.
  EXPECT_EQ((*fields)[12], "0");
  EXPECT_EQ((*fields)[22], "1500");
  EXPECT_EQ((*fields)[23], "");
  EXPECT_EQ((*fields)[32], "2700");
  EXPECT_EQ((*fields)[41], "1");
}

TEST(PurlinSettings, OnlyExactlyFortyTwoFieldsRestore) {
  const std::string text = JoinPurlinSettings(Sample());
  // An empty text is refused, and so are 43 fields (one extra "|x") and 41 fields (the last cut
  // off at its '|').
  EXPECT_FALSE(PurlinFields(""));
  EXPECT_FALSE(PurlinFields(text + "|x"));
  EXPECT_FALSE(PurlinFields(text.substr(0, text.rfind('|'))));
}

TEST(PurlinSettings, FieldReadersRefuseTexts) {
  EXPECT_EQ(IntegerPartField("1.9"), 1);
  // Rounding halves to even: 0.5 gives 0 and 1.5 gives 2.
  EXPECT_EQ(RoundedField("0.5"), 0);
  EXPECT_EQ(RoundedField("1.5"), 2);
  EXPECT_THROW(NumberField("abc"), RuntimeError);
  EXPECT_THROW(IntegerPartField(""), RuntimeError);
}

// PurlinResult puts the action code before the joined settings; SplitPurlinResult gives them back
// and refuses an empty text.
TEST(PurlinResult, CodeBarSettingsAndThePickedPointsReplaced) {
  const std::string result = PurlinResult(kPickPointsCode, Sample());
  const auto split = SplitPurlinResult(result);
  ASSERT_TRUE(split);
  EXPECT_EQ(split->code, "1");
  EXPECT_EQ(split->settings, JoinPurlinSettings(Sample()));
  EXPECT_FALSE(SplitPurlinResult(""));

  // WithPoints rewrites fields 3–6 only: field 7, the height, stays "160".
  const auto fields = PurlinFields(WithPoints(split->settings, {10, 20}, {30.25, -40}));
  ASSERT_TRUE(fields);
  EXPECT_EQ(JoinText({(*fields)[3], (*fields)[4], (*fields)[5], (*fields)[6]}, ','), "10,20,30.25,-40");
  EXPECT_EQ((*fields)[7], "160");
}

}  // namespace
}  // namespace bexel::purlin
