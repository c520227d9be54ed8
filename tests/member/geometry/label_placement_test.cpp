/*
 * Checks where labels and marks land on a member picture. The section-label tests build an
 * elevation with BuildElevation and pass it, with two flags and two sizes, to PlaceSectionLabel.
 * They then compare the returned anchor, scale and rotation, or check that no placement comes
 * back. PlaceOutlinePoint is checked for its rotate, scale, move and round steps. PlaceSlopeMark
 * is checked for the triangle, the "1" and the number it lays out for rising and falling slopes.
 */
#include "member/geometry/label_placement.h"

#include <gtest/gtest.h>

#include <optional>

#include "elevation_testing.h"

namespace bexel::member {
namespace {

using testing::HasSegment;
using testing::Near;

// 400 deep at end 1 and 600 at end 2, 6000 long, no end plates; extensions 100 and 50.
MemberParameters Beam(double angle) {
  MemberParameters p;
  p.type = MemberType::Beam;
  p.angle = angle;
  p.h1 = 400;
  p.h2 = 600;
  p.b1 = p.b2 = 200;
  p.tw = 6;
  p.tf1 = p.tf2 = 10;
  p.length = 6000;
  p.end1.extension = 100;
  p.end2.extension = 50;
  return p;
}

// Horizontal trace: the deeper end gives 600 + 50 = 650, which beats 400 + 100 = 500. The anchor
// is therefore 350 + 650 = 1000 below R's y of 300, at −700. When the member is turned half round,
// the rotation stays π/2 rather than 3π/2.
TEST(SectionLabelTest, AnnotatedBelowTheMember) {
  struct Case {
    const char* what;
    double angle, rotation;
    Point anchor;
  };
  // R is 300 (D/2) above the centre (0, 0); the anchor 350 + max(400 + 100, 600 + 50) below R.
  // clang-format off
  const Case cases[] = {
      {"horizontal", 0, 0, {0, 300 - 1000}},
      {"upright", kPi / 2, kPi / 2, {1000 - 300, 0}},
      {"upside down reads as upright", 1.5 * kPi, kPi / 2, {300 - 1000, 0}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const MemberParameters p = Beam(c.angle);
    const MemberElevation e = BuildElevation(p, {0, 0}, 1000);
    const auto placement = PlaceSectionLabel(p, e, {true, true, 350, 100});
    ASSERT_TRUE(placement.has_value());
    EXPECT_TRUE(Near(placement->anchor, c.anchor));
    EXPECT_DOUBLE_EQ(placement->scale, 350.0 / 300);
    EXPECT_DOUBLE_EQ(placement->rotation, c.rotation);
  }
}

TEST(SectionLabelTest, HiddenWhenTheAnnotationIsOff) {
  const MemberParameters p = Beam(0);
  const MemberElevation e = BuildElevation(p, {0, 0}, 1000);
  // With the second flag off there is no placement at all, even though the first flag asks for the
  // annotation below.
  EXPECT_FALSE(PlaceSectionLabel(p, e, {true, false, 350, 100}).has_value());
}

TEST(SectionLabelTest, InsideTheMemberWhenTheAnnotationIsUnavailable) {
  MemberParameters p = Beam(0);
  p.end1.inset = 40;
  p.end2.inset = 20;
  const MemberElevation e = BuildElevation(p, {0, 0}, 1000);
  const auto placement = PlaceSectionLabel(p, e, {false, true, 350, 100});
  ASSERT_TRUE(placement.has_value());
  // P1 = (−3000 + 40, 300); half the length along, (400 + 600) / 4 down, then −(40 + 20) / 2
  // along the axis.
  EXPECT_TRUE(Near(placement->anchor, {-2960 + 3000 - 30, 300 - 250}));
  // The inside label uses the second size: 100 / 300 · 1.5 = 0.5.
  EXPECT_DOUBLE_EQ(placement->scale, 100.0 / 300 * 1.5);
}

// With only the left connection the elevation is mirrored, so the expected inside anchor (−50,
// −350) becomes (50, −350).
TEST(SectionLabelTest, InsideAConnectedColumnFollowsTheMirror) {
  MemberParameters p;
  p.type = MemberType::Column;
  p.angle = kPi / 2;
  p.h1 = 400;
  p.h2 = 600;
  p.b1 = p.b2 = 200;
  p.tw = 8;
  p.tf1 = p.tf2 = 10;
  p.length = 6000;
  p.left = {.on = true, .beamHeight = 600, .thickness = 20, .extension = 100};
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right);
    p.right = {.on = right, .beamHeight = 500, .thickness = 20, .extension = 100};
    const MemberElevation e = BuildElevation(p, {0, 0}, 1000);
    // Both flags off still yields a label, placed inside the member.
    const auto placement = PlaceSectionLabel(p, e, {false, false, 350, 100});
    ASSERT_TRUE(placement.has_value());
    // R = (−300, 0), P1 = (−300, −3050); (6000 − 600) / 2 up, (400 + 600) / 4 towards flange 2.
    const Point inside{-300 + 250, -3050 + 2700};
    EXPECT_TRUE(Near(placement->anchor, right ? inside : Point{-inside.x, inside.y}));
  }
}

TEST(OutlinePointTest, RotatesScalesMovesAndRounds) {
  const preview::OutlinePlacement upright{{100, 200}, 2, kPi / 2};
  // (3, 4) turned a quarter: (−4, 3), doubled, moved
  EXPECT_TRUE(Near(preview::PlaceOutlinePoint({3, 4}, upright), {92, 206}));
  const preview::OutlinePlacement plain{{0, 0}, 2, 0};
  // 1.25 · 2 = 2.5 and 1.75 · 2 = 3.5: halves to the even neighbour
  EXPECT_TRUE(Near(preview::PlaceOutlinePoint({1.25, 1.75}, plain), {2, 4}));
}

// Wraps only the mark's lines in an otherwise empty elevation, so that HasSegment can test them.
MemberElevation Lines(const SlopeMark& mark) {
  MemberElevation e;
  e.segments = mark.lines;
  return e;
}

TEST(SlopeMarkTest, TriangleFlipsWithTheSign) {
  const Point p1{-2980, 700};
  // (x0, y0) = P1 + (150, 1500); the triangle is 3000 × 300.
  const Point a{-2830, 2200}, b{170, 2200}, c{170, 1900}, d{-2830, 1900};
  // Rising slope: the vertical leg a–d is on the left at x0, and the long side joins its foot d to
  // the far top corner b.
  const SlopeMark up = PlaceSlopeMark(p1, 10, false, 100);
  ASSERT_EQ(up.lines.size(), 3u);
  EXPECT_TRUE(HasSegment(Lines(up), a, b, Colour::White));
  EXPECT_TRUE(HasSegment(Lines(up), a, d, Colour::White));
  EXPECT_TRUE(HasSegment(Lines(up), d, b, Colour::White));
  // The "1" sits 240 left of that leg, halfway up the 300 rise, at y = 2050.
  EXPECT_TRUE(Near(up.one.anchor, {-2830 - 240, 2050}));
  EXPECT_DOUBLE_EQ(up.one.scale, 3);
  EXPECT_TRUE(Near(up.number.anchor, {-2830 + 1500, 2200 + 258}));

  const SlopeMark down = PlaceSlopeMark(p1, -10, false, 100);
  ASSERT_EQ(down.lines.size(), 3u);
  EXPECT_TRUE(HasSegment(Lines(down), a, b, Colour::White));
  // Falling slope: the vertical leg b–c moves to the right end, and the long side runs from c back
  // to a.
  EXPECT_TRUE(HasSegment(Lines(down), b, c, Colour::White));
  EXPECT_TRUE(HasSegment(Lines(down), c, a, Colour::White));
  // The "1" follows the leg to 240 right of x = 170, while the number stays where it was.
  EXPECT_TRUE(Near(down.one.anchor, {-2830 + 3240, 2050}));
  EXPECT_TRUE(Near(down.number.anchor, up.number.anchor));
}

TEST(SlopeMarkTest, DetailTextHeightLiftsAndPlacesTheNumber) {
  // lift 12 · 80; the number at (x0 + 5 · 80, y0 + 0.86 · 80)
  const SlopeMark mark = PlaceSlopeMark({0, 0}, 10, true, 80);
  // With the flag set, the triangle's top-left corner is lifted to 960 while x0 stays at 150.
  EXPECT_TRUE(Near(mark.lines[0].a, {150, 960}));
  EXPECT_TRUE(Near(mark.number.anchor, {550, 960 + 68.8}));
}

}  // namespace
}  // namespace bexel::member
