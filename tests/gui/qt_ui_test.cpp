/*
 * Runs form models on the Qt user interface and checks what the widgets show and what the models
 * receive: message boxes, modal dialogs and their lifecycle events, nested modals, the topmost
 * switch, popup menus and the clipboard. Each modal call blocks in its own event loop. A test
 * therefore queues its actions with WhenModal, a zero-delay timer that fires once that loop is
 * running, and checks the results only after the blocking call returns.
 */
#include "gui/qt_ui.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "gui/form_view.h"
#include "gui_testing.h"

namespace bexel::gui {
namespace {

using forms::MessageButtons;
using forms::MessageResult;
using forms::testing::TestForm;

class QtUiTest : public ::testing::Test {
 protected:
  QtUiTest() { testing::LayOut(form); }

  // Members are destroyed in reverse order of declaration, so form and ui also go before the
  // application does.
  QApplication& app = testing::TestApplication();  // first: the members below need it
  testing::ModalWatchdog watchdog;
  QtUi ui;
  TestForm form{ui};
};

// Runs `act` once the modal loop about to start is running.
void WhenModal(std::function<void()> act) { QTimer::singleShot(0, std::move(act)); }

// The button texts are sorted before they are compared, because the order in which the box lays
// out its buttons is not set by the model; the button to click is found by its text.
TEST_F(QtUiTest, MessageBoxesOfferChineseButtonsAndAnswerTheOneClicked) {
  struct Case {
    MessageButtons buttons;
    QStringList texts;
    QString click;
    MessageResult answer;
  };
  // clang-format off
  const Case cases[] = {
      {MessageButtons::Ok, {"确定"}, "确定", MessageResult::Ok},
      {MessageButtons::OkCancel, {"确定", "取消"}, "取消", MessageResult::Cancel},
      {MessageButtons::YesNoCancel, {"是(&Y)", "否(&N)", "取消"}, "否(&N)", MessageResult::No},
      {MessageButtons::YesNo, {"是(&Y)", "否(&N)"}, "是(&Y)", MessageResult::Yes},
  };
  // clang-format on
  for (const Case& c : cases) {
    // These are made fresh for each case because that case's callback fills them.
    QStringList shown;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenModal([&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // With no message box active, nothing is recorded, so the comparisons below fail for that
      // case.
      if (box == nullptr) return;
      title = box->windowTitle();
      icon = box->icon();
      for (QAbstractButton* button : box->buttons()) shown << button->text();
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == c.click) button->click();
      }
    });
    // MessageBox blocks until the callback clicks a button, so its answer and everything the
    // callback recorded can be checked once it returns.
    EXPECT_EQ(ui.MessageBox("请输入构件名称", "Trabex", forms::MessageIcon::Question, c.buttons), c.answer);
    shown.sort();
    QStringList texts = c.texts;
    texts.sort();
    EXPECT_EQ(shown, texts);
    EXPECT_EQ(title, "Trabex");
    EXPECT_EQ(icon, QMessageBox::Question);
  }
}

// An Unload from the button's Click still goes through QueryUnload before Unload, and once
// ShowModal returns, ViewOf no longer finds a view for the form.
TEST_F(QtUiTest, AModalDialogRunsUntilTheModelUnloadsIt) {
  form.cmd.OnClick = [&] { form.Unload(); };
  bool shownModally = false;
  WhenModal([&] {
    FormView* view = ui.ViewOf(form);
    if (view == nullptr) return;
    shownModally = view->isModal() && view->isVisible();
    QTest::mouseClick(view->WidgetAs<QPushButton>(form.cmd), Qt::LeftButton);
  });
  form.ShowModal();
  EXPECT_TRUE(shownModally);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(ui.ViewOf(form), nullptr);
  EXPECT_EQ(form.lifecycle, (std::vector<std::string>{"Load", "Activate", "QueryUnload(1)", "Unload"}));
}

TEST_F(QtUiTest, AModalDialogStaysWhileTheModelRefusesTheCloseBoxAndEndsWhenHidden) {
  form.refuseUnload = true;
  bool openAfterClose = false;
  WhenModal([&] {
    FormView* view = ui.ViewOf(form);
    if (view == nullptr) return;
    // close() is what the window's close box sends; because the model refuses it, the view and the
    // form must both stay visible.
    view->close();
    openAfterClose = view->isVisible() && form.Visible();
    form.Hide();  // hiding ends the modal run too; the form stays loaded
  });
  form.ShowModal();
  EXPECT_TRUE(openAfterClose);
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_FALSE(form.Visible());
}

