// The scene of a drawing: each entity kind turned into primitives at the right places and in the
// colours a CAD host gives them, snapping to the nearest point within the aperture, hits.
#include <gtest/gtest.h>

#include "host/embedded/application.h"
#include "sample_drawing.h"
#include "support/temp_root.h"
#include "viewer/scene.h"

namespace bexel::viewer {
namespace {

constexpr Rgb kRed{255, 0, 0}, kCyan{0, 255, 255}, kYellow{255, 255, 0}, kGreen{0, 255, 0}, kWhite{255, 255, 255},
    kMagenta{255, 0, 255}, kBlue{0, 0, 255}, kOrange{255, 128, 0};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    testing::AddSampleEntities(*app_->ActiveDocument());
    scene_ = BuildScene(*app_->Active()->drawing());
  }
  std::vector<const Primitive*> Of(std::uint32_t entity) const {
    std::vector<const Primitive*> found;
    for (const Primitive& p : scene_.primitives)
      if (p.entity == entity) found.push_back(&p);
    return found;
  }
  bexel::testing::TempRoot root_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_ = host::embedded::ApplicationImpl::Start();
  Scene scene_;
};

TEST_F(SceneTest, EveryKindIsDrawnInItsColour) {
  // clang-format off
  const struct { std::uint32_t entity; EntityKind kind; PrimitiveKind first; Rgb color; } expected[] = {
      {0, EntityKind::Line, PrimitiveKind::Stroke, kRed},
      {1, EntityKind::Polyline, PrimitiveKind::Stroke, kCyan},
      {2, EntityKind::Text, PrimitiveKind::Fill, kYellow},
      {3, EntityKind::Dimension, PrimitiveKind::Stroke, kGreen},
      {4, EntityKind::Dimension, PrimitiveKind::Stroke, kWhite},
      {5, EntityKind::Point, PrimitiveKind::Dot, kMagenta},
      {6, EntityKind::BlockReference, PrimitiveKind::Stroke, kBlue},
      {7, EntityKind::Text, PrimitiveKind::Fill, kOrange},
  };
  // clang-format on
  ASSERT_EQ(scene_.entities.size(), std::size(expected));
  for (const auto& e : expected) {
    SCOPED_TRACE(e.entity);
    EXPECT_EQ(scene_.entities[e.entity].kind, e.kind);
    const auto primitives = Of(e.entity);
    ASSERT_FALSE(primitives.empty());
    EXPECT_EQ(primitives[0]->kind, e.first);
    EXPECT_EQ(primitives[0]->color, e.color);
  }
}

TEST_F(SceneTest, PolylinesKeepWidthAndClosureAndTextsTheirGlyphs) {
  const Primitive& polyline = *Of(1)[0];
  EXPECT_TRUE(polyline.closed);
  EXPECT_DOUBLE_EQ(polyline.width, 20);
  EXPECT_EQ(scene_.PointsOf(polyline).size(), 4u);
  EXPECT_DOUBLE_EQ(polyline.box.min.y, 190);

  const Primitive& text = *Of(2)[0];
  EXPECT_GT(scene_.outlines[scene_.PlacementOf(text).outline].ends.size(), 6u) << "a contour or more per glyph";
  EXPECT_EQ(scene_.entities[2].text, "钢梁GL-1");
  EXPECT_NEAR(text.box.min.x, 0, 30);
  EXPECT_GT(text.box.max.x, 400);
  EXPECT_NEAR(text.box.max.y, 700, 30);

  // The dimension's measurement as glyphs beside its lines.
  const auto dimension = Of(3);
  ASSERT_GE(dimension.size(), 4u);
  EXPECT_EQ(dimension.back()->kind, PrimitiveKind::Fill);
  EXPECT_NEAR(dimension.back()->box.min.y, -400, 150);
}

TEST_F(SceneTest, BlockReferencesAreScaledTurnedAndColouredByBlockAndByLayer) {
  const auto inside = Of(6);
  ASSERT_EQ(inside.size(), 2u);
  const Primitive& byBlock = *inside[0];
  EXPECT_EQ(byBlock.color, kBlue);
  EXPECT_EQ(scene_.layers[byBlock.layer].name, "H-文字") << "layer 0 inside a block takes the reference's layer";
  const auto ends = scene_.PointsOf(byBlock);
  EXPECT_NEAR(ends[0].x, 2000, 1e-9);
  EXPECT_NEAR(ends[0].y, 0, 1e-9);
  EXPECT_NEAR(ends[1].x, 2000, 1e-9);
  EXPECT_NEAR(ends[1].y, 200, 1e-9);
  const Primitive& byLayer = *inside[1];
  EXPECT_EQ(byLayer.color, kRed);
  EXPECT_NEAR(scene_.PointsOf(byLayer)[0].x, 2000 - 20, 1e-9);

  EXPECT_LE(scene_.extents.min.x, 0);
  EXPECT_GE(scene_.extents.max.x, 2000);
  EXPECT_GE(scene_.extents.max.y, 1500);
}

