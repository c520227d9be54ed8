#pragma once
// Paints the scene of a drawing as a CAD host shows it: a dark ground, the primitives of the
// layers that are on in their colours, culled to the view. Lines of one colour are drawn in
// one call, and glyph outlines are turned into paths once and kept.
#include <QColor>
#include <QPainterPath>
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
  void Reset() { paths_.clear(); }
  // Paints the scene into the painter's device, which is `view.width()` by `view.height()`.
  void Paint(QPainter& painter, const viewer::Scene& scene, const viewer::ViewTransform& view);

 private:
  const QPainterPath& PathOf(const viewer::Scene& scene, std::uint32_t index);

  std::vector<QPainterPath> paths_;  // by primitive; empty until a glyph primitive is first drawn
  std::vector<bool> built_;
};

}  // namespace bexel::gui
