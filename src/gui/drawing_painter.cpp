/*
 * Turns a scene into QPainter calls for a view, culling each primitive by its box and its layer.
 * Dots become 3-pixel squares and anything under a pixel becomes a point. Fills become glyph
 * paths, or a baseline when tiny, and wide strokes are drawn at once. Hairlines are gathered per
 * colour and drawn last, one call per colour. Glyph paths are built on first use and kept by
 * outline index until Reset.
 */
#include "gui/drawing_painter.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>

namespace bexel::gui {
namespace {

using viewer::Primitive;
using viewer::PrimitiveKind;

// Texts smaller than this many pixels are drawn as their box's baseline, as CAD hosts do.
constexpr double kLeastGlyphPixels = 3;

QColor ColorOf(viewer::Rgb c) { return QColor(c.r, c.g, c.b); }

QPointF Screen(const viewer::ViewTransform& view, Point p) {
  const Point s = view.ToScreen(p);
  return {s.x, s.y};
}

}  // namespace

const QPainterPath& DrawingPainter::PathOf(const viewer::Scene& scene, std::uint32_t outline) {
  // The cache is rebuilt here only when the outline count changes; a new scene with the same count
  // needs Reset.
  if (paths_.size() != scene.outlines.size()) {
    paths_.assign(scene.outlines.size(), {});
    built_.assign(scene.outlines.size(), false);
  }
  if (!built_[outline]) {
    const viewer::GlyphOutline& glyphs = scene.outlines[outline];
    QPainterPath path;
    // Odd-even fill, so contours lying inside others, such as the holes of letters, are cut out.
    path.setFillRule(Qt::OddEvenFill);
    std::uint32_t begin = 0;
    // Each entry of ends is the exclusive end of a contour in points: ends {4, 9} gives points 0
    // to 3 and 4 to 8.
    for (std::uint32_t end : glyphs.ends) {
      QPolygonF contour;
      for (std::uint32_t i = begin; i < end; ++i) contour << QPointF(glyphs.points[i].x, glyphs.points[i].y);
      path.addPolygon(contour);
      path.closeSubpath();
      begin = end;
    }
    paths_[outline] = std::move(path);
    built_[outline] = true;
  }
  return paths_[outline];
}

DrawingPainter::Batch& DrawingPainter::BatchOf(viewer::Rgb color) {
  // The last batch found is tried first, then a linear search; a colour with no batch gets a new
  // one.
  if (lastBatch_ < batches_.size() && batches_[lastBatch_].color == color) return batches_[lastBatch_];
  for (lastBatch_ = 0; lastBatch_ < batches_.size(); ++lastBatch_) {
    if (batches_[lastBatch_].color == color) return batches_[lastBatch_];
  }
  batches_.push_back({color, {}, {}});
  return batches_.back();
}

void DrawingPainter::Paint(QPainter& painter, const viewer::Scene& scene, const viewer::ViewTransform& view) {
  Paint(painter, scene, view, QRectF(0, 0, view.width(), view.height()));
}

void DrawingPainter::Paint(QPainter& painter, const viewer::Scene& scene, const viewer::ViewTransform& view,
                           const QRectF& area) {
  // Clipping is set only for a partial area. The background fill is what covers the stale pixels
  // of a moved frame.
  const bool whole = area.contains(QRectF(0, 0, view.width(), view.height()));
  painter.save();
  if (!whole) painter.setClipRect(area);
  painter.fillRect(area, kDrawingBackground);
  // screen = (x s + ox, -y s + oy)
  const double scale = view.scale();
  // The view's centre maps to the middle of the device: 800 by 600 at scale 2 with centre (10, 5)
  // gives ox 380 and oy 310, and (10, 5) lands at (400, 300).
  const double ox = view.width() / 2 - view.center().x * scale, oy = view.height() / 2 + view.center().y * scale;
  const auto screen = [=](const Point& p) { return QPointF(p.x * scale + ox, oy - p.y * scale); };
  // The same mapping as the lambda, as a matrix that can be composed with glyph placements.
  const QTransform toScreen(scale, 0, 0, -scale, ox, oy);
  // What a pixel beyond the area may still touch: hairlines and points reach a pixel over.
  viewer::Box visible;
  // Corners are taken two pixels outside the area. Adding both to the box makes their order after
  // the y flip irrelevant.
  visible.Add(view.ToDrawing({area.left() - 2, area.top() - 2}));
  visible.Add(view.ToDrawing({area.right() + 2, area.bottom() + 2}));
  // One screen pixel in drawing units: at scale 4, 0.25.
  const double pixel = 1 / scale;
  // Cleared, not dropped, so their storage is reused.
  for (Batch& batch : batches_) {
    batch.lines.clear();
    batch.points.clear();
  }
  for (std::uint32_t index : scene.PrimitivesIn(visible)) {
    const Primitive& primitive = scene.primitives[index];
    if (!scene.LayerOn(primitive.layer)) continue;
    const viewer::Box& box = primitive.box;
    if (!box.Intersects(visible)) continue;
    const auto points = scene.PointsOf(primitive);
    // Fills are drawn from their placement and may have no points. For the rest this also guards
    // points[0] below.
    if (primitive.kind != PrimitiveKind::Fill && points.empty()) continue;
    if (primitive.kind == PrimitiveKind::Dot) {
      const QPointF at = screen(points[0]);
      painter.fillRect(QRectF(at.x() - 1, at.y() - 1, 3, 3), ColorOf(primitive.color));
      continue;
    }
    // Smaller than a pixel either way: a point.
    if (box.max.x - box.min.x < pixel && box.max.y - box.min.y < pixel) {
      BatchOf(primitive.color).points.push_back(screen(box.min));
      continue;
    }
    if (primitive.kind == PrimitiveKind::Fill) {
      // Box height in pixels; under 3 the text becomes a hairline along the box's bottom edge.
      const double pixels = (box.max.y - box.min.y) * scale;
      if (pixels < kLeastGlyphPixels) {
        BatchOf(primitive.color).lines.emplace_back(screen(box.min), screen({box.max.x, box.min.y}));
        continue;
      }
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing, true);
      const viewer::GlyphPlacement& place = scene.PlacementOf(primitive);
      // Outline coordinates go to drawing by the placement, then to screen, combined with the
      // painter's current transform.
      painter.setTransform(QTransform(place.a, place.b, place.c, place.d, place.e, place.f) * toScreen, true);
      painter.fillPath(PathOf(scene, place.outline), ColorOf(primitive.color));
      painter.restore();
      continue;
    }
    // Pen width in pixels; up to 1.5 the stroke joins the hairline batch instead.
    const double width = primitive.width * scale;
    if (width > 1.5) {
      QPolygonF polygon;
      polygon.reserve(static_cast<qsizetype>(points.size()));
      for (const Point& p : points) polygon << screen(p);
      painter.setPen(QPen(ColorOf(primitive.color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      if (primitive.closed)
        painter.drawPolygon(polygon);
      else
        painter.drawPolyline(polygon);
      continue;
    }
    auto& lines = BatchOf(primitive.color).lines;
    QPointF previous = screen(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) {
      const QPointF next = screen(points[i]);
      lines.emplace_back(previous, next);
      previous = next;
    }
    // A closing segment is added only with three or more points; with two it would repeat the only
    // segment.
    if (primitive.closed && points.size() > 2) lines.emplace_back(previous, screen(points[0]));
  }
  painter.setBrush(Qt::NoBrush);
  for (const Batch& batch : batches_) {
    if (batch.lines.empty() && batch.points.empty()) continue;
    // Width 0 is Qt's cosmetic pen: one device pixel whatever the transform.
    painter.setPen(QPen(ColorOf(batch.color), 0));
    if (!batch.lines.empty()) painter.drawLines(batch.lines.data(), static_cast<int>(batch.lines.size()));
    if (!batch.points.empty()) painter.drawPoints(batch.points.data(), static_cast<int>(batch.points.size()));
  }
  painter.restore();
}

void DrawingPainter::PaintHighlighted(QPainter& painter, const viewer::Scene& scene, const viewer::ViewTransform& view,
                                      const std::vector<std::uint32_t>& entities) {
  const viewer::Box visible = view.Visible();
  painter.save();
  painter.setBrush(Qt::NoBrush);
  for (std::uint32_t index : scene.PrimitivesIn(visible)) {
    const Primitive& primitive = scene.primitives[index];
    // binary_search needs entities sorted ascending.
    if (!std::binary_search(entities.begin(), entities.end(), primitive.entity)) continue;
    if (!scene.LayerOn(primitive.layer)) continue;
    QPolygonF polygon;
    if (primitive.kind == PrimitiveKind::Stroke) {
      const auto points = scene.PointsOf(primitive);
      for (const Point& p : points) polygon << Screen(view, p);
      // drawPolyline does not close, so the first point is repeated.
      if (primitive.closed && !points.empty()) polygon << Screen(view, points.front());
    } else {
      // texts and points: their box
      const Point a = view.ToScreen(primitive.box.min), b = view.ToScreen(primitive.box.max);
      // Box corners on screen, normalized because the y flip swaps top and bottom, then widened by
      // two pixels on each side.
      polygon = QPolygonF(QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized().adjusted(-2, -2, 2, 2));
      polygon << polygon.front();
    }
    // Dark under light dashes, so that the chosen show on any colour.
    painter.setPen(QPen(kDrawingBackground, 3));
    painter.drawPolyline(polygon);
    painter.setPen(QPen(ColorOf(primitive.color).lighter(150), 1, Qt::DashLine));
    painter.drawPolyline(polygon);
  }
  painter.restore();
}

}  // namespace bexel::gui
