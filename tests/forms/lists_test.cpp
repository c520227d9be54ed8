/*
 * Checks the combo box cbo and the list box lst of TestForm. The fixture gives cbo four items and
 * lst three, shows the form and clears the events. Code changes fire Click for SetListIndex and
 * Change for SetText, only when the value changes. A user's pick always clicks. Typing fires
 * Change per key and selects a matching item without Click. Also covered: the list-only combo
 * style, the selection following its item as items are added and removed, and the Changed signal.
 */
#include <gtest/gtest.h>

#include "common/error.h"
#include "test_form.h"

namespace bexel::forms {
namespace {

using testing::TestForm;
using Events = std::vector<std::string>;

class ListsTest : public ::testing::Test {
 protected:
  ListsTest() {
    for (const char* item : {"0", "8", "10", "12"}) form.cbo.AddItem(item);
    for (const char* item : {"H300x200x6x8", "H400x200x6x10", "H500x250x8x12"}) form.lst.AddItem(item);
    form.Show();
    form.events.clear();
  }

  ScriptedUi ui;
  TestForm form{ui};
  User user{form};
};

TEST_F(ListsTest, ComboByCodeListIndexFiresClickAndTextFiresChange) {
  struct Step {
    std::function<void(ComboBox&)> action;
    const char* text;
    int listIndex;
    Events events;
  };
  // clang-format off
  const Step steps[] = {
      {[](ComboBox& c) { c.SetListIndex(2); }, "10", 2, {"cboA.Click"}},
      {[](ComboBox& c) { c.SetListIndex(2); }, "10", 2, {}},
      {[](ComboBox& c) { c.SetText("8"); }, "8", 1, {"cboA.Change"}},
      {[](ComboBox& c) { c.SetText("8"); }, "8", 1, {}},
      {[](ComboBox& c) { c.SetText("9"); }, "9", -1, {"cboA.Change"}},
      {[](ComboBox& c) { c.SetListIndex(3); }, "12", 3, {"cboA.Click"}},
      {[](ComboBox& c) { c.SetListIndex(-1); }, "", -1, {}},
  };
  // clang-format on
  for (const Step& step : steps) {
    // Each step is checked against only its own events. The third step's text "8" matches item 1,
    // so the index follows without a Click. "9" matches no item, so the index becomes -1.
    // SetListIndex(-1) empties the text without any event.
    form.events.clear();
    step.action(form.cbo);
    EXPECT_EQ(form.cbo.Text(), step.text);
    EXPECT_EQ(form.cbo.ListIndex(), step.listIndex) << step.text;
    EXPECT_EQ(form.events, step.events) << step.text;
  }
  // Valid indexes run from -1 to ListCount - 1, so 4 and -2 both raise RuntimeError.
  EXPECT_THROW(form.cbo.SetListIndex(4), RuntimeError);
  EXPECT_THROW(form.cbo.SetListIndex(-2), RuntimeError);
}

TEST_F(ListsTest, ComboUserPickFiresClickNotChangeAndTypingFiresChange) {
  form.cbo.SetText("5");
  form.events.clear();
  // A pick first moves focus from txt to cbo, then sets the item's text fully selected (length 2
  // for "12"), then clicks.
  EXPECT_TRUE(user.Pick(form.cbo, "12"));
  EXPECT_EQ(form.cbo.Text(), "12");
  EXPECT_EQ(form.cbo.ListIndex(), 3);
  EXPECT_EQ(form.cbo.SelLength(), 2);
  EXPECT_EQ(form.events, (Events{"txtA.LostFocus", "cboA.GotFocus", "cboA.Click"}));

  form.events.clear();
  user.Pick(form.cbo, 3);  // the same item again: a user's pick always clicks
  EXPECT_EQ(form.events, Events{"cboA.Click"});

  form.events.clear();
  form.cbo.SetMaxLength(2);
  form.cbo.SetSelStart(2);
  // The caret is at the end of "12". Two backspaces empty the text and '8' gives "8". The first
  // '0' gives "80", and the second '0' does not fit. That makes four Changes.
  user.Type(form.cbo, "\b\b8");
  user.Type(form.cbo, "00");  // the third character does not fit
  EXPECT_EQ(form.cbo.Text(), "80");
  EXPECT_EQ(form.cbo.ListIndex(), -1);
  EXPECT_EQ(form.Count("cboA.Change"), 4);
  user.Type(form.cbo, "\b");
  // Typed text that equals an item selects it quietly: "8" is item 1.
  EXPECT_EQ(form.cbo.ListIndex(), 1);  // "8" is an item: typed text selects it, without Click
  EXPECT_EQ(form.Count("cboA.Click"), 0);

  // SetText ignores MaxLength.
  form.cbo.SetText("12345");  // the limit is for typing only
  EXPECT_EQ(form.cbo.Text(), "12345");
}

TEST_F(ListsTest, ListOnlyComboTakesNoTypingAndOnlyItsOwnItems) {
  // A list-only combo accepts code text only if it is one of its items. Here that selects item 2
  // and clicks, while "11" raises RuntimeError. Typing and pasting leave the text unchanged.
  form.cbo.SetStyle(ComboStyle::DropDownList);
  form.cbo.SetText("10");
  EXPECT_EQ(form.cbo.ListIndex(), 2);
  EXPECT_EQ(form.events, Events{"cboA.Click"});
  EXPECT_THROW(form.cbo.SetText("11"), RuntimeError);
  user.Type(form.cbo, "7");
  EXPECT_FALSE(user.Paste(form.cbo, "7"));
  EXPECT_EQ(form.cbo.Text(), "10");
}

TEST_F(ListsTest, TheSelectionStaysOnItsItemWhileItemsComeAndGo) {
  // Inserting at 0 shifts the selected item from index 1 to 2, and removing item 0 brings it back
  // to 1. Removing the selected item itself clears the index and the text.
  form.lst.SetListIndex(1);
  form.lst.AddItem("H200x100x4x6", 0);
  EXPECT_EQ(form.lst.ListIndex(), 2);
  EXPECT_EQ(form.lst.Text(), "H400x200x6x10");
  form.lst.RemoveItem(0);
  EXPECT_EQ(form.lst.ListIndex(), 1);
  form.lst.RemoveItem(1);
  EXPECT_EQ(form.lst.ListIndex(), -1);
  EXPECT_EQ(form.lst.Text(), "");
  EXPECT_EQ(form.lst.ListCount(), 2);
  // Valid indexes: List needs one below ListCount, and 3 is refused for AddItem on two items.
  EXPECT_THROW(form.lst.List(2), RuntimeError);
  EXPECT_THROW(form.lst.AddItem("x", 3), RuntimeError);
  EXPECT_THROW(form.lst.RemoveItem(-1), RuntimeError);

  form.cbo.SetListIndex(3);
  // Clear empties the items and resets the index and the text.
  form.cbo.Clear();
  EXPECT_EQ(form.cbo.ListCount(), 0);
  EXPECT_EQ(form.cbo.ListIndex(), -1);
  EXPECT_EQ(form.cbo.Text(), "");
}

TEST_F(ListsTest, ListBoxClickFiresOnACodeChangeAndOnEveryPick) {
  // The repeated SetListIndex(0) changes nothing, so there is one Click. Both user picks then
  // click, even the pick of the already selected item 0.
  form.lst.SetListIndex(0);
  form.lst.SetListIndex(0);
  EXPECT_EQ(form.Count("lstA.Click"), 1);
  user.Pick(form.lst, 0);
  user.Pick(form.lst, "H500x250x8x12");
  EXPECT_EQ(form.Count("lstA.Click"), 3);
  EXPECT_EQ(form.lst.ListIndex(), 2);
  // Picking an absent item, by text or by index, raises UiScriptError.
  EXPECT_THROW(user.Pick(form.lst, "H999"), UiScriptError);
  EXPECT_THROW(user.Pick(form.lst, 5), UiScriptError);
}

TEST_F(ListsTest, ObserversSeeEveryChangeAUserCauses) {
  std::vector<Property> seen;
  // A single user pick reports the ListIndex, Text and Selection changes to observers.
  form.cbo.Changed.Connect([&](const Control&, Property property) { seen.push_back(property); });
  user.Pick(form.cbo, 1);
  EXPECT_NE(std::find(seen.begin(), seen.end(), Property::ListIndex), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), Property::Text), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), Property::Selection), seen.end());
}

}  // namespace
}  // namespace bexel::forms
