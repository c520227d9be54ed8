#pragma once
// Helpers of the front-end tests: the one QApplication, a laid-out test dialog, mouse events
// as a window system sends them, and a watchdog that ends a modal loop a test forgot to end.
#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTimer>

#include "test_form.h"

namespace bexel::gui::testing {

// Created on first use with the CJK application font; offscreen unless a platform is chosen.
QApplication& TestApplication();

// Places the controls of the test dialog (twips) and gives it a client size.
void LayOut(forms::testing::TestForm& form);

// Sends a mouse event through the application, as the window system would.
void SendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPoint at,
               Qt::MouseButtons held = Qt::NoButton);
// Press, release, double-click press, release: the events of a double click.
void DoubleClick(QWidget& widget, QPoint at);

// Ends every modal dialog and popup still open after a few seconds and fails the test, so
// that a broken test cannot hang the run.
class ModalWatchdog {
 public:
  ModalWatchdog();
  ~ModalWatchdog();
  ModalWatchdog(const ModalWatchdog&) = delete;
  ModalWatchdog& operator=(const ModalWatchdog&) = delete;

 private:
  QTimer timer_;
};

}  // namespace bexel::gui::testing
