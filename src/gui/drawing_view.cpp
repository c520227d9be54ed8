/*
 * A widget over a scene pointer and a view transform: it draws the frame kept by DrawingFrame,
 * then, while picking, the selection window, rubber band, crosshair and snap marker. Wheel turns
 * and middle-button drags change the transform through ViewChanged, which repaints and calls
 * onViewChanged. Left presses while picking, and the release of a long enough drag from a
 * selection corner, go out through onPoint as snapped drawing points.
 */
#include "gui/drawing_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace bexel::gui {
namespace {

// One notch of the wheel zooms by this factor.
constexpr double kWheelZoom = 1.25;
// Qt reports wheel turns in eighths of a degree, 120 for a standard notch.
constexpr double kNotch = 120;
const QColor kSnapMarker{255, 200, 0};
const QColor kCrosshair{200, 200, 200};
const QColor kWindowFill{60, 110, 220, 50};
const QColor kCrossingFill{60, 200, 90, 50};
// A press and release further apart than this (pixels) is a drag.
constexpr double kDragPixels = 4;

}  // namespace

DrawingView::DrawingView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  // paintEvent covers every pixel, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 150);
}

// The scene is held by pointer only. The kept frame belongs to the old scene, so it is dropped.
void DrawingView::SetScene(const viewer::Scene* scene, bool fit) {
  scene_ = scene;
  frame_.Reset();
  if (fit) ZoomExtents();
  update();
}

void DrawingView::Redraw() {
  frame_.Reset();
  update();
}

void DrawingView::ZoomExtents() {
  // Sized before fitting, so the fit uses the widget's current size.
  view_.Resize(width(), height());
  if (scene_ != nullptr) view_.Fit(scene_->extents);
  ViewChanged();
}

void DrawingView::StartPick(std::optional<Point> from) {
  picking_ = true;
  rubberFrom_ = from;
  setCursor(Qt::CrossCursor);
  update();
}

void DrawingView::EndPick() {
  picking_ = false;
  rubberFrom_.reset();
  unsetCursor();
  update();
}

void DrawingView::SetSnap(bool on) {
  snap_ = on;
  update();
}

void DrawingView::SetSelectionWindow(std::optional<Point> corner) {
  selectionCorner_ = corner;
  update();
}

void DrawingView::SetHighlighted(std::vector<std::uint32_t> entities) {
  highlighted_ = std::move(entities);
  update();
}

Point DrawingView::PointAt(QPointF screen) const {
  const Point at = view_.ToDrawing({screen.x(), screen.y()});
  if (snap_ && scene_ != nullptr) {
    // Aperture pixels to drawing units: 10 pixels at scale 2 is 5 units.
    if (const auto snap = scene_->NearestSnap(at, kAperture / view_.scale())) return snap->at;
  }
  return at;
}

void DrawingView::ViewChanged() {
  update();
  if (onViewChanged) onViewChanged();
}

void DrawingView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (scene_ == nullptr) {
    painter.fillRect(rect(), kDrawingBackground);
    return;
  }
  // While the middle button pans, the last frame moved will do; at rest the exact one.
  painter.drawImage(QPointF(0, 0), frame_.Render(*scene_, view_, panFrom_.has_value(), devicePixelRatioF()));
  if (!highlighted_.empty()) frame_.painter().PaintHighlighted(painter, *scene_, view_, highlighted_);
  // The overlays need picking on and a pointer position, which arrives with the first move.
  if (!picking_ || !pointer_) return;
  if (selectionCorner_) {
    const Point corner = view_.ToScreen(*selectionCorner_);
    // A pointer left of the corner makes a crossing window, dashed with a green fill; otherwise
    // the window is solid with a blue fill.
    const bool crossing = pointer_->x() < corner.x;
    painter.setPen(QPen(kCrosshair, 0, crossing ? Qt::DashLine : Qt::SolidLine));
    painter.setBrush(crossing ? kCrossingFill : kWindowFill);
    painter.drawRect(QRectF(QPointF(corner.x, corner.y), *pointer_).normalized());
    painter.setBrush(Qt::NoBrush);
  }
  const Point target = PointAt(*pointer_);
  const Point s = view_.ToScreen(target);
  const QPointF at(s.x, s.y);
  if (rubberFrom_) {
    const Point from = view_.ToScreen(*rubberFrom_);
    painter.setPen(QPen(kCrosshair, 0, Qt::DashLine));
    painter.drawLine(QPointF(from.x, from.y), at);
  }
  painter.setPen(QPen(kCrosshair, 0));
  painter.drawLine(QPointF(0, pointer_->y()), QPointF(width(), pointer_->y()));
  painter.drawLine(QPointF(pointer_->x(), 0), QPointF(pointer_->x(), height()));
  // The marker appears only when a snap lies within the aperture of the raw pointer, and it sits
  // on the snapped point.
  if (snap_ && scene_->NearestSnap(view_.ToDrawing({pointer_->x(), pointer_->y()}), kAperture / view_.scale())) {
    painter.setPen(QPen(kSnapMarker, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(at.x() - 5, at.y() - 5, 10, 10));
  }
}

void DrawingView::resizeEvent(QResizeEvent*) {
  // A view of at most 1 by 1 counts as never sized, so the first real size fits the scene.
  const bool first = view_.width() <= 1 && view_.height() <= 1;
  view_.Resize(width(), height());
  if (first && scene_ != nullptr) view_.Fit(scene_->extents);
  ViewChanged();
}

void DrawingView::wheelEvent(QWheelEvent* event) {
  // 240 eighths of a degree is 2 notches, a factor of 1.25 squared, 1.5625; -120 gives 0.8. A
  // purely sideways wheel gives 0 and is ignored.
  const double notches = event->angleDelta().y() / kNotch;
  if (notches == 0) return;
  const QPointF at = event->position();
  view_.ZoomAbout({at.x(), at.y()}, std::pow(kWheelZoom, notches));
  ViewChanged();
}

void DrawingView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    panFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
    return;
  }
  if (event->button() == Qt::LeftButton && picking_ && onPoint) {
    pressedAt_ = event->position();
    onPoint(PointAt(event->position()));
  }
}

void DrawingView::mouseMoveEvent(QMouseEvent* event) {
  pointer_ = event->position();
  if (panFrom_) {
    // Each move pans by the step since the last one, so the anchor moves with it.
    const QPointF delta = event->position() - *panFrom_;
    panFrom_ = event->position();
    view_.Pan(delta.x(), delta.y());
    ViewChanged();
  } else if (picking_) {
    update();
  }
  if (onMoved) onMoved(view_.ToDrawing({pointer_->x(), pointer_->y()}));
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const std::optional<QPointF> pressed = pressedAt_;
    pressedAt_.reset();
    // A press at (10, 10) and a release at (13, 13) are 4.24 pixels apart, so this is a drag and
    // the release gives the window's second point. A plain click already gave its point on press.
    if (picking_ && selectionCorner_ && pressed && onPoint &&
        QLineF(*pressed, event->position()).length() > kDragPixels) {
      onPoint(PointAt(event->position()));
    }
    return;
  }
  if (event->button() != Qt::MiddleButton) return;
  panFrom_.reset();
  update();  // the exact picture where the pan stopped
  if (picking_)
    setCursor(Qt::CrossCursor);
  else
    unsetCursor();
}

void DrawingView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    ZoomExtents();
    return;
  }
  // Any other double click counts as a press, so the second click of a quick pair is not lost.
  mousePressEvent(event);
}

}  // namespace bexel::gui
