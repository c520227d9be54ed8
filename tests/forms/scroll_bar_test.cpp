/*
 * Checks the scroll bar and timer models: changes by code and by a scripted user, clamping to the
 * range, and the order of events. The fixture gives the bar a range of 20 to 80, value 40 and page
 * step 25, shows the form and clears the event log so each test sees only its own events.
 */
#include <gtest/gtest.h>

#include "common/error.h"
#include "test_form.h"

namespace bexel::forms {
namespace {

using testing::TestForm;
using Events = std::vector<std::string>;

class ScrollBarTest : public ::testing::Test {
 protected:
  ScrollBarTest() {
    form.hsr.SetMin(20);
    form.hsr.SetMax(80);
    form.hsr.SetValue(40);
    form.hsr.SetLargeChange(25);
    form.Show();
    form.events.clear();
  }

  ScriptedUi ui;
  TestForm form{ui};
  User user{form};
};

TEST_F(ScrollBarTest, ValueByCodeFiresChangeOnlyWhenItDiffersAndStaysInRange) {
  form.hsr.SetValue(40);
  form.hsr.SetValue(20);
  // The first call repeats the value and fires nothing.
  EXPECT_EQ(form.events, Events{"HSrScale.Change"});
  EXPECT_THROW(form.hsr.SetValue(81), RuntimeError);
  EXPECT_THROW(form.hsr.SetValue(19), RuntimeError);
  // A refused value leaves the old one in place.
  EXPECT_EQ(form.hsr.Value(), 20);
  form.hsr.SetMin(30);  // the value follows the range
  EXPECT_EQ(form.hsr.Value(), 30);
  // Raising Min fires Change as it moves the value.
  EXPECT_EQ(form.Count("HSrScale.Change"), 2);
}

TEST_F(ScrollBarTest, TheUserScrollsWithScrollThenChangeAndStepsWithinTheRange) {
  user.Scroll(form.hsr, 90);
  EXPECT_EQ(form.hsr.Value(), 80);
  // 90 is clamped to Max 80; the focus moves from the text box first, then Scroll fires before
  // Change.
  EXPECT_EQ(form.events, (Events{"txtA.LostFocus", "HSrScale.GotFocus", "HSrScale.Scroll", "HSrScale.Change"}));
  form.events.clear();
  user.ScrollArrow(form.hsr, +1);  // already at Max
  EXPECT_TRUE(form.events.empty());
  user.ScrollPage(form.hsr, -1);
  user.ScrollArrow(form.hsr, -1);
  // A page step from 80 gives 55, and an arrow step then gives 54.
  EXPECT_EQ(form.hsr.Value(), 54);
  EXPECT_EQ(form.events, (Events{"HSrScale.Change", "HSrScale.Change"}));
  form.hsr.SetEnabled(false);
  // A disabled bar cannot be scrolled.
  EXPECT_FALSE(user.Scroll(form.hsr, 60));
  EXPECT_EQ(form.hsr.Value(), 54);
}

TEST(TimerTest, TheTimerEventFiresOnlyWhileEnabledWithAnInterval) {
  ScriptedUi ui;
  TestForm form(ui);
  int ticks = 0;
  form.tmr.OnTimer = [&] {
    ++ticks;
    form.tmr.SetEnabled(false);
  };
  form.Load();
  EXPECT_FALSE(form.tmr.Tick());  // interval 0
  form.tmr.SetInterval(500);
  EXPECT_TRUE(form.tmr.Tick());
  // The handler disabled the timer on its first tick.
  EXPECT_FALSE(form.tmr.Tick());
  EXPECT_EQ(ticks, 1);
  EXPECT_THROW(form.tmr.SetInterval(-1), RuntimeError);
}

}  // namespace
}  // namespace bexel::forms
