#pragma once
// The drawing as the window draws it: every model-space entity turned into primitives in
// drawing units with their resolved colours (by layer, by block, true colour), the points a
// pick snaps to, and grids that find what a view or a pick meets. Built once per change of the
// drawing; the view only paints the primitives.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "viewer/colors.h"
#include "viewer/grid_index.h"
#include "viewer/layers.h"
#include "viewer/view_transform.h"

namespace bexel::host::embedded {
class Drawing;
}

namespace bexel::viewer {

enum class PrimitiveKind {
  Stroke,  // a line through `points`, closed when `closed`
  Fill,    // a text's glyphs: an outline of the scene placed (Scene::PlacementOf), filled even-odd
  Dot,     // a point entity: `points[0]`
};

// A primitive's points are a run of the scene's `points` (Scene::PointsOf), so that painting
// reads them in one sweep instead of from a heap block each.
struct Primitive {
  PrimitiveKind kind = PrimitiveKind::Stroke;
  Rgb color;
  bool closed = false;
  double width = 0;                    // drawing units; 0: one pixel whatever the zoom
  std::uint32_t first = 0, count = 0;  // its points in Scene::points; a Fill: its placement, no points
  Box box;
  std::uint32_t entity = 0;  // the model-space entity it comes from (its index)
  std::uint32_t layer = 0;   // index into Scene::layers: the layer that switches it on and off
};

// The glyph contours of a text laid out at the origin, unturned, in drawing units: kept once for
// every text of the same string, font, height, width factor and alignment.
struct GlyphOutline {
  std::vector<Point> points;
  std::vector<std::uint32_t> ends;  // where each contour ends
  Box box;
};

// Where a text's outline goes: x' = a x + c y + e, y' = b x + d y + f.
struct GlyphPlacement {
  std::uint32_t outline = 0;
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

enum class EntityKind { Line, Polyline, Dimension, Text, Point, BlockReference, Other };

struct SceneEntity {
  EntityKind kind = EntityKind::Other;
  std::string text;         // a text entity's string
  Box box;                  // of all its primitives; empty when nothing of it is drawn
  std::uint32_t layer = 0;  // its own layer (a block reference's, not its block entities')
};

enum class SnapKind { End, Middle, Insertion };

struct SnapPoint {
  Point at;
  SnapKind kind = SnapKind::End;
  std::uint32_t layer = 0;
};

class Scene {
 public:
  std::vector<LayerInfo> layers;
  std::vector<Primitive> primitives;
  std::vector<Point> points;  // of all primitives, each one's in a run
  std::vector<GlyphOutline> outlines;
  std::vector<GlyphPlacement> placements;  // of the Fill primitives
  std::vector<SceneEntity> entities;       // one per model-space entity, in drawing order
  std::vector<SnapPoint> snaps;
  Box extents;

  std::span<const Point> PointsOf(const Primitive& primitive) const {
    return {points.data() + primitive.first, primitive.count};
  }
  const GlyphPlacement& PlacementOf(const Primitive& fill) const { return placements[fill.first]; }
  // Indexes the primitives and snap points; BuildScene calls it.
  void Index();
  // The primitives that may meet `box`, in drawing order.
  std::vector<std::uint32_t> PrimitivesIn(const Box& box) const { return primitiveGrid_.Query(box); }
  // The snap point nearest to `at` within `aperture` (drawing units), on a layer that is on.
  std::optional<SnapPoint> NearestSnap(Point at, double aperture) const;
  // The entity whose drawn primitives pass nearest to `at` within `tolerance`, the last drawn on
  // a tie; texts are hit anywhere in their box.
  std::optional<std::uint32_t> HitEntity(Point at, double tolerance) const;
  // The entities on layers that are on lying wholly inside `window` (a selection window), ascending.
  std::vector<std::uint32_t> EntitiesInside(const Box& window) const;
  // The entities on layers that are on that lie inside `window` or that a drawn part of them
  // crosses (a crossing window), ascending.
  std::vector<std::uint32_t> EntitiesCrossing(const Box& window) const;
  std::optional<std::uint32_t> LayerIndex(const std::string& name) const;
  bool LayerOn(std::uint32_t layer) const { return layer >= layers.size() || layers[layer].on; }

 private:
  GridIndex primitiveGrid_;
  GridIndex snapGrid_;
};

// The scene of the drawing's model space.
Scene BuildScene(const host::embedded::Drawing& drawing);

}  // namespace bexel::viewer
