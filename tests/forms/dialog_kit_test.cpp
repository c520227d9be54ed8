// The dialog kit: controls made from a table (with control arrays), the ordered-check engine
// (first failure wins, a rule may report an earlier row, placeholders filled) and the dialog
// base's availability, focus and check-failure conventions.
#include <gtest/gtest.h>

#include <string>

#include "forms/forms.h"
#include "forms/scripted_ui.h"

namespace bexel::forms {
namespace {

// clang-format off
constexpr ControlPlace kTable[] = {
    {ControlKind::Frame, "fraRows", 0, "间距", {}, 100, 100, 3000, 4000},
    {ControlKind::TextBox, "txtRow", 0, "", {"fraRows", 0}, 60, 200, 500, 270, 3, 0, 300, "行距", 4},
    {ControlKind::CheckBox, "chkUse", kNoIndex, "使用", {}, 100, 4200, 900, 270},
    {ControlKind::TextBox, "txtLimit", kNoIndex, "", {}, 1100, 4200, 600, 270},
    {ControlKind::CommandButton, "cmdOk", kNoIndex, "确定(&O)", {}, 2000, 4200, 900, 360},
};
// clang-format on

class KitDialog : public Dialog {
 public:
  // The constructor builds every row of kTable onto this dialog. The txtRow row expands into an
  // array of three boxes inside fraRows(0), at tops 200, 500 and 800, each with the tip "行距" and a
  // length limit of 4.
  explicit KitDialog(Ui& ui) : Dialog(ui, "frmKit") {
    SetCaption("Kit");
    CreateControls(*this, kTable);
  }
  using Dialog::Ctl;
  using Dialog::FocusInput;
  using Dialog::SetAvailable;
  using Dialog::ShowCheckFailure;
  using Dialog::Txt;
  // Public switch read by FocusMovesAllowed, so a test can make the dialog refuse focus moves and
  // then allow them again.
  bool ready = true;

 protected:
  // FocusInput consults this. While it returns false, FocusInput leaves the active control
  // unchanged.
  bool FocusMovesAllowed() const override { return ready; }
};

TEST(ControlTable, MakesArraysWithTheirStepsContainersTipsAndLengths) {
  ScriptedUi ui;
  KitDialog dialog(ui);
  // Array returns the members in index order, so rows[i] is txtRow(i) and its Top grows by the row
  // step of 300.
  const auto rows = dialog.Array<TextBox>("txtRow");
  ASSERT_EQ(rows.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i]->Index(), i);
    EXPECT_EQ(rows[i]->Top(), 200 + 300 * i);
    EXPECT_EQ(rows[i]->Container(), &dialog.Ctl("fraRows", 0));
    EXPECT_EQ(rows[i]->ToolTipText(), "行距");
  }
  // The row's limit of 4 cuts "123456" to "1234" even when the text is set by code.
  rows[1]->SetText("123456");
  EXPECT_EQ(rows[1]->Text(), "1234");
  EXPECT_EQ(dialog.Get<CheckBox>("chkUse").Caption(), "使用");
  // Tab order is table order.
  const auto all = dialog.Controls();
  EXPECT_EQ(all.front()->Name(), "fraRows");
  EXPECT_EQ(all.back()->Name(), "cmdOk");
}

// A control may only name a container that appears earlier in the table. "fraLater" never exists
// before txtA, so CreateControls throws std::logic_error.
TEST(ControlTable, RefusesAContainerThatComesLater) {
  ScriptedUi ui;
  Dialog dialog(ui, "frmBad");
  constexpr ControlPlace bad[] = {{ControlKind::TextBox, "txtA", kNoIndex, "", {"fraLater", kNoIndex}}};
  EXPECT_THROW(CreateControls(dialog, bad), std::logic_error);
}

// A check context over the dialog with one piece of state that a rule leaves for the message.
struct Context {
  // Bound to the dialog itself (Context{dialog}), so every rule reads the controls' current text,
  // enabled state and check state.
  const ControlValues& values;
  // Written by BelowLimit and read by Fill to turn "{L}" in a message into the limit. A fresh
  // Context starts at 0.
  long limit = 0;
  std::string Text(std::string_view c, int i = kNoIndex) const { return values.Text(c, i); }
  bool Enabled(std::string_view c, int i = kNoIndex) const { return values.Enabled(c, i); }
  bool Checked(std::string_view c, int i = kNoIndex) const { return values.Checked(c, i); }
  // Replaces only the first "{L}". With limit 100, "行距不能大于{L}。" becomes "行距不能大于100。".
  std::string Fill(std::string_view line) const {
    std::string text(line);
    if (auto at = text.find("{L}"); at != std::string::npos) text.replace(at, 3, std::to_string(limit));
    return text;
  }
};

// Row condition: the limit row applies only while chkUse is checked.
bool IfUsed(const Context& c, const CheckRow<Context>&) { return c.Checked("chkUse"); }

