// The gable column: the flange face in elevation, ribs seen edge-on, its own weight terms.
#include <gtest/gtest.h>

#include "elevation_testing.h"
#include "member/geometry/elevation.h"
#include "member/geometry/weights.h"

namespace bexel::member {
namespace {

using testing::HasSegment;
using testing::PointIs;

// Upright, 300 deep, flanges 200 × 10, web 6, 4000 long, centred on the origin. End plate 1:
// 20 thick, 50 beyond, ribs "1"; end plate 2: 16 thick, 40 beyond, ribs "3".
MemberParameters Gable() {
  MemberParameters p;
  p.type = MemberType::GableColumn;
  p.angle = kPi / 2;
  p.centred = true;
  p.h1 = p.h2 = 300;
  p.b1 = p.b2 = 200;
  p.tw = 6;
  p.tf1 = p.tf2 = 10;
  p.length = 4000;
  p.end1 = {.extension = 50, .width = 0, .thickness = 20, .slope = 0, .inset = 0, .ribs = RibPattern::One};
  p.end2 = {.extension = 40, .width = 0, .thickness = 16, .slope = 0, .inset = 0, .ribs = RibPattern::Three};
  return p;
}

TEST(GableColumnTest, FlangeFaceAndEdgeOnRibs) {
  const MemberElevation e = BuildElevation(Gable(), {0, 0}, 1000);
  // D = B1 = 200: R = (−100, 0); P1 = 2000 − 20 below it, P2 = 2000 − 16 above.
  EXPECT_TRUE(PointIs(e, "P1", {-100, -1980}));
  EXPECT_TRUE(PointIs(e, "Q1", {100, -1980}));
  EXPECT_TRUE(PointIs(e, "P2", {-100, 1984}));
  EXPECT_TRUE(PointIs(e, "Q2", {100, 1984}));
  EXPECT_TRUE(PointIs(e, "E1b", {-150, -2000}));
  EXPECT_TRUE(PointIs(e, "E2c", {140, 2000}));
  EXPECT_FALSE(e.points.Has("U1"));
  EXPECT_EQ(testing::CountColour(e, Colour::Green), 0);
  // The mid-depth line is at B1/2: x = 0.
  EXPECT_TRUE(PointIs(e, "M1", {0, -2000}));
  EXPECT_TRUE(PointIs(e, "M2", {0, 2000}));

  // End 1, pattern "1": a rib 8 wide from the end line 50 into the member.
  EXPECT_TRUE(HasSegment(e, {-4, -1980}, {-4, -1930}, Colour::Cyan));
  EXPECT_TRUE(HasSegment(e, {-4, -1930}, {4, -1930}, Colour::Cyan));
  EXPECT_TRUE(HasSegment(e, {4, -1930}, {4, -1980}, Colour::Cyan));
  // End 2, pattern "3": 2 · 16 + 80 = 112 down from the end line, and the chamfer line 2 · 16
  // back from the far end.
  EXPECT_TRUE(HasSegment(e, {-4, 1984}, {-4, 1872}, Colour::Cyan));
  EXPECT_TRUE(HasSegment(e, {-4, 1872}, {4, 1872}, Colour::Cyan));
  EXPECT_TRUE(HasSegment(e, {-4, 1904}, {4, 1904}, Colour::Cyan));
}

TEST(GableColumnTest, Weights) {
  const MemberWeights w = ComputeWeights(Gable(), {0, 0});
  EXPECT_DOUBLE_EQ(w.Term("flanges"), 124.46);     // 2 · (200 · 3964 · 10 · 7.85e-6 = 62.2348)
  EXPECT_DOUBLE_EQ(w.Term("web"), 52.28);          // 3964 · (300 − 20) · 6 · 7.85e-6 = 52.2772
  EXPECT_DOUBLE_EQ(w.Term("end plate 1"), 14.13);  // 20 · (200 + 100) · 300 · 7.85e-6
  EXPECT_DOUBLE_EQ(w.Term("end plate 2"), 9.85);   // 16 · (200 + 80) · 280 · 7.85e-6 = 9.847
  EXPECT_DOUBLE_EQ(w.Term("ribs 1"), 0.16);        // 2 · 50 · 50 · 3.14e-05
  EXPECT_DOUBLE_EQ(w.Term("ribs 2"), 0.56);        // 2 · (16 + 80 + 16) · 40 · 6.28e-05 = 0.5627
  EXPECT_FALSE(w.Has("flange 1"));
  EXPECT_EQ(w.terms.size(), 6u);
}

TEST(GableColumnTest, FlangesAreRoundedBeforeDoubling) {
  // One flange of 200 · 3964 · 10 · 7.85e-6 = 62.2348 rounds to 62.23; doubled 124.46, where
  // doubling first would give 124.4696 → 124.47.
  const MemberWeights w = ComputeWeights(Gable(), {0, 0});
  EXPECT_DOUBLE_EQ(w.Term("flanges"), 2 * 62.23);
}

}  // namespace
}  // namespace bexel::member
