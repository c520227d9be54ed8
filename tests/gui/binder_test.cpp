/*
 * Checks the binder between the forms model and its Qt view: keys, clicks, scroll actions and
 * focus moves made on widgets must pass through the model's events and filters. Changes made in
 * the model by code must reach the widgets without firing the model's events a second time. Each
 * test builds a ShownDialog, which lays out and fills the test form, shows it and a FormView over
 * it, waits for the window to be active and clears the event log. Widgets are found per control
 * with WidgetAs, and raw events are sent with QApplication::sendEvent, QTest and SendMouse.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cctype>
#include <functional>
#include <memory>

#include "gui/form_view.h"
#include "gui_testing.h"

namespace bexel::gui {
namespace {

using forms::testing::TestForm;
using testing::SendMouse;
using testing::TestApplication;

// The test dialog shown in its view, with items in its lists and a scroll range.
struct ShownDialog {
  ShownDialog() {
    // A QApplication must exist before any widget is made.
    TestApplication();
    testing::LayOut(form);
    // Three combo items and two list items give the picks and rows the tests use.
    for (const char* item : {"10", "20", "30"}) form.cbo.AddItem(item);
    for (const char* item : {"H400", "H500"}) form.lst.AddItem(item);
    form.hsr.SetMin(20);
    form.hsr.SetMax(80);
    form.hsr.SetValue(40);
    form.hsr.SetLargeChange(25);
    // The model is shown before the view is built over it.
    form.Show();
    view = std::make_unique<FormView>(form);
    view->show();
    view->activateWindow();
    // The focus and key tests need the window to be active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
    // Drops the events fired while setting up.
    form.events.clear();
  }

  template <class W>
  W& Widget(const forms::Control& control) const {
    // Null when the control has no widget or one of another class; the throw turns that into a
    // plain test failure.
    W* widget = view->WidgetAs<W>(control);
    if (widget == nullptr) throw std::logic_error("no widget of that kind for " + control.Id());
    return *widget;
  }

  forms::ScriptedUi ui;
  TestForm form{ui};
  // Declared last, so the view is destroyed before the form it shows.
  std::unique_ptr<FormView> view;
};

void Type(QWidget& widget, const QString& text) {
  // One key press per code point, so a character outside the BMP, such as an emoji, goes as one
  // event rather than two surrogates.
  for (const char32_t c : text.toUcs4()) {
    const QString one = QString::fromUcs4(&c, 1);
    // The key code is 0 and the character travels only as the event's text.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, one);
    QApplication::sendEvent(&widget, &press);
  }
}

void AcceptDigitsOnly(TestForm& form) {
  form.txt.OnKeyPress = [&form](int& key) {
    // Backspace, 8, passes; anything above 127 is dropped before std::isdigit, which takes only
    // values an unsigned char can hold.
    if (key != 8 && (key > 127 || !std::isdigit(key))) form.DropKey(key);
  };
}

TEST(BinderTest, TypedKeysGoThroughTheModelAndTheFieldShowsItsText) {
  struct Case {
    const char* name;
    std::function<void(ShownDialog&)> prepare;
    std::function<void(QLineEdit&)> keys;
    QString text;
    int beeps;
  };
  // clang-format off
  const Case cases[] = {
      {"typed characters", [](ShownDialog&) {},
       [](QLineEdit& field) { Type(field, "12度😀"); }, "12度😀", 0},
      {"a dropped key beeps and leaves the field as it was",
       [](ShownDialog& d) { AcceptDigitsOnly(d.form); },
       [](QLineEdit& field) { Type(field, "1a2"); }, "12", 1},
      {"a filter may change the key",
       [](ShownDialog& d) {
         // The filter changes the key in place, and the field shows the changed key.
         d.form.txt.OnKeyPress = [](int& key) { key = std::toupper(key); };
       },
       [](QLineEdit& field) { Type(field, "gl"); }, "GL", 0},
      {"backspace is key 8",
       [](ShownDialog& d) {
         AcceptDigitsOnly(d.form);
         d.form.txt.SetText("123");
         // The caret sits after the third character, so backspace removes the 3.
         d.form.txt.SetSelStart(3);
       },
       [](QLineEdit& field) { QTest::keyClick(&field, Qt::Key_Backspace); }, "12", 0},
      {"ctrl+v pastes through key 22",
       [](ShownDialog& d) { d.ui.SetClipboardText("5.5"); },
       [](QLineEdit& field) { QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier); },
       "5.5", 0},
      {"a filter refuses the paste key",
       [](ShownDialog& d) {
         d.ui.SetClipboardText("5.5");
         // The paste arrives as key 22, which this filter drops, so nothing is pasted and the UI
         // beeps once.
         AcceptDigitsOnly(d.form);
       },
       [](QLineEdit& field) { QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier); }, "",
       1},
      {"the model's length limit holds", [](ShownDialog& d) { d.form.txt.SetMaxLength(2); },
       [](QLineEdit& field) { Type(field, "123"); }, "12", 0},
      {"caret keys go through KeyDown",
       [](ShownDialog& d) {
         d.form.txt.SetText("12");
         // The caret sits at the end, after "12".
         d.form.txt.SetSelStart(2);
       },
       [](QLineEdit& field) {
         // Worked: Left puts the caret between 1 and 2, x gives "1x2", then Home and Delete remove
         // the 1, leaving "x2".
         QTest::keyClick(&field, Qt::Key_Left);
         Type(field, "x");
         QTest::keyClick(&field, Qt::Key_Home);
         QTest::keyClick(&field, Qt::Key_Delete);
       },
       "x2", 0},
      {"keys a text field handles by itself are swallowed",
       [](ShownDialog& d) { d.form.txt.SetText("12"); },
       [](QLineEdit& field) {
         QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);  // a control code here
         // Undo and Insert would edit the field behind the model; the text must stay "12".
         QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
         QTest::keyClick(&field, Qt::Key_Insert);
       },
       "12", 0},
      {"an edit that bypasses the model is put back",
       [](ShownDialog& d) { d.form.txt.SetText("12"); },
       [](QLineEdit& field) {
         QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
         // Calling event directly skips the event filters, so the widget edits itself; the binder
         // then puts the model's text back.
         static_cast<QObject&>(field).event(&press);  // no event filter sees it
       },
       "12", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A fresh dialog for each case, so filters and text do not carry over.
    ShownDialog dialog;
    c.prepare(dialog);
    auto& field = dialog.Widget<QLineEdit>(dialog.form.txt);
    c.keys(field);
    EXPECT_EQ(dialog.form.txt.Text(), c.text.toStdString()) << c.name;
    EXPECT_EQ(field.text(), c.text) << c.name;
    // Beeps counts the dropped keys the UI sounded.
    EXPECT_EQ(dialog.ui.Beeps(), c.beeps) << c.name;
  }
}

TEST(BinderTest, TypingIntoAnEditableComboSelectsTheEqualItem) {
  ShownDialog dialog;
  auto& combo = dialog.Widget<QComboBox>(dialog.form.cbo);
  // The editable combo has a line edit to type into.
  ASSERT_TRUE(combo.isEditable());
  Type(combo, "20");
  EXPECT_EQ(dialog.form.cbo.Text(), "20");
  // Typing "20" matches the second item, index 1.
  EXPECT_EQ(dialog.form.cbo.ListIndex(), 1);
  EXPECT_EQ(combo.currentIndex(), 1);
  EXPECT_EQ(combo.lineEdit()->text(), "20");
  EXPECT_EQ(combo.lineEdit()->cursorPosition(), 2);
  // One Change per typed character and no Click, since the item was matched by typing rather than
  // picked.
  EXPECT_EQ(dialog.form.Count("cboA.Change"), 2);
  EXPECT_EQ(dialog.form.Count("cboA.Click"), 0);
}

TEST(BinderTest, SelectionsFollowBothWaysInCharactersNotUtf16Units) {
  ShownDialog dialog;
  forms::TextBox& txt = dialog.form.txt;
  auto& field = dialog.Widget<QLineEdit>(txt);
  // Five UTF-16 units but four characters; the model's positions count characters.
  txt.SetText("a😀bc");
  txt.SetSelStart(1);
  txt.SetSelLength(1);
  // Character 1 is the emoji, two UTF-16 units in the widget.
  EXPECT_EQ(field.selectedText(), "😀");

  txt.SetFocus();
  QTest::keyClick(&field, Qt::Key_Right, Qt::ShiftModifier);  // the widget extends it
  EXPECT_EQ(txt.SelStart(), 1);
  EXPECT_EQ(txt.SelLength(), 2);
  EXPECT_EQ(txt.SelText(), "😀b");

  // Qt drops the selection of a field that loses the focus; the model keeps it.
  dialog.form.chk.SetFocus();
  EXPECT_EQ(txt.SelLength(), 2);
  // Qt selects all of a field tabbed into; the model's selection comes back instead.
  field.setFocus(Qt::TabFocusReason);
  // Tabbing in makes the text box the active control again.
  EXPECT_EQ(dialog.form.ActiveControl(), &txt);
  EXPECT_EQ(field.selectedText(), "😀b");
  EXPECT_EQ(txt.SelText(), "😀b");

  // A field out of focus shows no selection, like the platform's; the focus brings it back.
  dialog.form.cbo.SetListIndex(1);  // selects the item's whole text
  QLineEdit& comboField = *dialog.Widget<QComboBox>(dialog.form.cbo).lineEdit();
  EXPECT_EQ(comboField.selectedText(), "");
  dialog.form.cbo.SetFocus();
  EXPECT_EQ(comboField.selectedText(), "20");
}

TEST(BinderTest, ModelChangesReachTheWidgets) {
  ShownDialog dialog;
  TestForm& form = dialog.form;
  form.txt.SetText("300");
  form.txt.SetEnabled(false);
  form.txt.SetBackColor(forms::kButtonFaceColor);
  form.txt.SetToolTipText("截面高");
  // At 15 units a pixel, (300, 450, 3000, 315) becomes (20, 30, 200, 21), as checked below.
  form.txt.Move(300, 450, 3000, 315);
  form.cmd.SetVisible(false);
  form.chk.SetValue(1);
  form.chk.SetCaption("标坡度(&D)");
  // "&&" is a literal ampersand and a single & marks the access key, so the label shows "A&B C".
  form.lbl.SetCaption("A&&B &C");
  form.fra.SetCaption("顶板特征");
  form.fra.SetEnabled(false);
  form.opt2.SetValue(true);
  // Options of one array exclude each other, so only opt1 ends up checked.
  form.opt1.SetValue(true);
  form.cbo.SetListIndex(2);
  // Inserted at index 0, ahead of the other items.
  form.lst.AddItem("H600", 0);
  form.lst.SetListIndex(2);
  form.hsr.SetValue(60);

  const auto& field = dialog.Widget<QLineEdit>(form.txt);
  EXPECT_EQ(field.text(), "300");
  EXPECT_FALSE(field.isEnabled());
  EXPECT_EQ(field.palette().color(QPalette::Base),
            QApplication::palette(&field).color(QPalette::Active, QPalette::Window));
  EXPECT_EQ(field.toolTip(), "截面高");
  EXPECT_EQ(field.geometry(), QRect(20, 30, 200, 21));
  EXPECT_FALSE(dialog.Widget<QPushButton>(form.cmd).isVisible());
  EXPECT_EQ(dialog.Widget<QCheckBox>(form.chk).checkState(), Qt::Checked);
  // The check box keeps the & in its text, since Qt buttons handle the access key themselves.
  EXPECT_EQ(dialog.Widget<QCheckBox>(form.chk).text(), "标坡度(&D)");
  EXPECT_EQ(dialog.Widget<QLabel>(form.lbl).text(), "A&B C");
  EXPECT_EQ(dialog.Widget<QGroupBox>(form.fra).title(), "顶板特征");
  // Disabling the frame disables what it contains, and the field's Qt parent is the group box.
  EXPECT_FALSE(dialog.Widget<QLineEdit>(form.txtInFrame).isEnabled());  // inside the frame
  EXPECT_EQ(dialog.Widget<QLineEdit>(form.txtInFrame).parentWidget(), &dialog.Widget<QGroupBox>(form.fra));
  EXPECT_TRUE(dialog.Widget<QRadioButton>(form.opt1).isChecked());
  EXPECT_FALSE(dialog.Widget<QRadioButton>(form.opt2).isChecked());
  EXPECT_EQ(dialog.Widget<QComboBox>(form.cbo).currentText(), "30");
  EXPECT_EQ(dialog.Widget<QListWidget>(form.lst).currentRow(), 2);
  EXPECT_EQ(dialog.Widget<QListWidget>(form.lst).item(0)->text(), "H600");
  EXPECT_EQ(dialog.Widget<QScrollBar>(form.hsr).value(), 60);
}

// A change by code fires the model's own events once; the widget's update must not come back
// as a user action that fires them again.
TEST(BinderTest, ChangesByCodeDoNotComeBackAsUserActions) {
  ShownDialog dialog;
  TestForm& form = dialog.form;
  form.txt.SetText("300");
  form.cbo.SetListIndex(2);
  form.cbo.SetText("25");
  form.chk.SetValue(1);
  form.opt2.SetValue(true);
  form.lst.SetListIndex(1);
  form.hsr.SetValue(60);
  // The field in the frame takes the focus from the text box, which had it since the dialog was
  // shown.
  form.txtInFrame.SetFocus();
  const std::vector<std::string> expected = {"txtA.Change",     "cboA.Click",       "cboA.Change",
                                             "chkA.Click",      "optType(2).Click", "lstA.Click",
                                             "HSrScale.Change", "txtA.LostFocus",   "txtB.GotFocus"};
  // One event per change, in call order; a widget update coming back as a user action would add
  // entries here.
  EXPECT_EQ(form.events, expected);
}

TEST(BinderTest, ClicksOnButtonsChecksAndOptionsGoThroughTheModel) {
  ShownDialog dialog;
  TestForm& form = dialog.form;
  // opt0 starts selected, so the click on opt1 has a selection to clear.
  form.opt0.SetValue(true);
  form.events.clear();
  struct Case {
    forms::Control& control;
    const char* click;
    std::function<bool()> state;
  };
  // clang-format off
  const Case cases[] = {
      {form.cmd, "cmdOk.Click", [] { return true; }},
      {form.chk, "chkA.Click", [&] { return form.chk.Value() == 1; }},
      {form.chk, "chkA.Click", [&] { return form.chk.Value() == 0; }},
      {form.opt1, "optType(1).Click", [&] { return form.opt1.Value() && !form.opt0.Value(); }},
      // A click on the selected option changes nothing and fires nothing.
      {form.opt1, nullptr, [&] { return form.opt1.Value(); }},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case is judged on its own events only.
    form.events.clear();
    auto& button = dialog.Widget<QAbstractButton>(c.control);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(form.Count(c.control.Id() + ".Click"), c.click != nullptr ? 1 : 0) << c.control.Id();
    EXPECT_TRUE(c.state()) << c.control.Id();
    // The widget's check state must match the model: the check box's value, an option's value, and
    // unchecked for the command button.
    EXPECT_EQ(button.isChecked(), c.control.Kind() == forms::ControlKind::CheckBox
                                      ? form.chk.Value() == 1
                                      : c.control.Kind() == forms::ControlKind::OptionButton &&
                                            static_cast<forms::OptionButton&>(c.control).Value())
        << c.control.Id();
  }
  // Clicking moves the focus, so the option clicked last is the active control.
  EXPECT_EQ(form.ActiveControl(), &form.opt1);
}

TEST(BinderTest, AComboPickFiresTheModelsClickAndNoChange) {
  ShownDialog dialog;
  dialog.form.cbo.SetListIndex(0);
  dialog.form.events.clear();
  auto& combo = dialog.Widget<QComboBox>(dialog.form.cbo);
  // Down picks the next item, index 1.
  QTest::keyClick(&combo, Qt::Key_Down);
  EXPECT_EQ(dialog.form.cbo.ListIndex(), 1);
  EXPECT_EQ(dialog.form.cbo.Text(), "20");
  EXPECT_EQ(combo.lineEdit()->text(), "20");
  EXPECT_EQ(dialog.form.Count("cboA.Click"), 1);
  // A pick is a Click; the text follows without a Change.
  EXPECT_EQ(dialog.form.Count("cboA.Change"), 0);
}

TEST(BinderTest, ListPicksClickEveryTimeAndTheRightButtonOnlyReportsItsRelease) {
  ShownDialog dialog;
  TestForm& form = dialog.form;
  std::vector<int> releases;
  form.lst.OnMouseUp = [&](const forms::MouseEvent& event) { releases.push_back(event.button); };
  auto& list = dialog.Widget<QListWidget>(form.lst);
  const QPoint row0 = list.visualItemRect(list.item(0)).center();
  const QPoint row1 = list.visualItemRect(list.item(1)).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row1);
  // A second click on the selected row still fires Click.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row1);
  EXPECT_EQ(form.lst.ListIndex(), 1);
  EXPECT_EQ(form.Count("lstA.Click"), 2);

  SendMouse(*list.viewport(), QEvent::MouseButtonPress, Qt::RightButton, row0);
  // A right button press and release on the other row.
  SendMouse(*list.viewport(), QEvent::MouseButtonRelease, Qt::RightButton, row0);
  EXPECT_EQ(form.lst.ListIndex(), 1);
  // The right button leaves the selection where it was, in both model and widget.
  EXPECT_EQ(list.currentRow(), 1);
  EXPECT_EQ(form.Count("lstA.Click"), 2);
  // Every release is reported, the two left ones included.
  EXPECT_EQ(releases, (std::vector<int>{forms::kLeftButton, forms::kLeftButton, forms::kRightButton}));
}

TEST(BinderTest, LabelMouseEventsComeInThePlatformsOrder) {
  struct Case {
    const char* name;
    std::function<void(QWidget&)> gesture;
    std::vector<std::string> events;
  };
  // A point inside the label.
  const QPoint at(10, 5);
  // clang-format off
  const Case cases[] = {
      {"click",
       [&](QWidget& label) {
         SendMouse(label, QEvent::MouseButtonPress, Qt::LeftButton, at);
         // Click follows MouseUp.
         SendMouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, at);
       },
       {"MouseDown(1)", "MouseUp(1)", "Label1(11).Click"}},
      {"double click", [&](QWidget& label) { testing::DoubleClick(label, at); },
       {"MouseDown(1)", "MouseUp(1)", "Label1(11).Click", "DblClick", "MouseUp(1)"}},
      {"right button",
       [&](QWidget& label) {
         SendMouse(label, QEvent::MouseButtonPress, Qt::RightButton, at);
         SendMouse(label, QEvent::MouseButtonRelease, Qt::RightButton, at);
       },
       {"MouseDown(2)", "MouseUp(2)"}},
      {"released outside",
       [&](QWidget& label) {
         SendMouse(label, QEvent::MouseButtonPress, Qt::LeftButton, at);
         // Released at x −5, left of the label, so no Click.
         SendMouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(-5, 5));
       },
       {"MouseDown(1)", "MouseUp(1)"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    ShownDialog dialog;
    TestForm& form = dialog.form;
    // Buttons are logged by number, 1 for the left and 2 for the right.
    form.lbl.OnMouseDown = [&](const forms::MouseEvent& e) {
      form.events.push_back("MouseDown(" + std::to_string(e.button) + ")");
    };
    form.lbl.OnMouseUp = [&](const forms::MouseEvent& e) {
      form.events.push_back("MouseUp(" + std::to_string(e.button) + ")");
    };
    form.lbl.OnDblClick = [&] { form.events.push_back("DblClick"); };
    // A double click gives DblClick and a second MouseUp, but no second MouseDown or Click.
    c.gesture(dialog.Widget<QLabel>(form.lbl));
    EXPECT_EQ(form.events, c.events) << c.name;
  }
}

TEST(BinderTest, ScrollBarActionsMoveTheModelWhichSetsTheBar) {
  ShownDialog dialog;
  auto& bar = dialog.Widget<QScrollBar>(dialog.form.hsr);
  struct Case {
    QAbstractSlider::SliderAction action;
    int value;
  };
  // clang-format off
  const Case cases[] = {
      {QAbstractSlider::SliderSingleStepAdd, 41},
      {QAbstractSlider::SliderPageStepAdd, 66},
      {QAbstractSlider::SliderPageStepAdd, 80},
      {QAbstractSlider::SliderSingleStepSub, 79},
      {QAbstractSlider::SliderToMinimum, 20},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The binder passes the bar's action to the model, which then sets the bar's value.
    bar.triggerAction(c.action);
    // Worked: 40 + 1 = 41, + 25 = 66, + 25 clamped to 80, − 1 = 79, then Min 20.
    EXPECT_EQ(dialog.form.hsr.Value(), c.value);
    EXPECT_EQ(bar.value(), c.value);
  }
  // One Change per case.
  EXPECT_EQ(dialog.form.Count("HSrScale.Change"), 5);
}

TEST(BinderTest, TheFocusFollowsTheActiveControlBothWays) {
  ShownDialog dialog;
  TestForm& form = dialog.form;
  // The text box has the focus once the dialog is shown.
  EXPECT_EQ(QApplication::focusWidget(), &dialog.Widget<QLineEdit>(form.txt));
  form.chk.SetFocus();
  EXPECT_EQ(QApplication::focusWidget(), &dialog.Widget<QCheckBox>(form.chk));

  form.events.clear();
  dialog.Widget<QLineEdit>(form.txtInFrame).setFocus(Qt::TabFocusReason);
  EXPECT_EQ(form.ActiveControl(), &form.txtInFrame);
  // A focus move in Qt shows in the model as LostFocus then GotFocus.
  EXPECT_EQ(form.events, (std::vector<std::string>{"chkA.LostFocus", "txtB.GotFocus"}));

  // Qt moves the focus on from a widget being disabled; the model leaves it nowhere, and that
  // move is no user's.
  form.events.clear();
  form.txtInFrame.SetEnabled(false);
  EXPECT_EQ(form.ActiveControl(), nullptr);
  // Only the LostFocus; no GotFocus for whatever widget Qt moved the focus to.
  EXPECT_EQ(form.events, (std::vector<std::string>{"txtB.LostFocus"}));
}

TEST(BinderTest, TheCloseBoxAsksTheModelWhichMayKeepTheDialogOpen) {
  ShownDialog dialog;
  dialog.form.refuseUnload = true;
  // close() goes through QueryUnload with mode 0, as the close box does; refused, the view stays
  // up.
  dialog.view->close();
  EXPECT_TRUE(dialog.view->isVisible());
  EXPECT_TRUE(dialog.form.IsLoaded());
  dialog.form.refuseUnload = false;
  dialog.view->close();
  EXPECT_FALSE(dialog.view->isVisible());
  EXPECT_FALSE(dialog.form.IsLoaded());
  EXPECT_EQ(dialog.form.lifecycle,
            (std::vector<std::string>{"Load", "Activate", "QueryUnload(0)", "QueryUnload(0)", "Unload"}));
}

TEST(BinderTest, AViewShownByItselfLoadsAndActivatesItsForm) {
  // No ShownDialog here: the view is shown without the model's Show.
  TestApplication();
  forms::ScriptedUi ui;
  TestForm form(ui);
  testing::LayOut(form);
  FormView view(form);
  view.show();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(form.lifecycle, (std::vector<std::string>{"Load", "Activate"}));
  EXPECT_EQ(view.size(), QSize(480, 330));
  // The window title is the form's caption.
  EXPECT_EQ(view.windowTitle(), "测试");
}

TEST(BinderTest, TimerTicksReachTheModel) {
  ShownDialog dialog;
  QEventLoop loop;
  int ticks = 0;
  // The handler disables the timer and leaves the loop, so at most one tick is counted.
  dialog.form.tmr.OnTimer = [&] {
    ++ticks;
    dialog.form.tmr.SetEnabled(false);
    loop.quit();
  };
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // never hang
  dialog.form.tmr.SetInterval(20);
  // Runs until the tick or the 5 s guard quits the loop.
  loop.exec();
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace bexel::gui
