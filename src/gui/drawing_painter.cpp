#include "gui/drawing_painter.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <unordered_map>

namespace bexel::gui {
namespace {

using viewer::Primitive;
using viewer::PrimitiveKind;

// Texts smaller than this many pixels are drawn as their box's baseline, as CAD hosts do.
constexpr double kLeastGlyphPixels = 3;

std::uint32_t Key(viewer::Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }
QColor ColorOf(viewer::Rgb c) { return QColor(c.r, c.g, c.b); }

QPointF Screen(const viewer::ViewTransform& view, Point p) {
  const Point s = view.ToScreen(p);
  return {s.x, s.y};
}

}  // namespace

const QPainterPath& DrawingPainter::PathOf(const viewer::Scene& scene, std::uint32_t index) {
  if (paths_.size() != scene.primitives.size()) {
    paths_.assign(scene.primitives.size(), {});
    built_.assign(scene.primitives.size(), false);
  }
  if (!built_[index]) {
    const Primitive& primitive = scene.primitives[index];
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    std::uint32_t begin = 0;
    for (std::uint32_t end : primitive.contourEnds) {
      QPolygonF contour;
      for (std::uint32_t i = begin; i < end; ++i) contour << QPointF(primitive.points[i].x, primitive.points[i].y);
      path.addPolygon(contour);
      path.closeSubpath();
      begin = end;
    }
    paths_[index] = std::move(path);
    built_[index] = true;
  }
  return paths_[index];
}

void DrawingPainter::Paint(QPainter& painter, const viewer::Scene& scene, const viewer::ViewTransform& view) {
  painter.fillRect(QRectF(0, 0, view.width(), view.height()), kDrawingBackground);
  const double scale = view.scale();
  std::unordered_map<std::uint32_t, std::vector<QLineF>> lines;  // hairlines by colour
  const QTransform toScreen(scale, 0, 0, -scale, view.width() / 2 - view.center().x * scale,
                            view.height() / 2 + view.center().y * scale);
  const viewer::Box visible = view.Visible();
  for (std::uint32_t index : scene.PrimitivesIn(visible)) {
    const Primitive& primitive = scene.primitives[index];
    if (primitive.layer < scene.layers.size() && !scene.layers[primitive.layer].on) continue;
    if (!primitive.box.Intersects(visible)) continue;
    const auto& points = primitive.points;
    if (primitive.kind == PrimitiveKind::Dot) {
      const QPointF at = Screen(view, points[0]);
      painter.fillRect(QRectF(at.x() - 1, at.y() - 1, 3, 3), ColorOf(primitive.color));
      continue;
    }
    if (primitive.kind == PrimitiveKind::Fill) {
      const double pixels = (primitive.box.max.y - primitive.box.min.y) * scale;
      if (pixels < kLeastGlyphPixels) {
        lines[Key(primitive.color)].emplace_back(Screen(view, primitive.box.min),
                                                 Screen(view, {primitive.box.max.x, primitive.box.min.y}));
        continue;
      }
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setTransform(toScreen, true);
      painter.fillPath(PathOf(scene, index), ColorOf(primitive.color));
      painter.restore();
      continue;
    }
    const double width = primitive.width * scale;
    if (width > 1.5) {
      QPolygonF polygon;
      for (const Point& p : points) polygon << Screen(view, p);
      painter.setPen(QPen(ColorOf(primitive.color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      if (primitive.closed)
        painter.drawPolygon(polygon);
      else
        painter.drawPolyline(polygon);
      continue;
    }
    auto& batch = lines[Key(primitive.color)];
    QPointF previous = Screen(view, points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) {
      const QPointF next = Screen(view, points[i]);
      batch.emplace_back(previous, next);
      previous = next;
    }
    if (primitive.closed && points.size() > 2) batch.emplace_back(previous, Screen(view, points[0]));
  }
  painter.setBrush(Qt::NoBrush);
  for (const auto& [key, batch] : lines) {
    painter.setPen(QPen(QColor::fromRgb(static_cast<QRgb>(key)), 0));
    painter.drawLines(batch.data(), static_cast<int>(batch.size()));
  }
}

}  // namespace bexel::gui
