/*
 * Checks the standard-slope predicates and the angle-text rebuilding against whole input texts,
 * the sizes of the angle lists, and that the input table's defaults agree with their combo lists.
 */
#include "member/standard_slopes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "member/input_table.h"

namespace bexel::member {
namespace {

// One input text with the answer expected from each predicate; the type-switch check accepts more
// texts, such as "12.5", than the plain one.
struct StandardCase {
  const char* text;
  bool standard;
  bool onTypeSwitch;
};

TEST(StandardSlopes, WholeTextsOfTheLists) {
  // clang-format off
  const StandardCase cases[] = {
      {"10", true, true},     {" -50 ", true, true}, {"12.5", false, true}, {"-12.5", false, true},
      {"0", false, false},    {"5", false, false},   {"1", false, false},   {"50,30", false, false},
      {"90度", false, false}, {"", false, false},    {"10.0", false, false},
  };
  // clang-format on
  for (const StandardCase& c : cases) {
    // Spaces around the number are accepted but "10.0" is not, so the check is on the text, not on
    // its numeric value.
    EXPECT_EQ(IsStandardSlope(c.text), c.standard) << c.text;
    EXPECT_EQ(IsStandardSlopeOnTypeSwitch(c.text), c.onTypeSwitch) << c.text;
  }
}

// Texts such as 15, -50 and 0 come back unchanged; 50.1, -51, a unit suffix or an empty text fall
// back to "10".
TEST(StandardSlopes, RebuiltAngleText) {
  const std::pair<const char*, const char*> cases[] = {
      {"15", "15"},  {"-50", "-50"}, {"0", "0"},     {"50.1", "10"},
      {"-51", "10"}, {"90度", "10"}, {"270°", "10"}, {"", "10"},
  };
  for (const auto& [text, rebuilt] : cases) EXPECT_EQ(RebuiltAngleText(text), rebuilt) << text;
  EXPECT_EQ(BeamAngleList().size(), 17u);
  EXPECT_EQ(ColumnBeamAngleList().front(), "50");
  EXPECT_EQ(ColumnBeamAngleList().size(), 15u);
}

TEST(InputTable, EveryComboWithAFixedListStartsOnAnItem) {
  for (const InputDefault& row : InputTable()) {
    const auto& items = ComboItems(row.control);
    if (items.empty()) continue;
    // A combo without a fixed item list is skipped; every other row must start on one of its own
    // items.
    EXPECT_NE(std::find(items.begin(), items.end(), row.initial), items.end()) << row.control;
  }
  // ASSERT, not EXPECT, because the next line dereferences the result.
  ASSERT_NE(FindInput("txtNeiShou1"), nullptr);
  EXPECT_EQ(FindInput("txtNeiShou1")->maxLength, 6);
  EXPECT_EQ(FindInput("cboAngle")->listIndex, 0);
  EXPECT_EQ(FindInput("nothing"), nullptr);
}

}  // namespace
}  // namespace bexel::member
