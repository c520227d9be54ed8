/*
 * Checks how check boxes, option buttons, command buttons and labels on a TestForm raise events,
 * whether changed by code or clicked through User. The fixture shows the form and clears its event
 * log, which records strings such as "cmdOk.Click" that form.Count tallies. A user click returns
 * false and does nothing when the control is out of reach, while code can still press it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/error.h"
#include "test_form.h"

namespace bexel::forms {
namespace {

using testing::TestForm;
using Events = std::vector<std::string>;

class ButtonsTest : public ::testing::Test {
 protected:
  ButtonsTest() {
    form.Show();
    form.events.clear();
  }

  // Members are initialised in declaration order, and form needs ui and user needs form, so this
  // order must stay.
  ScriptedUi ui;
  TestForm form{ui};
  User user{form};
};

TEST_F(ButtonsTest, CheckBoxClickFiresForEveryNewValueByCodeOrByTheUser) {
  struct Case {
    int start;
    bool userClick;
    int set;
    int expected;
    int clicks;
  };
  // clang-format off
  const Case cases[] = {
      {0, false, 1, 1, 1}, {1, false, 1, 1, 0}, {1, false, 0, 0, 1}, {0, false, 2, 2, 1},
      {0, true, 0, 1, 1},  {1, true, 0, 0, 1},  {2, true, 0, 1, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The start value is set first and its events are cleared, so only the second change is
    // counted.
    form.chk.SetValue(c.start);
    form.events.clear();
    if (c.userClick) {
      EXPECT_TRUE(user.Click(form.chk));
    } else {
      form.chk.SetValue(c.set);
    }
    EXPECT_EQ(form.chk.Value(), c.expected) << c.start << (c.userClick ? " clicked" : " set");
    // Code may set 2, and a user click turns 2 into 1 and 1 into 0. Setting the value the control
    // already holds fires no Click.
    EXPECT_EQ(form.Count("chkA.Click"), c.clicks) << c.start << (c.userClick ? " clicked" : " set");
  }
  // 3 is refused with RuntimeError, unlike 0, 1 and 2.
  EXPECT_THROW(form.chk.SetValue(3), RuntimeError);
}

TEST_F(ButtonsTest, SelectingAnOptionClearsTheOthersAndClicksOnlyWhenItBecomesSelected) {
  form.opt2.SetValue(true);
  // The second call finds opt2 already selected, so only one Click is logged.
  form.opt2.SetValue(true);
  EXPECT_EQ(form.events, Events{"optType(2).Click"});

  form.events.clear();
  user.Click(form.opt0);
  user.Click(form.opt0);
  EXPECT_TRUE(form.opt0.Value());
  EXPECT_FALSE(form.opt2.Value());
  EXPECT_EQ(form.Count("optType(0).Click"), 1);
  EXPECT_EQ(form.Count("optType(2).Click"), 0);

  form.events.clear();
  form.opt0.SetValue(false);  // a group may end up with none selected, silently
  EXPECT_FALSE(form.opt0.Value() || form.opt1.Value() || form.opt2.Value());
  EXPECT_TRUE(form.events.empty());
}

TEST_F(ButtonsTest, AControlOutOfReachIgnoresTheUserButNotTheCode) {
  struct Case {
    const char* name;
    std::function<void(TestForm&)> block;
    std::function<void(TestForm&)> unblock;
  };
  // clang-format off
  const Case cases[] = {
      {"disabled", [](TestForm& f) { f.cmd.SetEnabled(false); },
       [](TestForm& f) { f.cmd.SetEnabled(true); }},
      {"invisible", [](TestForm& f) { f.cmd.SetVisible(false); },
       [](TestForm& f) { f.cmd.SetVisible(true); }},
      {"in a disabled frame",
       [](TestForm& f) {
         // Only the frame is re-enabled afterward, so cmd stays inside it for the later cases.
         f.cmd.SetContainer(&f.fra);
         f.fra.SetEnabled(false);
       },
       [](TestForm& f) { f.fra.SetEnabled(true); }},
      {"on a hidden form", [](TestForm& f) { f.Hide(); }, [](TestForm& f) { f.Show(); }},
  };
  // clang-format on
  for (const Case& c : cases) {
    c.block(form);
    form.events.clear();
    EXPECT_FALSE(user.Click(form.cmd)) << c.name;
    EXPECT_EQ(form.Count("cmdOk.Click"), 0) << c.name;
    // Press takes the code path and fires Click even while the user cannot reach the button.
    form.cmd.Press();
    EXPECT_EQ(form.Count("cmdOk.Click"), 1) << c.name;
    c.unblock(form);
    EXPECT_TRUE(user.Click(form.cmd)) << c.name;
    EXPECT_EQ(form.Count("cmdOk.Click"), 2) << c.name;
  }
}

TEST_F(ButtonsTest, AUserClickSendsMouseDownAndUpWithTheLeftButtonBeforeClick) {
  std::vector<int> buttons;
  form.lbl.OnMouseDown = [&](const MouseEvent& e) { buttons.push_back(e.button); };
  form.lbl.OnMouseUp = [&](const MouseEvent& e) { buttons.push_back(e.button); };
  user.Click(form.lbl);
  user.MouseUp(form.lbl, MouseEvent{kRightButton, 0, 1, 1});
  // MouseUp carries its own button, so the third entry is the right button.
  EXPECT_EQ(buttons, (std::vector<int>{kLeftButton, kLeftButton, kRightButton}));
  EXPECT_EQ(form.events, Events{"Label1(11).Click"});  // a label never takes the focus
}

}  // namespace
}  // namespace bexel::forms
