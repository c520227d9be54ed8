// The beam's outline, end plates, ribs and working points, checked by named points.
#include <gtest/gtest.h>

#include <cmath>

#include "elevation_testing.h"
#include "member/geometry/elevation.h"

namespace bexel::member {
namespace {

using testing::CountColour;
using testing::HasSegment;
using testing::PlainBeam;
using testing::PointIs;

// The plain beam at centre (1000, 500): R = (1000, 700).
constexpr Point kCentre{1000, 500};
constexpr double kView = 1000;  // working-point marks 20 in size

TEST(BeamElevationTest, SquareAndSlopedEndPlates) {
  struct Case {
    const char* what;
    double slope;
    Point p1, q1;
  };
  const double t1Along = 20 * std::sqrt(1.01);  // 20 / cos(atan(1/10))
  // clang-format off
  const Case cases[] = {
      // P1 = R − (3000 − 20); the end line is vertical, H1 long
      {"square", 0, {1000 - 2980, 700}, {1000 - 2980, 300}},
      // the end moves in by T1 / cos(atan(1/10)) and leans by atan(1/10): 400 / 10 = 40
      {"1 in 10", 10, {1000 - 3000 + t1Along, 700}, {1000 - 3000 + t1Along + 40, 300}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemberParameters p = PlainBeam();
    p.end1.thickness = 20;
    p.end1.slope = c.slope;
    const MemberElevation e = BuildElevation(p, kCentre, kView);
    EXPECT_TRUE(PointIs(e, "R", {1000, 700}));
    EXPECT_TRUE(PointIs(e, "P1", c.p1));
    EXPECT_TRUE(PointIs(e, "Q1", c.q1));
    EXPECT_TRUE(PointIs(e, "P2", {4000, 700}));
    EXPECT_FALSE(e.mirrored);
  }
}

TEST(BeamElevationTest, SquarePlateCorners) {
  MemberParameters p = PlainBeam();
  p.end1.thickness = 20;
  p.end2.thickness = 16;
  p.end2.extension = 50;
  const MemberElevation e = BuildElevation(p, kCentre, kView);
  // P1 = (−1980, 700), Q1 = (−1980, 300); the plate reaches X1 = 100 beyond both flanges and
  // lies outside the member end.
  EXPECT_TRUE(PointIs(e, "E1a", {-1980, 800}));
  EXPECT_TRUE(PointIs(e, "E1b", {-2000, 800}));
  EXPECT_TRUE(PointIs(e, "E1c", {-2000, 200}));
  EXPECT_TRUE(PointIs(e, "E1d", {-1980, 200}));
  // P2 = 1000 + 3000 − 16
  EXPECT_TRUE(PointIs(e, "E2a", {3984, 750}));
  EXPECT_TRUE(PointIs(e, "E2b", {4000, 750}));
  EXPECT_TRUE(PointIs(e, "E2c", {4000, 250}));
  EXPECT_EQ(CountColour(e, Colour::Magenta), 4);
  EXPECT_EQ(CountColour(e, Colour::Yellow), 4);
  EXPECT_TRUE(HasSegment(e, {-1980, 800}, {-2000, 800}, Colour::Magenta));
}

TEST(BeamElevationTest, TaperKeepsFlangeOneStraight) {
  MemberParameters p = PlainBeam();
  p.h2 = 600;
  const MemberElevation e = BuildElevation(p, kCentre, kView);
  // D = 600: R = (1000, 800); no plates, so the ends are at ±3000.
  EXPECT_TRUE(PointIs(e, "P1", {-2000, 800}));
  EXPECT_TRUE(PointIs(e, "P2", {4000, 800}));
  EXPECT_TRUE(PointIs(e, "Q1", {-2000, 400}));
  EXPECT_TRUE(PointIs(e, "Q2", {4000, 200}));
  EXPECT_TRUE(PointIs(e, "U1", {-2000, 790}));
  EXPECT_TRUE(PointIs(e, "U2", {4000, 790}));
  // Flange 2's inner face is 10 from its sloping outer face: 10 / cos β upwards at each end,
  // with cos β = 6000 / √(6000² + 200²).
  const double rise = 10 * std::sqrt(6000.0 * 6000 + 200 * 200) / 6000;
  EXPECT_TRUE(PointIs(e, "V1", {-2000, 400 + rise}));
  EXPECT_TRUE(PointIs(e, "V2", {4000, 200 + rise}));
}

TEST(BeamElevationTest, SlopedBeamFollowsItsAxis) {
  MemberParameters p = PlainBeam();
  p.angle = std::atan(0.1);
  p.end1.thickness = 20;
  const MemberElevation e = BuildElevation(p, kCentre, kView);
  const double c = std::cos(p.angle);
  const double s = std::sin(p.angle);
  // R is 200 from C across the axis; P1 2980 back along it; Q1 400 across from P1.
  const Point r{1000 - 200 * s, 500 + 200 * c};
  const Point p1{r.x - 2980 * c, r.y - 2980 * s};
  EXPECT_TRUE(PointIs(e, "R", r));
  EXPECT_TRUE(PointIs(e, "P1", p1));
  EXPECT_TRUE(PointIs(e, "Q1", {p1.x + 400 * s, p1.y - 400 * c}));
  EXPECT_TRUE(PointIs(e, "P2", {r.x + 3000 * c, r.y + 3000 * s}));
}

TEST(BeamElevationTest, BareEndIsGreenWithoutPlate) {
  MemberParameters p = PlainBeam();
  p.end2.thickness = 20;
  const MemberElevation e = BuildElevation(p, kCentre, kView);
  EXPECT_TRUE(HasSegment(e, {-2000, 700}, {-2000, 300}, Colour::Green));
  EXPECT_FALSE(e.points.Has("E1a"));
  EXPECT_EQ(CountColour(e, Colour::Magenta), 0);
  EXPECT_TRUE(e.points.Has("E2a"));
  EXPECT_FALSE(HasSegment(e, {3980, 700}, {3980, 300}, Colour::Green));
}

TEST(BeamElevationTest, MagnificationThickensPlatesAndFlanges) {
  MemberParameters p = PlainBeam();
  p.end1.thickness = 20;
  p.plateMagnification = 3;
  p.flangeMagnification = 2;
  const MemberElevation e = BuildElevation(p, kCentre, kView);
  // P1 = 1000 − 3000 + 3 · 20; the plate is 60 thick; flange 1 is drawn 20 thick.
  EXPECT_TRUE(PointIs(e, "P1", {-1940, 700}));
  EXPECT_TRUE(PointIs(e, "E1b", {-2000, 800}));
  EXPECT_TRUE(PointIs(e, "U1", {-1940, 680}));
  EXPECT_TRUE(PointIs(e, "V1", {-1940, 320}));
}

TEST(BeamElevationTest, RibPatternsAndCornerMarks) {
  struct Case {
    const char* what;
    int end;
    RibPattern pattern;
    int extension;
    Point ribFrom, ribTo;  // one rib segment that must be drawn
    Point markFrom, markTo;
    bool marks;
  };
  // Plate 20 thick at a square end: P1 = (−1980, 700), E1a = P1 + X up; P2 = (3980, 700).
  // clang-format off
  const Case cases[] = {
      // the triangle rib: legs X along the plate and X along the flange
      {"1 at 69", 1, RibPattern::One, 69, {-1980, 769}, {-1980 + 69, 700},
       {-1960, 700}, {-1980, 720}, false},
      {"1 at 70", 1, RibPattern::One, 70, {-1980, 770}, {-1980 + 70, 700},
       {-1960, 700}, {-1980, 720}, true},
      // the strip rib: 100 into the member, down to the flange
      {"2", 1, RibPattern::Two, 100, {-1880, 800}, {-1880, 700}, {-1960, 700}, {-1980, 720},
       true},
      // chamfered: A = E1a + 80; A'' = A + (2 · 20, −20); then down to the flange
      {"3", 1, RibPattern::Three, 100, {-1900, 800}, {-1860, 780}, {-1960, 700}, {-1980, 720},
       true},
      // end 2 mirrors end 1
      {"1 at end 2", 2, RibPattern::One, 100, {3980, 800}, {3880, 700}, {3960, 700},
       {3980, 720}, true},
      {"2 at end 2, flange 2 side", 2, RibPattern::Two, 100, {3880, 200}, {3880, 300},
       {3960, 300}, {3980, 280}, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemberParameters p = PlainBeam();
    EndPlate& plate = c.end == 1 ? p.end1 : p.end2;
    plate.thickness = 20;
    plate.extension = c.extension;
    plate.ribs = c.pattern;
    const MemberElevation e = BuildElevation(p, kCentre, kView);
    EXPECT_TRUE(HasSegment(e, c.ribFrom, c.ribTo, Colour::Cyan));
    EXPECT_EQ(HasSegment(e, c.markFrom, c.markTo, Colour::Cyan), c.marks);
  }
}

TEST(BeamElevationTest, NoRibsNoMarksForPatternNoneOrWithoutPlate) {
  for (const bool plate : {true, false}) {
    MemberParameters p = PlainBeam();
    p.end1.thickness = plate ? 20 : 0;
    p.end1.ribs = plate ? RibPattern::None : RibPattern::One;
    const MemberElevation e = BuildElevation(p, kCentre, kView);
    EXPECT_EQ(CountColour(e, Colour::Cyan), 0) << plate;
  }
}

TEST(BeamElevationTest, WorkingPointsMarkTheNominalLength) {
  struct Case {
    const char* what;
    bool centred;
    int thickness;
    double slope1, inset1, inset2;
    Point m1, m2;
  };
  // clang-format off
  const Case cases[] = {
      // on flange 1's outer face at ±3000, whatever the plates and insets
      {"plates and insets", false, 20, 0, 50, -30, {-2000, 700}, {4000, 700}},
      // centred: L + (400/2)/10 = 6020; the leaning end line crosses the mid-depth line
      // 200 · 1/10 further in, so the marks stay 6000 apart
      {"centred, sloped end", true, 0, 10, 0, 0, {1000 - 3010 + 20, 500}, {4010, 500}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemberParameters p = PlainBeam();
    p.centred = c.centred;
    p.end1.thickness = p.end2.thickness = c.thickness;
    p.end1.slope = c.slope1;
    p.end1.inset = c.inset1;
    p.end2.inset = c.inset2;
    const MemberElevation e = BuildElevation(p, kCentre, kView);
    EXPECT_TRUE(PointIs(e, "M1", c.m1));
    EXPECT_TRUE(PointIs(e, "M2", c.m2));
    // A cross of half size 2 % of the view with its dot at 45°.
    const double h = 20 * std::sqrt(0.5);
    EXPECT_TRUE(HasSegment(e, {c.m1.x - h, c.m1.y + h}, {c.m1.x + h, c.m1.y - h}, Colour::White));
    ASSERT_EQ(e.dots.size(), 2u);
    EXPECT_TRUE(testing::Near(e.dots[0], {c.m1.x + h, c.m1.y + h}));
  }
}

}  // namespace
}  // namespace bexel::member
