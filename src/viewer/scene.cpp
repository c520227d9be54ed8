/*
 * Answers the window's geometric questions about a built scene. Index puts the primitives' boxes
 * and the snap points on two grids over the drawing's extents. Nearest snap, hit testing and
 * crossing selection ask a grid for candidates, then measure each exactly, skipping layers
 * switched off. EntitiesInside needs no grid because it checks every entity's whole box against
 * the window.
 */
#include "viewer/scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bexel::viewer {
namespace {

// About this many grid cells across the drawing's longer side.
constexpr int kGridCells = 256;

double SegmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // t is the projection of p onto a-b, clamped to the segment. A zero-length segment measures to
  // a.
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double DistanceTo(const Primitive& primitive, std::span<const Point> points, Point p) {
  switch (primitive.kind) {
    // A dot measures to its point, and a fill counts only from inside its box, at distance zero.
    case PrimitiveKind::Dot: return points.empty() ? std::numeric_limits<double>::infinity() : Distance(p, points[0]);
    case PrimitiveKind::Fill: return primitive.box.Contains(p) ? 0 : std::numeric_limits<double>::infinity();
    case PrimitiveKind::Stroke: break;
  }
  double best = std::numeric_limits<double>::infinity();
  const std::size_t n = points.size();
  for (std::size_t i = 0; i + 1 < n; ++i) best = std::min(best, SegmentDistance(p, points[i], points[i + 1]));
  if (primitive.closed && n > 2) best = std::min(best, SegmentDistance(p, points[n - 1], points[0]));
  if (n == 1) best = Distance(p, points[0]);
  // Half the line width is taken off and floored at zero: 3 units from the centre line of a stroke
  // 2 wide is 2.
  return std::max(0.0, best - primitive.width / 2);
}

// Whether the segment a-b meets the box (Liang-Barsky clipping).
bool SegmentMeets(Point a, Point b, const Box& box) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  // Each clip narrows the segment's parameter range [t0, t1] against one side. A segment parallel
  // to that side (p of 0) survives only if it lies inside it. An emptied range means a miss.
  const auto clip = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  return clip(-dx, a.x - box.min.x) && clip(dx, box.max.x - a.x) && clip(-dy, a.y - box.min.y) &&
         clip(dy, box.max.y - a.y);
}

Box Grown(const Box& box, double by) {
  Box grown = box;
  grown.min = {box.min.x - by, box.min.y - by};
  grown.max = {box.max.x + by, box.max.y + by};
  return grown;
}

// Whether a drawn part of the primitive lies in the box: a line's segments (with its width), a
// point, a text's box.
bool Meets(const Primitive& primitive, std::span<const Point> points, const Box& box) {
  if (!primitive.box.Intersects(box)) return false;
  switch (primitive.kind) {
    case PrimitiveKind::Dot: return !points.empty() && box.Contains(points[0]);
    case PrimitiveKind::Fill: return true;
    case PrimitiveKind::Stroke: break;
  }
  // The window grows by half the line width, so a thick line that touches it only with its edge
  // still meets it.
  const Box window = Grown(box, primitive.width / 2);
  const std::size_t n = points.size();
  if (n == 1) return window.Contains(points[0]);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (SegmentMeets(points[i], points[i + 1], window)) return true;
  }
  // A closed outline also tests its closing segment from the last point back to the first.
  return primitive.closed && n > 2 && SegmentMeets(points[n - 1], points[0], window);
}

Box Around(Point at, double radius) {
  Box box;
  box.Add(Point{at.x - radius, at.y - radius});
  box.Add(Point{at.x + radius, at.y + radius});
  return box;
}

}  // namespace

void Scene::Index() {
  // The snap points are added to the bounds so that snaps outside the extents still get cells of
  // their own.
  Box bounds = extents;
  for (const SnapPoint& snap : snaps) bounds.Add(snap.at);
  primitiveGrid_.Reset(bounds, kGridCells);
  for (std::uint32_t i = 0; i < primitives.size(); ++i) primitiveGrid_.Insert(i, primitives[i].box);
  primitiveGrid_.Build();
  snapGrid_.Reset(bounds, kGridCells);
  // Snaps go in as boxes of zero size at their point.
  for (std::uint32_t i = 0; i < snaps.size(); ++i) snapGrid_.Insert(i, Around(snaps[i].at, 0));
  snapGrid_.Build();
}

std::optional<SnapPoint> Scene::NearestSnap(Point at, double aperture) const {
  std::optional<SnapPoint> best;
  double bestDistance = aperture;
  for (std::uint32_t i : snapGrid_.Query(Around(at, aperture))) {
    const SnapPoint& snap = snaps[i];
    if (snap.layer < layers.size() && !layers[snap.layer].on) continue;
    const double d = Distance(at, snap.at);
    // With <=, a later snap at an equal distance replaces an earlier one. Nothing farther than the
    // aperture is taken, and a layer number outside the table counts as on.
    if (d <= bestDistance) {
      bestDistance = d;
      best = snap;
    }
  }
  return best;
}

std::optional<std::uint32_t> Scene::HitEntity(Point at, double tolerance) const {
  std::optional<std::uint32_t> best;
  double bestDistance = tolerance;
  for (std::uint32_t i : primitiveGrid_.Query(Around(at, tolerance))) {
    const Primitive& primitive = primitives[i];
    if (primitive.layer < layers.size() && !layers[primitive.layer].on) continue;
    const double d = DistanceTo(primitive, PointsOf(primitive), at);
    if (d <= bestDistance) {
      bestDistance = d;
      best = primitive.entity;
    }
  }
  for (std::uint32_t i = 0; i < entities.size(); ++i) {
    // A text whose box holds the point wins over every primitive unless one of them was hit at
    // distance zero. Among several such texts the last one wins.
    if (entities[i].kind == EntityKind::Text && entities[i].box.Contains(at) && bestDistance > 0) best = i;
  }
  return best;
}

std::vector<std::uint32_t> Scene::EntitiesInside(const Box& window) const {
  std::vector<std::uint32_t> inside;
  for (std::uint32_t i = 0; i < entities.size(); ++i) {
    const SceneEntity& entity = entities[i];
    if (!LayerOn(entity.layer)) continue;
    // Only entities whose whole box lies in the window count. Entities with an empty box never do.
    if (!entity.box.Empty() && window.Contains(entity.box.min) && window.Contains(entity.box.max)) inside.push_back(i);
  }
  return inside;
}

std::vector<std::uint32_t> Scene::EntitiesCrossing(const Box& window) const {
  std::vector<std::uint32_t> crossing = EntitiesInside(window);
  for (std::uint32_t i : primitiveGrid_.Query(window)) {
    const Primitive& primitive = primitives[i];
    const SceneEntity& entity = entities[primitive.entity];
    if (!LayerOn(entity.layer) || !LayerOn(primitive.layer)) continue;
    if (Meets(primitive, PointsOf(primitive), window)) crossing.push_back(primitive.entity);
  }
  // Entities found both inside and crossing, or through several primitives, appear once, in
  // ascending order.
  std::sort(crossing.begin(), crossing.end());
  crossing.erase(std::unique(crossing.begin(), crossing.end()), crossing.end());
  return crossing;
}

std::optional<std::uint32_t> Scene::LayerIndex(const std::string& name) const {
  for (std::uint32_t i = 0; i < layers.size(); ++i) {
    if (layers[i].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace bexel::viewer
