#pragma once
// Paints the scene of a drawing as a CAD host shows it: a dark ground, the primitives of the
// layers that are on in their colours, culled to the view. Lines of one colour are drawn in
// one call, what is smaller than a pixel as a point, and glyph outlines are turned into paths
// once and kept.
#include <QColor>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

#include "viewer/scene.h"
#include "viewer/view_transform.h"

class QPainter;

namespace bexel::gui {

// The window's background.
inline const QColor kDrawingBackground{33, 40, 48};

class DrawingPainter {
 public:
  // Forgets the kept paths: call when the scene is rebuilt.
  void Reset() {
    paths_.clear();
    built_.clear();
  }
  // Paints the scene into the painter's device, which is `view.width()` by `view.height()`.
  void Paint(QPainter& painter, const viewer::Scene& scene, const viewer::ViewTransform& view);
  // Paints only `area` (pixels) of it, the rest of the device left as it is.
  void Paint(QPainter& painter, const viewer::Scene& scene, const viewer::ViewTransform& view, const QRectF& area);
  // Paints the primitives of the chosen entities (ascending scene indexes) over the drawing,
  // dashed, as chosen entities show.
  void PaintHighlighted(QPainter& painter, const viewer::Scene& scene, const viewer::ViewTransform& view,
                        const std::vector<std::uint32_t>& entities);

 private:
  // Hairlines and points of one colour, drawn together after the rest.
  struct Batch {
    viewer::Rgb color;
    std::vector<QLineF> lines;
    std::vector<QPointF> points;
  };
  Batch& BatchOf(viewer::Rgb color);
  const QPainterPath& PathOf(const viewer::Scene& scene, std::uint32_t outline);

  std::vector<QPainterPath> paths_;  // by glyph outline; empty until it is first drawn
  std::vector<bool> built_;
  std::vector<Batch> batches_;  // kept between frames for their storage
  std::size_t lastBatch_ = 0;
};

}  // namespace bexel::gui