TEST_F(SceneTest, SnapsToTheNearestPointWithinTheAperture) {
  struct Case {
    Point at;
    double aperture;
    std::optional<Point> snapped;
    SnapKind kind;
  };
  // clang-format off
  const Case cases[] = {
      {{996, 3}, 10, Point{1000, 0}, SnapKind::End},
      {{503, -2}, 10, Point{500, 0}, SnapKind::Middle},
      {{1000, 305}, 10, Point{1000, 300}, SnapKind::Middle},
      {{3, 597}, 10, Point{0, 600}, SnapKind::Insertion},
      {{1996, 99}, 10, Point{2000, 100}, SnapKind::Middle},
      {{1506, 1500}, 10, Point{1500, 1500}, SnapKind::End},
      {{750, 5}, 10, std::nullopt, SnapKind::End},
      {{1012, 0}, 10, std::nullopt, SnapKind::End},
  };
  // clang-format on
  for (const Case& c : cases) {
    const auto snap = scene_.NearestSnap(c.at, c.aperture);
    ASSERT_EQ(snap.has_value(), c.snapped.has_value()) << c.at.x << "," << c.at.y;
    if (!snap) continue;
    EXPECT_NEAR(snap->at.x, c.snapped->x, 1e-9);
    EXPECT_NEAR(snap->at.y, c.snapped->y, 1e-9);
    EXPECT_EQ(snap->kind, c.kind);
  }
  // Between two candidates the nearer wins, whatever their order.
  EXPECT_EQ(scene_.NearestSnap({1004, 198}, 10)->at, (Point{1000, 200}));
  // A layer switched off gives nothing to snap to.
  scene_.layers[*scene_.LayerIndex("H-螺栓孔")].on = false;
  EXPECT_FALSE(scene_.NearestSnap({996, 3}, 10));
}

TEST_F(SceneTest, HitsTheEntityUnderThePick) {
  EXPECT_EQ(scene_.HitEntity({400, 3}, 5), 0u);
  EXPECT_EQ(scene_.HitEntity({400, 208}, 5), 1u) << "within the half width";
  EXPECT_EQ(scene_.HitEntity({150, 650}, 5), 2u) << "a text anywhere in its box";
  EXPECT_FALSE(scene_.HitEntity({400, 100}, 5));
  Box window;
  window.Add(Point{-50, 150});
  window.Add(Point{1100, 450});
  EXPECT_EQ(scene_.EntitiesInside(window), std::vector<std::uint32_t>{1});
}

TEST_F(SceneTest, AWindowTakesWhatLiesInsideAndACrossingWindowWhatItTouches) {
  struct Case {
    Point from, to;
    std::vector<std::uint32_t> inside, crossing;
  };
  // clang-format off
  const Case cases[] = {
      {{400, -50}, {600, 50}, {}, {0}},              // across the middle of the line
      {{400, 250}, {600, 350}, {}, {}},              // within the closed polyline, touching none of its sides
      {{900, -50}, {1050, 250}, {}, {0, 1}},         // the line's end and a corner of the polyline
      {{1490, 1490}, {1510, 1510}, {5}, {5}},        // the point
      {{1900, -50}, {2100, 250}, {6}, {6}},          // the whole block reference
      {{1990, -50}, {2100, 250}, {}, {6}},           // one of its two lines
      {{-100, -50}, {1050, 450}, {0, 1}, {0, 1}},   // both wholly inside
      {{400, -450}, {600, -350}, {}, {3}},           // across the rotated dimension's line
      {{100, 620}, {200, 680}, {}, {2}},             // within a text's box
      {{1050, 400}, {1100, 600}, {}, {4}},           // the aligned dimension's text
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from.x << "," << c.from.y << " " << c.to.x << "," << c.to.y);
    Box window;
    window.Add(c.from);
    window.Add(c.to);
    EXPECT_EQ(scene_.EntitiesInside(window), c.inside);
    EXPECT_EQ(scene_.EntitiesCrossing(window), c.crossing);
  }
  // What lies on a layer that is off is not chosen.
  scene_.layers[*scene_.LayerIndex("H-螺栓孔")].on = false;
  Box window;
  window.Add(Point{-100, -50});
  window.Add(Point{1050, 450});
  EXPECT_EQ(scene_.EntitiesInside(window), std::vector<std::uint32_t>{1});
  EXPECT_EQ(scene_.EntitiesCrossing(window), std::vector<std::uint32_t>{1});
}

}  // namespace
}  // namespace bexel::viewer
