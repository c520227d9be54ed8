/*
 * Implements the front-end test helpers: one application for the whole process, a fixed layout for
 * the test dialog, mouse events delivered straight to a widget, and a timer that rescues a test
 * stuck in a modal loop. TestApplication is called by the fixtures before any widget is built, and
 * a ModalWatchdog lives as long as the test that owns it.
 */
#include "gui_testing.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QWidget>
#include <cstdlib>

#include "gui/gui_application.h"

namespace bexel::gui::testing {

QApplication& TestApplication() {
  // Every later call returns the instance made by the first, so tests may call this as often as
  // they like.
  if (QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  // Offscreen is chosen only when neither a platform nor an X display is set, so a developer's own
  // display is still used.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Static because QApplication keeps referring to argc and argv for as long as it lives.
  static int argc = 1;
  static char name[] = "gui_tests";
  static char* argv[] = {name, nullptr};
  auto* app = new QApplication(argc, argv);  // kept until the process ends
  UseDialogLook();
  return *app;
}

void LayOut(forms::testing::TestForm& form) {
  form.SetScaleSize(480, 330);
  // The outer size is the client size plus 8 and 34 pixels, at 15 twips a pixel: 488 × 15 = 7320
  // wide by 364 × 15 = 5460 high.
  form.Move(1500, 1200, (480 + 8) * 15, (330 + 34) * 15);
  form.txt.Move(150, 150, 1500, 300);
  form.cbo.Move(1800, 150, 1500, 300);
  form.lst.Move(3450, 150, 1500, 1200);
  form.chk.Move(150, 600, 1500, 300);
  form.opt0.Move(150, 1000, 1100, 300);
  form.opt1.Move(1300, 1000, 1100, 300);
  form.opt2.Move(2450, 1000, 950, 300);
  form.cmd.Move(5250, 150, 1500, 420);
  form.lbl.Move(150, 1500, 1500, 300);
  form.fra.Move(150, 1950, 3300, 900);
  form.txtInFrame.Move(150, 400, 1500, 300);
  form.hsr.Move(150, 3000, 3300, 285);
  form.pic.Move(3750, 1500, 3150, 3150);
  form.chk.SetCaption("检查(&K)");
  form.opt0.SetCaption("梁");
  form.opt1.SetCaption("柱");
  form.opt2.SetCaption("山墙柱");
  form.cmd.SetCaption("确定(&O)");
  form.lbl.SetCaption("外伸");
  form.fra.SetCaption("端板2特征");
  form.mnuZoom.SetCaption("还原(&Z)");
}

void SendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::MouseButtons held) {
  // A press or double-click press reports its own button as held; a release keeps the default
  // NoButton, so nothing is held after it.
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) held |= button;
  const QPointF local(at);
  QMouseEvent event(type, local, widget.mapToGlobal(local), button, held, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

void DoubleClick(QWidget& widget, QPoint at) {
  SendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, at);
  SendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, at);
  SendMouse(widget, QEvent::MouseButtonDblClick, Qt::LeftButton, at);
  SendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, at);
}

ModalWatchdog::ModalWatchdog() {
  timer_.setSingleShot(true);
  // The handler captures nothing, so it may still run after the test's objects are gone.
  QObject::connect(&timer_, &QTimer::timeout, [] {
    ADD_FAILURE() << "a modal dialog or popup was left open";
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isVisible()) {
        dialog->done(QDialog::Rejected);
      }
    }
  });
  timer_.start(5000);
}

// Stopping the timer means a test that ends in time never sees the failure.
ModalWatchdog::~ModalWatchdog() { timer_.stop(); }

}  // namespace bexel::gui::testing
