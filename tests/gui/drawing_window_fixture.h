#pragma once
// The drawing window offscreen on a scripted user: each pick the window waits for is answered
// by the next queued action (typing, clicking or dragging in the drawing), so that a command
// runs through the window's command line and pickers as the user would run it.
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <deque>
#include <functional>

#include <gtest/gtest.h>

#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "gui/drawing_window.h"
#include "gui_testing.h"
#include "plugin/module_state.h"
#include "support/temp_root.h"
#include "viewer/command_input.h"

namespace bexel::gui {
namespace {

class DrawingWindowTest : public ::testing::Test {
 protected:
  DrawingWindowTest() {
    plugin::ResetModuleState();
    window_.resize(1100, 800);
    window_.show();
    QApplication::processEvents();
    window_.ZoomExtents();
    window_.picker().onWaiting = [this] {
      ASSERT_FALSE(answers_.empty()) << "a pick nobody answers: " << window_.commandLine().Prompt();
      auto answer = std::move(answers_.front());
      answers_.pop_front();
      QTimer::singleShot(0, &window_, std::move(answer));
    };
  }
  ~DrawingWindowTest() override { plugin::ResetModuleState(); }

  QLineEdit& Input() { return window_.commandLine().input(); }
  void Type(const QString& line) {
    QTest::keyClicks(&Input(), line);
    QTest::keyClick(&Input(), Qt::Key_Return);
  }
  void ThenType(QString line) {
    answers_.push_back([this, line] { Type(line); });
  }
  // A click a pixel beside a drawing point.
  void ClickNear(Point at) {
    const Point s = window_.view().transform().ToScreen(at);
    QTest::mouseClick(&window_.view(), Qt::LeftButton, {},
                      QPoint(static_cast<int>(s.x) + 1, static_cast<int>(s.y) - 1));
  }
  void ThenClickNear(Point at) {
    answers_.push_back([this, at] { ClickNear(at); });
  }
  long Count() { return window_.session().document().ModelSpace()->Count(); }
  bool Shown(const std::string& line) { return window_.commandLine().History().find(line) != std::string::npos; }
  QPoint ScreenOf(Point at) {
    const Point s = window_.view().transform().ToScreen(at);
    return {static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
  }
  // A left-button drag in the drawing from one point to another, as the mouse gives it.
  void Drag(Point from, Point to) {
    QTest::mousePress(&window_.view(), Qt::LeftButton, {}, ScreenOf(from));
    QTest::mouseMove(&window_.view(), ScreenOf(to));
    QTest::mouseRelease(&window_.view(), Qt::LeftButton, {}, ScreenOf(to));
  }
  void ClickAt(Point at) { QTest::mouseClick(&window_.view(), Qt::LeftButton, {}, ScreenOf(at)); }
  // A member confirmed in the dialog as it opens and placed at a typed point.
  void DrawMember(Point at) {
    ui_.AddScript([](forms::User& user) { user.Click("cmdOk"); });
    ThenType(QString::fromStdString(viewer::FormatPoint(at)));
    Type("TB");
  }

  bexel::testing::TempRoot root_;
  QApplication& application_ = testing::TestApplication();
  testing::ModalWatchdog watchdog_;
  forms::ScriptedUi ui_;
  DrawingWindow window_{ui_};
  std::deque<std::function<void()>> answers_;
};

}  // namespace
}  // namespace bexel::gui
