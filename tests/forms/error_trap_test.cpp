/*
 * Trap runs a body and returns its result when it succeeds. When the body fails, Trap shows the
 * failure's description in an information message box with an OK button, titled with the given
 * caption, and returns the given fallback. A UiScriptError raised by ScriptedUi is not shown; it
 * leaves Trap. ShowInputError shows its message first, then focuses the named control and selects
 * its text, or part of it.
 */
#include "forms/error_trap.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/error.h"
#include "forms/messages.h"
#include "test_form.h"

namespace bexel::forms {
namespace {

using testing::TestForm;

TEST(ErrorTrapTest, AFailureIsShownWithItsDescriptionAndTheNeutralResultReturned) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    const char* description;
  };
  // clang-format off
  const Case cases[] = {
      {"runtime error", [] { Raise(ErrorNumber::Overflow); }, "溢出"},
      {"host error", [] { throw RuntimeError(ErrorNumber::Automation, "图层不存在"); }, "图层不存在"},
      {"standard exception", [] { throw std::out_of_range("index 7"); }, "index 7"},
      {"anything else", [] { throw 42; }, "未知错误"},
  };
  // clang-format on
  for (const Case& c : cases) {
    ScriptedUi ui;
    // Each failure kind yields its own description: a raised error number's text, a RuntimeError's
    // own message, a std::exception's what() text, and "未知错误" for a thrown non-exception.
    const std::string result = Trap(
        ui, "Trabex",
        [&] {
          c.fail();
          return std::string("x");
        },
        "");
    EXPECT_EQ(result, "") << c.name;
    ASSERT_EQ(ui.Messages().size(), 1u) << c.name;
    EXPECT_EQ(ui.Messages()[0].text, c.description) << c.name;
    EXPECT_EQ(ui.Messages()[0].title, "Trabex") << c.name;
    EXPECT_EQ(ui.Messages()[0].icon, MessageIcon::Information) << c.name;
    EXPECT_EQ(ui.Messages()[0].buttons, MessageButtons::Ok) << c.name;
  }
}

TEST(ErrorTrapTest, ABodyThatSucceedsShowsNothingAndScriptFaultsPassThrough) {
  ScriptedUi ui;
  EXPECT_EQ(Trap(
                ui, "t", [] { return 7L; }, 0L),
            7L);
  // The fallback may also come before the body.
  EXPECT_EQ(Trap(ui, "t", 0L, [] { return 7L; }), 7L);
  EXPECT_EQ(Trap(ui, "t", 0L, []() -> long { throw std::runtime_error("x"); }), 0L);
  // The form for a body with no result returns true on success and false after showing the
  // failure.
  EXPECT_TRUE(Trap(ui, "t", [] {}));
  EXPECT_FALSE(Trap(ui, "t", [] { Raise(ErrorNumber::DivisionByZero); }));
  // The ui.Question call raises UiScriptError, which Trap passes on without a message. So only "x"
  // and "除数为零" are shown.
  EXPECT_THROW(Trap(ui, "t", [&] { ui.Question("?", "t"); }), UiScriptError);
  EXPECT_EQ(ui.MessageTexts(), (std::vector<std::string>{"x", "除数为零"}));
}

TEST(InputErrorTest, TheMessageComesFirstThenTheFocusWithTheTextSelected) {
  ScriptedUi ui;
  TestForm form(ui);
  form.Show();
  form.cbo.SetText("52");
  std::vector<std::string> order;
  // Records how many messages exist when focus arrives. "focus, 1" proves the message box came
  // before the focus.
  form.cbo.OnGotFocus = [&] { order.push_back("focus, " + std::to_string(ui.Messages().size())); };
  ShowInputError(form, "请填写端板1厚度,范围:8～50之间的整数，", form.cbo);
  EXPECT_EQ(order, std::vector<std::string>{"focus, 1"});
  EXPECT_EQ(ui.Messages()[0].title, "测试");
  EXPECT_EQ(form.ActiveControl(), &form.cbo);
  EXPECT_EQ(form.cbo.SelStart(), 0);
  EXPECT_EQ(form.cbo.SelLength(), 2);

  form.txt.SetText("1A2345678");
  // The last argument limits the selection to the first 6 characters.
  ShowInputError(form, "构件名称不能以数字开头。", form.txt, 6);
  EXPECT_EQ(form.txt.SelText(), "1A2345");
}

TEST(InputErrorTest, AControlThatRefusesTheFocusIsLeftWithoutIt) {
  ScriptedUi ui;
  TestForm form(ui);
  form.Show();
  form.txtInFrame.SetText("abc");
  // Disabling the frame makes txtInFrame refuse focus. The message is still shown, and focus stays
  // on txt, which took it when the form was shown.
  form.fra.SetEnabled(false);
  ShowInputError(form, "message", form.txtInFrame);
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"message"});
  EXPECT_EQ(form.ActiveControl(), &form.txt);
}

}  // namespace
}  // namespace bexel::forms
