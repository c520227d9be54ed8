/*
 * Tests SpecSet, a list of spec texts kept newest first, without duplicates that differ only in
 * case, and never longer than kSpecSetLimit. The list can be saved as one '\x01'-joined line and
 * loaded back, and texts from a drawing can be added to it. SyncSpecList and DeleteSelected derive
 * the selection and the add and delete button states of the list.
 */
#include "member/spec_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bexel::member {
namespace {

std::string Spec(int i) { return "H" + std::to_string(300 + i) + "x200x6x8"; }

SpecSet SetOf(int count) {
  SpecSet set;
  for (int i = 0; i < count; ++i) set.Add(Spec(i));
  return set;
}

// Add trims surrounding spaces and ignores blank text. Contains ignores case, but it needs the
// whole spec, not a prefix.
TEST(SpecSet, AddNewestFirstWithoutDuplicates) {
  SpecSet set;
  EXPECT_EQ(set.Add("  "), AddOutcome::Ignored);
  EXPECT_EQ(set.Add(" H300x200x6x8 "), AddOutcome::Added);
  EXPECT_EQ(set.Add("H400x200x6x8"), AddOutcome::Added);
  EXPECT_EQ(set.Add("h300X200x6x8"), AddOutcome::AlreadyPresent);
  EXPECT_EQ(set.entries(), (std::vector<std::string>{"H400x200x6x8", "H300x200x6x8"}));
  EXPECT_TRUE(set.Contains("H400X200X6X8"));
  EXPECT_FALSE(set.Contains("H400x200x6x"));
}

// The limit is 20: the 21st spec goes to the front and Spec(0), the oldest, is dropped.
TEST(SpecSet, TwentyFirstSpecPushesOutTheOldest) {
  SpecSet set = SetOf(20);
  EXPECT_EQ(set.Add("H999x200x6x8"), AddOutcome::Added);
  ASSERT_EQ(set.size(), kSpecSetLimit);
  EXPECT_EQ(set.entries().front(), "H999x200x6x8");
  EXPECT_EQ(set.entries().back(), Spec(1));
  EXPECT_FALSE(set.Contains(Spec(0)));
}

TEST(SpecSet, LineRoundTripAndLoadLimits) {
  std::vector<std::string> stored;
  for (int i = 0; i < 25; ++i) stored.push_back(Spec(i));
  stored[3] = "h300X200x6x8";  // a duplicate of entry 0 is skipped
  stored[4] = "";              // so is an empty entry
  std::string line;
  for (const std::string& s : stored) line += s + '\x01';
  line.pop_back();

  SpecSet set;
  set.Load(line);
  // Only the first 20 of the 25 entries are read, and entries 3 and 4 are skipped. Load keeps the
  // line's order, so the loaded entries are 0, 1, 2, 5 and onward, and index 3 holds Spec(5).
  ASSERT_EQ(set.size(), 18u);  // entries 0 to 19 of the line, two of them skipped
  EXPECT_EQ(set.entries()[3], Spec(5));
  EXPECT_EQ(set.entries().back(), Spec(19));

  SpecSet copy;
  copy.Load(set.Line());
  EXPECT_EQ(copy.entries(), set.entries());
  EXPECT_EQ(SpecSet().Line(), "");
  SpecSet none;
  none.Load("");
  EXPECT_TRUE(none.empty());
}

// Add removes the '\x01' and the line break inside the text, so a reload sees a single clean
// entry.
TEST(SpecSet, SeparatorAndLineBreaksNeverEnterAnEntry) {
  SpecSet set;
  set.Add("H300x200\x01x6x8\n");
  SpecSet copy;
  copy.Load(set.Line());
  EXPECT_EQ(copy.entries(), std::vector<std::string>{"H300x200x6x8"});
}

// Only two texts are added. "H400x200x6x10-1" is normalised to a new spec, and "H500x250x8x12" is
// new. "note" is rejected, and the lower-case H400 text and Spec(3) are duplicates. Later texts go
// to the front, so H500 comes first, and Spec(0) is cut to keep 20 entries.
TEST(SpecSet, DrawingTextsInsertedFirstAndCut) {
  SpecSet set = SetOf(19);
  const std::vector<std::string> texts = {"H400x200x6x10-1", "note", "h400x200x6x10", "H500x250x8x12", Spec(3)};
  EXPECT_EQ(set.AddDrawingTexts(texts), 2u);
  ASSERT_EQ(set.size(), kSpecSetLimit);
  EXPECT_EQ(set.entries()[0], "H500x250x8x12");
  EXPECT_EQ(set.entries()[1], "H400x200x6x10");
  EXPECT_EQ(set.entries().back(), Spec(1));
}

struct SyncCase {
  int setSize;
  std::string spec;
  SpecListState expected;
};

// SetOf(3) holds Spec(2), Spec(1), Spec(0) in that order, so Spec(0) is at index 2 and
// "h302X200X6X8" matches index 0. For an empty set, delEnabled stays unset.
TEST(SpecSet, ListFollowsTheCurrentSpec) {
  // clang-format off
  const std::vector<SyncCase> cases = {
      {0, Spec(0), {-1, true, std::nullopt}},
      {3, Spec(0), {2, false, true}},
      {3, "h302X200X6X8", {0, false, true}},
      {3, "H999x200x6x8", {-1, true, false}},
  };
  // clang-format on
  for (const SyncCase& c : cases) {
    const SpecListState state = SyncSpecList(SetOf(c.setSize), c.spec);
    EXPECT_EQ(state.selected, c.expected.selected) << c.spec;
    EXPECT_EQ(state.addEnabled, c.expected.addEnabled) << c.spec;
    EXPECT_EQ(state.delEnabled, c.expected.delEnabled) << c.spec;
  }
}

// An index of -1 or one past the end gives no state. Deleting index 1 removes Spec(1) and clears
// the selection.
TEST(SpecSet, DeleteTheSelectedEntry) {
  SpecSet set = SetOf(3);
  EXPECT_FALSE(DeleteSelected(set, -1).has_value());
  EXPECT_FALSE(DeleteSelected(set, 3).has_value());
  const std::optional<SpecListState> after = DeleteSelected(set, 1);
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->selected, -1);
  EXPECT_EQ(after->delEnabled, false);
  EXPECT_TRUE(after->addEnabled);
  EXPECT_EQ(set.entries(), (std::vector<std::string>{Spec(2), Spec(0)}));
}

}  // namespace
}  // namespace bexel::member
