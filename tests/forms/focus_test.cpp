/*
 * Checks focus on TestForm. Showing the form focuses txt first. SetFocus moves the focus with
 * LostFocus on the old control before GotFocus on the new one. A control that cannot take focus
 * raises InvalidCall and leaves focus unchanged. Disabling a frame takes focus away from a focused
 * control inside it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/error.h"
#include "test_form.h"

namespace bexel::forms {
namespace {

using testing::TestForm;
using Events = std::vector<std::string>;

// Returns the number of the RuntimeError that action raises. If nothing is raised, it records a
// test failure and returns Overflow, which no case here expects.
ErrorNumber ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.number();
  }
  ADD_FAILURE() << "no error raised";
  return ErrorNumber::Overflow;
}

TEST(FocusTest, ShowingFocusesTheFirstControlAndFocusMovesWithLostThenGot) {
  ScriptedUi ui;
  TestForm form(ui);
  form.Show();
  EXPECT_EQ(form.ActiveControl(), &form.txt);
  form.events.clear();
  form.cbo.SetFocus();
  EXPECT_EQ(form.ActiveControl(), &form.cbo);
  EXPECT_EQ(form.events, (Events{"txtA.LostFocus", "cboA.GotFocus"}));
}

TEST(FocusTest, AControlThatCannotTakeTheFocusRaisesInvalidCall) {
  struct Case {
    const char* name;
    std::function<Control&(TestForm&)> prepare;
  };
  // clang-format off
  const Case cases[] = {
      {"disabled", [](TestForm& f) -> Control& { f.cbo.SetEnabled(false); return f.cbo; }},
      {"invisible", [](TestForm& f) -> Control& { f.cbo.SetVisible(false); return f.cbo; }},
      {"in a hidden frame", [](TestForm& f) -> Control& { f.fra.SetVisible(false); return f.txtInFrame; }},
      {"on a hidden form", [](TestForm& f) -> Control& { f.Hide(); return f.cbo; }},
      {"a label", [](TestForm& f) -> Control& { return f.lbl; }},
  };
  // clang-format on
  for (const Case& c : cases) {
    ScriptedUi ui;
    TestForm form(ui);
    form.Show();
    // Each case prepares its own freshly shown form, so one case's disabling or hiding cannot
    // affect the next.
    Control& target = c.prepare(form);
    EXPECT_EQ(ErrorOf([&] { target.SetFocus(); }), ErrorNumber::InvalidCall) << c.name;
    EXPECT_EQ(form.ActiveControl(), &form.txt) << c.name;
  }
}

TEST(FocusTest, DisablingTheFocusedControlTakesTheFocusAway) {
  ScriptedUi ui;
  TestForm form(ui);
  form.Show();
  form.txtInFrame.SetFocus();
  form.events.clear();
  // Disabling the frame leaves no control active and raises only LostFocus; no other control gets
  // GotFocus.
  form.fra.SetEnabled(false);
  EXPECT_EQ(form.ActiveControl(), nullptr);
  EXPECT_EQ(form.events, Events{"txtB.LostFocus"});
}

}  // namespace
}  // namespace bexel::forms
