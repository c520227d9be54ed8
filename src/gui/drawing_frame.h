#pragma once
// The drawing as the view last showed it, kept in an image between frames: shown again as it
// is while nothing moved, and while the view is panned moved with the pan, only the strips the
// pan uncovers painted. Such a moved frame is painted again whole once the pan ends, so the
// picture at rest is always the exact one.
#include <QImage>

#include "gui/drawing_painter.h"
#include "viewer/scene.h"
#include "viewer/view_transform.h"

namespace bexel::gui {

class DrawingFrame {
 public:
  // Forgets the kept frame: the scene or what of it shows (layers) changed.
  void Reset();
  // The frame of the scene in the view, at `pixelRatio` device pixels a pixel. `panning`: the
  // view is being panned, and a frame moved from the last one will do.
  const QImage& Render(const viewer::Scene& scene, const viewer::ViewTransform& view, bool panning,
                       double pixelRatio = 1);
  DrawingPainter& painter() { return painter_; }

 private:
  // Moves the kept frame to the view's position and paints the strips it uncovers; false when
  // the view is not the kept one moved by whole device pixels.
  bool Moved(const viewer::Scene& scene, const viewer::ViewTransform& view);

  DrawingPainter painter_;
  QImage image_, spare_;
  viewer::ViewTransform shown_;
  double ratio_ = 1;
  bool valid_ = false;
  bool exact_ = false;  // painted whole for `shown_`, not moved
};

}  // namespace bexel::gui