// The first dialog's Click opens the second one modally, so form.Unload runs only after the second
// dialog's loop has returned.
TEST_F(QtUiTest, ClosingANestedModalDialogActivatesTheOneBelow) {
  TestForm second(ui);
  testing::LayOut(second);
  form.cmd.OnClick = [&] {
    second.ShowModal();
    form.Unload();
  };
  second.cmd.OnClick = [&] { second.Unload(); };
  WhenModal([&] {
    WhenModal([&] {  // runs inside the second dialog's loop
      if (FormView* view = ui.ViewOf(second)) {
        QTest::mouseClick(view->WidgetAs<QPushButton>(second.cmd), Qt::LeftButton);
      }
    });
    QTest::mouseClick(ui.ViewOf(form)->WidgetAs<QPushButton>(form.cmd), Qt::LeftButton);
  });
  form.ShowModal();
  EXPECT_EQ(second.lifecycle, (std::vector<std::string>{"Load", "Activate", "QueryUnload(1)", "Unload"}));
  // The first form gets Activate twice: once when it is shown and again when the second dialog
  // closes over it.
  EXPECT_EQ(form.lifecycle, (std::vector<std::string>{"Load", "Activate", "Activate", "QueryUnload(1)", "Unload"}));
}

// The window follows the model's topmost switch both ways while it runs modally: it stays
// shown where it was, and the modal run goes on until the model ends it.
TEST_F(QtUiTest, TheTopmostSwitchFollowsTheModelWithoutMovingTheWindowOrEndingTheModalRun) {
  struct Seen {
    bool widget = false;  // the widget's flag
    bool window = false;  // the flag of the window the window system sees
    bool shown = false;
    QPoint at;
  };
  std::vector<Seen> seen;
  const auto look = [&](const FormView& view) {
    const QWindow* window = view.windowHandle();
    seen.push_back({view.windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                    window != nullptr && window->flags().testFlag(Qt::WindowStaysOnTopHint), view.isVisible(),
                    view.pos()});
  };
  bool stillModal = false;
  form.SetTopMost(true);
  WhenModal([&] {
    FormView* view = ui.ViewOf(form);
    if (view == nullptr) return;
    // The move gives a known position; each look must still find the window shown there.
    view->move(120, 90);
    look(*view);
    form.SetTopMost(false);
    look(*view);
    form.SetTopMost(true);
    look(*view);
    // The 50 ms delay lets the flag changes settle before the check that the modal run is still
    // going; Unload then ends it.
    QTimer::singleShot(50, [&] {
      stillModal = ui.ViewOf(form) != nullptr && ui.ViewOf(form)->isVisible();
      form.Unload();
    });
  });
  form.ShowModal();
  EXPECT_TRUE(stillModal);
  ASSERT_EQ(seen.size(), 3u);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    // The second look was taken after SetTopMost(false), so it alone expects the flag off.
    const bool onTop = i != 1;
    EXPECT_EQ(seen[i].widget, onTop);
    EXPECT_EQ(seen[i].window, onTop);
    EXPECT_TRUE(seen[i].shown);
    EXPECT_EQ(seen[i].at, QPoint(120, 90));
  }
}

TEST_F(QtUiTest, APopupMenuFiresTheChosenItemsClickBeforeReturning) {
  form.Show();
  form.mnuZoom.SetEnabled(false);
  // It starts as true so that the check fails if the callback never finds the one-item menu.
  bool disabledShown = true;
  WhenModal([&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || menu->actions().size() != 1) return;
    QAction* zoom = menu->actions()[0];
    disabledShown = zoom->isEnabled();
    // The action is forced on at the widget level, so only the model's own check can stop the
    // Click.
    zoom->setEnabled(true);
    zoom->trigger();
    // Closing the menu ends PopupMenu's blocking run, and the Click has to be counted by the time
    // it returns.
    menu->close();
  });
  form.PopupMenu(form.mnuRight);
  EXPECT_FALSE(disabledShown);
  // The model refuses the Click of the disabled item even though the widget was forced.
  EXPECT_EQ(form.Count("mnuZoom.Click"), 0);

  form.mnuZoom.SetEnabled(true);
  WhenModal([&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      EXPECT_EQ(menu->actions()[0]->text(), "还原(&Z)");
      menu->actions()[0]->trigger();
      menu->close();
    }
  });
  form.PopupMenu(form.mnuRight);
  EXPECT_EQ(form.Count("mnuZoom.Click"), 1);
}

TEST_F(QtUiTest, TheClipboardCarriesChineseText) {
  // Chinese text has to survive the trip into Qt's strings and back unchanged.
  ui.SetClipboardText("H400~300x200x6x10/12 端板");
  EXPECT_EQ(ui.ClipboardText(), "H400~300x200x6x10/12 端板");
}

}  // namespace
}  // namespace bexel::gui
