/*
 * Wraps a picture box model in a QWidget. The constructor subscribes to the model's Changed
 * signal, so property changes repaint the widget or swap its cursor, and the destructor
 * unsubscribes with the stored connection id. ToModel converts mouse presses, moves, releases and
 * double clicks to user units, which then go to the MouseForwarder inside RunUserAction on the
 * parent form. Wheel turns go to the form itself, in screen pixels.
 */
#include "gui/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "forms/form.h"
#include "forms/user.h"
#include "gui/picture_painter.h"
#include "gui/qt_convert.h"
#include "gui/user_action.h"

namespace bexel::gui {

PictureWidget::PictureWidget(forms::PictureBox& picture, QWidget* parent)
    : QWidget(parent), picture_(picture), mouse_(picture) {
  setFocusPolicy(Qt::TabFocus);  // pictures do not take the focus when clicked
  // Qt skips erasing the background before paintEvent and leaves the display list to cover the
  // widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // MouseMove fires without a button too, as on the platform
  // The lambda captures this, so the destructor must disconnect before the widget is gone.
  connection_ = picture_.Changed.Connect([this](const forms::Control&, forms::Property property) { Follow(property); });
  // Sets the cursor for the pointer shape the picture already has at construction.
  Follow(forms::Property::MousePointer);
}

PictureWidget::~PictureWidget() { picture_.Changed.Disconnect(connection_); }

QSize PictureWidget::sizeHint() const { return QSize(picture_.PixelWidth(), picture_.PixelHeight()); }

// Only picture, back colour and font changes need a repaint, and only the pointer shape changes
// the cursor; every other property is ignored.
void PictureWidget::Follow(forms::Property property) {
  switch (property) {
    case forms::Property::Picture:
    case forms::Property::BackColor:
    case forms::Property::Font: update(); break;
    case forms::Property::MousePointer:
      // The custom shape is shown as a closed hand; any other shape drops the widget's own cursor
      // and so inherits its parent's.
      if (picture_.MousePointer() == forms::PointerShape::Custom) {
        setCursor(Qt::ClosedHandCursor);
      } else {
        unsetCursor();
      }
      break;
    default: break;
  }
}

forms::MouseEvent PictureWidget::ToModel(QPointF pixel, int button, Qt::KeyboardModifiers modifiers) const {
  const Point user = forms::ToUser(picture_.Coordinates(), forms::PixelPoint{pixel.x(), pixel.y()});
  return forms::MouseEvent{button, ShiftOf(modifiers), user.x, user.y};
}

void PictureWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // A copy of the widget's current palette, so system colours follow the active style.
  const QPalette colours = palette();
  PaintPictureBox(painter, picture_, &colours);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  const auto model = ToModel(event->position(), ButtonOf(event->button()), event->modifiers());
  RunUserAction(picture_.Parent(), [&] { mouse_.Press(model); });
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  // Moves report every held button as a mask (ButtonsOf), while press, release and double click
  // report the one button that changed (ButtonOf).
  const auto model = ToModel(event->position(), ButtonsOf(event->buttons()), event->modifiers());
  RunUserAction(picture_.Parent(), [&] { mouse_.Move(model); });
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  const auto model = ToModel(event->position(), ButtonOf(event->button()), event->modifiers());
  // The forwarder is told whether the pointer was released over the widget, tested against the
  // widget rectangle in its own pixels.
  const bool over = rect().contains(event->position().toPoint());
  RunUserAction(picture_.Parent(), [&] { mouse_.Release(model, over); });
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const auto model = ToModel(event->position(), ButtonOf(event->button()), event->modifiers());
  RunUserAction(picture_.Parent(), [&] { mouse_.DoubleClick(model); });
}

// The pointer goes to the model in the screen pixels of the form's own geometry, the frame in
// which the model places its pictures.
void PictureWidget::wheelEvent(QWheelEvent* event) {
  // Only vertical turns are handled; a purely horizontal turn is ignored so that Qt passes it on
  // to the parent widget.
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    event->ignore();
    return;
  }
  const forms::CoordinateSystem& system = picture_.Coordinates();
  // The screen position of the picture's top-left user corner is added to the widget-relative
  // pointer and floored; e.g. a corner x of 120.0 and a pointer x of 5.7 give 125.
  const forms::ScreenPoint corner = forms::ScreenPointOf(picture_, Point{system.left, system.top});
  const QPointF pixel = event->position();
  const forms::WheelEvent wheel{static_cast<int>(std::floor(corner.x + pixel.x())),
                                static_cast<int>(std::floor(corner.y + pixel.y())), delta};
  RunUserAction(picture_.Parent(), [&] { picture_.Parent().UserWheel(wheel); });
  event->accept();
}

}  // namespace bexel::gui
