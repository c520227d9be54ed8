#pragma once
// The drawing area of the drawing window: paints the scene, zooms about the pointer on the
// wheel, pans with the middle button (a double click on it zooms to the extents), shows the
// snap marker and the rubber band while a point is picked, and hands clicks and the pick
// window on as drawing points. It keeps no drawing logic: the scene and the view transform
// know the geometry.
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "gui/drawing_frame.h"
#include "viewer/scene.h"
#include "viewer/view_transform.h"

namespace bexel::gui {

class DrawingView : public QWidget {
 public:
  explicit DrawingView(QWidget* parent = nullptr);

  // Shows a scene (kept by the caller); `fit` zooms to its extents.
  void SetScene(const viewer::Scene* scene, bool fit);
  // What of the scene shows changed (a layer switched on or off): paints it again.
  void Redraw();
  void ZoomExtents();
  viewer::ViewTransform& transform() { return view_; }
  const viewer::ViewTransform& transform() const { return view_; }

  // Picking: while on, clicks give points (snapped when the snap is on) and the pointer shows the
  // snap marker, and a rubber band runs from `from` when given.
  void StartPick(std::optional<Point> from);
  void EndPick();
  bool Picking() const { return picking_; }
  void SetSnap(bool on);
  bool Snap() const { return snap_; }
  // A selection window from `corner` to the pointer while given (solid from left to right, dashed
  // from right to left); a drag from it ends it on release as a second click does.
  void SetSelectionWindow(std::optional<Point> corner);
  // The entities (scene indexes, ascending) shown as chosen.
  void SetHighlighted(std::vector<std::uint32_t> entities);
  // The point a click at `screen` gives: the nearest snap point within the aperture when the
  // snap is on, else the drawing point under it.
  Point PointAt(QPointF screen) const;
  // The snap aperture in pixels.
  static constexpr double kAperture = 10;

  std::function<void(Point)> onPoint;   // a click while picking
  std::function<void(Point)> onMoved;   // the pointer's drawing point
  std::function<void()> onViewChanged;  // zoom or pan

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void ViewChanged();

  const viewer::Scene* scene_ = nullptr;
  viewer::ViewTransform view_;
  DrawingFrame frame_;
  bool picking_ = false;
  bool snap_ = true;
  std::optional<Point> rubberFrom_;
  std::optional<QPointF> pointer_;
  std::optional<QPointF> panFrom_;
  std::optional<Point> selectionCorner_;
  std::optional<QPointF> pressedAt_;
  std::vector<std::uint32_t> highlighted_;
};

}  // namespace bexel::gui