// This rule needs a valid limit. If txtLimit is not an integer from 1 to 9999, it reports row 1
// instead of its own row. That happens even when row 1 was skipped, so the user is sent to the
// field that actually needs fixing. Otherwise it stores the limit for the message and passes when
// the row's input is an integer from 0 to that limit.
Verdict BelowLimit(Context& c, const CheckRow<Context>& row) {
  if (!IntegerInRange(Trim(c.Text("txtLimit")), 1, 9999)) return Verdict::FailAt(1);
  c.limit = CLng(Trim(c.Text("txtLimit")));
  return Verdict::PassIf(IntegerInRange(Trim(c.Text(row.input, row.inputIndex)), 0, c.limit));
}

// clang-format off
constexpr CheckRow<Context> kRows[] = {
    {IfUsed, check_rules::IntegerInRange<Context>, "txtLimit", 1, 9999, "请填写限值,", "1～9999之间的整数。"},
    {nullptr, BelowLimit, "txtRow", 0, 0, "行距不能大于{L}。", "", "txtRow", 0, 0},
    {check_rules::InputEnabled<Context>, check_rules::OneDecimalInRange<Context>, "txtRow", -5, 5, "一位小数", "", "", kNoIndex, 0},
};
// clang-format on

TEST(CheckTable, FirstFailureWinsWithItsLinesAndFocus) {
  ScriptedUi ui;
  KitDialog dialog(ui);
  // chkUse is checked, so row 1 applies in every case below.
  dialog.Get<CheckBox>("chkUse").SetValue(1);
  struct Case {
    std::string limit, row;
    int failingRow;  // 0: passes
    std::string message;
  };
  // clang-format off
  const Case cases[] = {
      {"", "5", 1, "请填写限值,1～9999之间的整数。"},
      {"100", "150", 2, "行距不能大于100。"},
      {"100", "100", 3, "一位小数"},  // row 3 reads txtRow(0) by name: "100" is out of [-5, 5]
      {" 4 ", "4", 0, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    dialog.Txt("txtLimit").SetText(c.limit);
    dialog.Txt("txtRow", 0).SetText(c.row);
    // A new Context for each case, so a limit left by the previous case cannot leak into Fill.
    Context context{dialog};
    const auto failure = FirstFailure(kRows, context);
    if (c.failingRow == 0) {
      EXPECT_FALSE(failure) << c.limit << "/" << c.row;
      continue;
    }
    ASSERT_TRUE(failure) << c.limit << "/" << c.row;
    EXPECT_EQ(failure->row, c.failingRow);
    EXPECT_EQ(failure->Message(), c.message);
  }
}

TEST(CheckTable, AnEarlierRowIsReportedWhenARuleCannotUseItsValue) {
  ScriptedUi ui;
  KitDialog dialog(ui);
  // chkUse stays unchecked, so row 1 is skipped. BelowLimit still rejects "x" and reports row 1,
  // whose focus is txtLimit.
  dialog.Txt("txtLimit").SetText("x");  // row 1 does not apply (unchecked); row 2 needs it
  dialog.Txt("txtRow", 0).SetText("1");
  Context context{dialog};
  const auto failure = FirstFailure(kRows, context);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->row, 1);
  EXPECT_EQ(failure->focus, "txtLimit");
}

TEST(Dialog, CheckFailureShowsTheMessageAndFocusesTheWholeText) {
  ScriptedUi ui;
  KitDialog dialog(ui);
  dialog.Show();
  dialog.Txt("txtRow", 1).SetText("abc");
  // The failure's two message parts are joined into one message box text, and the focus goes to
  // the named control txtRow(1).
  dialog.ShowCheckFailure({2, "行距", "错误", "txtRow", 1});
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "行距错误");
  EXPECT_EQ(dialog.ActiveControl(), &dialog.Ctl("txtRow", 1));
  // The whole text "abc" is selected, so typing replaces the wrong value.
  EXPECT_EQ(dialog.Txt("txtRow", 1).SelLength(), 3);
}

TEST(Dialog, AvailabilityPaintsEditBoxesAndFocusWaitsForTheDialog) {
  ScriptedUi ui;
  KitDialog dialog(ui);
  dialog.Show();
  // Making an edit box unavailable also repaints it in the button face color. Making it available
  // again restores the window color.
  dialog.SetAvailable("txtLimit", false);
  EXPECT_FALSE(dialog.Ctl("txtLimit").Enabled());
  EXPECT_EQ(dialog.Ctl("txtLimit").BackColor(), kButtonFaceColor);
  dialog.SetAvailable("txtLimit", true);
  EXPECT_EQ(dialog.Ctl("txtLimit").BackColor(), kWindowColor);

  // With ready false, FocusInput does not move the focus, even though txtLimit can take it.
  dialog.ready = false;
  dialog.FocusInput(dialog.Ctl("txtLimit"));
  EXPECT_NE(dialog.ActiveControl(), &dialog.Ctl("txtLimit"));
  dialog.ready = true;
  dialog.FocusInput(dialog.Ctl("txtLimit"));
  EXPECT_EQ(dialog.ActiveControl(), &dialog.Ctl("txtLimit"));
}

}  // namespace
}  // namespace bexel::forms
