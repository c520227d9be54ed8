#include "gui/form_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

#include "gui/control_binder.h"
#include "gui/qt_convert.h"
#include "gui/user_action.h"

namespace bexel::gui {

FormView::FormView(forms::Form& form, QWidget* parent) : QDialog(parent), form_(form) {
  for (forms::Control* control : form_.Controls()) {
    binders_.push_back(ControlBinder::Create(*control, *this));
  }
  // Containers may come after the controls they hold: place everything once all exist.
  for (const auto& binder : binders_) binder->Refresh();
  SetTabOrder();
  setWindowTitle(ToQString(form_.Caption()));
  ApplySize();
  ApplyTopMost();
  connection_ = form_.Changed.Connect([this](forms::Property property) { Follow(property); });
  FocusActiveControl();
}

FormView::~FormView() {
  form_.Changed.Disconnect(connection_);
  binders_.clear();  // before the widgets go
}

ControlBinder* FormView::BinderOf(const forms::Control* control) const {
  for (const auto& binder : binders_) {
    if (&binder->control() == control) return binder.get();
  }
  return nullptr;
}

QWidget* FormView::WidgetOf(const forms::Control& control) const {
  const ControlBinder* binder = BinderOf(&control);
  return binder != nullptr ? binder->widget() : nullptr;
}

QWidget* FormView::ContainerWidget(const forms::Control* container) const {
  if (container == nullptr) return const_cast<FormView*>(this);
  QWidget* widget = WidgetOf(*container);
  return widget != nullptr ? widget : const_cast<FormView*>(this);
}

void FormView::RunModal() {
  if (!form_.Visible()) return;
  exec();
}

void FormView::Follow(forms::Property property) {
  WriteScope writing(writeDepth_);
  switch (property) {
    case forms::Property::Caption: setWindowTitle(ToQString(form_.Caption())); break;
    case forms::Property::Geometry: ApplySize(); break;
    case forms::Property::ActiveControl: FocusActiveControl(); break;
    case forms::Property::TopMost: ApplyTopMost(); break;
    case forms::Property::Visible:
    case forms::Property::Loaded:
      for (const auto& binder : binders_) binder->UpdateTimer();
      if (!form_.Visible() && isVisible()) done(QDialog::Rejected);
      break;
    default: break;
  }
}

void FormView::ApplySize() {
  if (form_.ScaleWidth() > 0 && form_.ScaleHeight() > 0) {
    setFixedSize(form_.ScaleWidth(), form_.ScaleHeight());
  }
}

// Qt's setWindowFlags re-creates a shown window: it hides it, which ends a modal run, and
// shows it again wherever the window system puts it. A window that exists keeps its native
// window instead and only has the flag changed there, as the platform's topmost switch does.
void FormView::ApplyTopMost() {
  const bool onTop = form_.TopMost();
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
  QWindow* window = windowHandle();
  if (window == nullptr) {
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    return;
  }
  Qt::WindowFlags flags = windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  overrideWindowFlags(flags);
  window->setFlags(flags);
}

// With no active control the dialog itself takes the focus, so that a click on any widget is
// a focus move again.
void FormView::FocusActiveControl() {
  if (ControlBinder* binder = BinderOf(form_.ActiveControl())) {
    binder->TakeFocus();
  } else if (focusWidget() != nullptr) {
    WriteScope writing(writeDepth_);
    setFocus(Qt::OtherFocusReason);
  }
}

// The order of the controls is the tab order.
void FormView::SetTabOrder() {
  QWidget* previous = nullptr;
  for (const auto& binder : binders_) {
    QWidget* widget = binder->widget();
    if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous != nullptr) setTabOrder(previous, widget);
    previous = widget;
  }
}

void FormView::closeEvent(QCloseEvent* event) {
  event->ignore();  // the window closes when the model unloads or hides the form
  RunUserAction(form_, [this] { form_.UserClose(); });
}

// A view shown by itself shows its form (Load, Activate); the Ui shows the form first.
void FormView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!form_.Visible()) RunUserAction(form_, [this] { form_.Show(); });
  FocusActiveControl();
}

void FormView::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) return;
  const forms::ScreenPoint origin = form_.ClientOrigin();
  const QPointF at = event->position();
  const forms::WheelEvent wheel{static_cast<int>(std::floor(origin.x + at.x())),
                                static_cast<int>(std::floor(origin.y + at.y())), delta};
  RunUserAction(form_, [&] { form_.UserWheel(wheel); });
  event->accept();
}

// Enter and Escape belong to the controls; the dialog has no default or cancel button of its
// own.
void FormView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: event->accept(); return;
    default: QDialog::keyPressEvent(event);
  }
}

void FormView::reject() {}

}  // namespace bexel::gui
