// Columns and column-type beams: connection plates, cap plate, stiffeners and their weights.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elevation_testing.h"
#include "member/geometry/elevation.h"
#include "member/geometry/weights.h"

namespace bexel::member {
namespace {

using testing::HasSegment;
using testing::PointIs;

struct Named {
  const char* name;
  Point at;
};

struct Term {
  const char* name;
  double kg;
};

void ExpectPoints(const MemberElevation& e, const std::vector<Named>& expected) {
  for (const auto& [name, at] : expected) EXPECT_TRUE(PointIs(e, name, at));
}

void ExpectTerms(const MemberWeights& w, const std::vector<Term>& expected) {
  double total = 0;
  for (const auto& [name, kg] : expected) {
    EXPECT_TRUE(w.Has(name)) << name;
    EXPECT_DOUBLE_EQ(w.Term(name), kg) << name;
    total += kg;
  }
  EXPECT_EQ(w.terms.size(), expected.size());
  EXPECT_NEAR(w.total, total, 1e-9);
}

constexpr Point kCentre{0, 0};
constexpr double kView = 1000;

// An upright column 400 × 200 × 8 × 10, 6000 long, centred on the origin: flange 1 on the left
// (x = −200), flange 2 on the right, end 2 at the top. End plate 1: 20 thick, 50 beyond the
// flanges; cap plate 16. Left rafter: 600 high, plate 20, extension 100, hang-down 90. Right
// rafter: 500 high, plate 24, extension 80, no hang-down.
MemberParameters Column() {
  MemberParameters p;
  p.type = MemberType::Column;
  p.angle = kPi / 2;
  p.h1 = p.h2 = 400;
  p.b1 = p.b2 = 200;
  p.tw = 8;
  p.tf1 = p.tf2 = 10;
  p.length = 6000;
  p.end1 = {.extension = 50, .width = 0, .thickness = 20, .slope = 0, .inset = 0, .ribs = RibPattern::One};
  p.end2 = {.extension = 100, .width = 0, .thickness = 16, .slope = 0, .inset = 0, .ribs = RibPattern::One};
  p.left = {.on = true, .beamHeight = 600, .thickness = 20, .extension = 100, .hangsDown = true, .hangDownLength = 90};
  p.right = {.on = true, .beamHeight = 500, .thickness = 24, .extension = 80, .hangsDown = false, .hangDownLength = 90};
  return p;
}

TEST(ColumnTest, BothConnections) {
  const MemberParameters p = Column();
  const MemberElevation e = BuildElevation(p, kCentre, kView);
  EXPECT_FALSE(e.mirrored);
  // Half-length (6000 + 100) / 2 = 3050: P1 = 3050 − 20 below R, P2 = 3050 − 100 above it.
  ExpectPoints(e, {
                      {"R", {-200, 0}},
                      {"P1", {-200, -3030}},
                      {"P2", {-200, 2950}},
                      {"Q1", {200, -3030}},
                      // left plate on flange 1's inner face, 100 above the top, 600 + 2 · 100 + 90 long
                      {"A", {-190, 2950}},
                      {"B", {-190, 3050}},
                      {"C'", {-210, 3050}},
                      {"D'", {-210, 2160}},
                      {"E'", {-190, 2160}},
                      {"J", {-210, 2200}},
                      // right plate on flange 2's inner face (400 − 10 − 10 from A), 80 + 500 + 80 long
                      {"F", {190, 2950}},
                      {"F1", {190, 3030}},
                      {"F2", {214, 3030}},
                      {"F3", {214, 2370}},
                      {"F4", {190, 2370}},
                      // flange 2 runs straight up to the plate's lower edge
                      {"S1", {190, -3030}},
                      {"S2", {200, 2370}},
                      // cap plate's lower face 16 below the top, between the plates' inner faces
                      {"W1", {-190, -3030}},
                      {"W2", {-190, 2370}},
                      {"W3", {-190, 2934}},
                      {"W4", {190, 2934}},
                      // stiffeners level with the rafters' lower flanges: 2950 − 600 and 2950 − 500
                      {"N1", {-190, 2350}},
                      {"N2", {190, 2450}},
                      {"N1'", {-190, 2366}},
                      {"N2'", {190, 2466}},
                      // the working points stay 6000 apart: end plate 1's outer face and the top
                      {"M1", {-200, -3050}},
                      {"M2", {-200, 2950}},
                  });
  EXPECT_FALSE(e.points.Has("J'"));
  EXPECT_TRUE(HasSegment(e, {-190, 3050}, {-210, 3050}, Colour::Magenta));
  EXPECT_TRUE(HasSegment(e, {-210, 2200}, {-234, 2200}, Colour::Magenta));  // 24 bar
  EXPECT_TRUE(HasSegment(e, {190, 3030}, {214, 3030}, Colour::Yellow));
  EXPECT_TRUE(HasSegment(e, {-200, 2160}, {-200, -3030}, Colour::White));  // flange 1
  EXPECT_TRUE(HasSegment(e, {200, -3030}, {200, 2370}, Colour::White));    // flange 2
  EXPECT_FALSE(HasSegment(e, {214, 2370}, {200, 2370}, Colour::White));    // S2 is not beyond F3
  EXPECT_TRUE(HasSegment(e, {-190, 2950}, {190, 2950}, Colour::Cyan));     // cap plate
  // End-2 ribs of pattern "1" on both plates, each with its own extension; corner marks for
  // extensions of 70 or more.
  EXPECT_TRUE(HasSegment(e, {-190, 3050}, {-90, 2950}, Colour::Cyan));
  EXPECT_TRUE(HasSegment(e, {190, 3030}, {110, 2950}, Colour::Cyan));
  EXPECT_TRUE(HasSegment(e, {-190, 2970}, {-170, 2950}, Colour::Cyan));
  EXPECT_TRUE(HasSegment(e, {190, 2970}, {170, 2950}, Colour::Cyan));
  // End-1 ribs of pattern "1" are green on the column types.
  EXPECT_TRUE(HasSegment(e, {-250, -3030}, {-200, -2980}, Colour::Green));

  ExpectTerms(ComputeWeights(p, kCentre), {
                                              {"end plate 1", 15.70},      // 200 · 500 · 20 · 7.85e-6
                                              {"ribs 1", 0.16},            // 2 · 50 · 50 · 3.14e-05 = 0.157
                                              {"left plate", 27.95},       // 20 · 200 · 890 · 7.85e-6 = 27.946
                                              {"flange 1", 81.48},         // 5190 · 10 · 200 · 7.85e-6 = 81.483
                                              {"right plate", 24.87},      // 24 · 200 · 660 · 7.85e-6 = 24.8688
                                              {"flange 2", 84.78},         // 5400 · 10 · 200 · 7.85e-6
                                              {"left backing bar", 1.41},  // (200 − 50) · 0.00942 = 1.413
                                              {"cap plate", 9.55},         // 200 · 380 · 16 · 7.85e-6 = 9.5456
                                              {"stiffeners", 9.48},  // 2 · √(380² + 100²) · 16 · 96 · 7.85e-6 = 9.4758
                                              {"web", 142.32},  // (380 · 5400 + 380 · 564) · 8 · 7.85e-6 = 142.3249
                                              {"left plate ribs", 0.31},   // 100 · 100 · 3.14e-05 = 0.314
                                              {"right plate ribs", 0.20},  // 80 · 80 · 3.14e-05 = 0.20096
                                          });
}

TEST(ColumnTest, ConnectionRibPatterns) {
  struct Case {
    const char* what;
    RibPattern pattern;
    std::vector<Segment> left, right;  // cyan
    double leftKg, rightKg;            // < 0: no term
  };
  // B = (−190, 3050) and F1 = (190, 3030) are the plates' top inner corners; the cap plate's
  // top is y = 2950. Left plate 20 thick, e 100; right plate 24 thick, e 80.
  // clang-format off
  const Case cases[] = {
      {"strip", RibPattern::Two,
       {{{-190, 3050}, {-90, 3050}}, {{-90, 3050}, {-90, 2950}}},
       {{{190, 3030}, {90, 3030}}, {{90, 3030}, {90, 2950}}},
       0.63, 0.50},  // 100 · 0.00628 = 0.628; 80 · 0.00628 = 0.5024
      // G = B + 80 across; G3 = G + 2t across, t down
      {"chamfered", RibPattern::Three,
       {{{-190, 3050}, {-110, 3050}}, {{-110, 3050}, {-70, 3030}}, {{-70, 3030}, {-70, 2950}}},
       {{{190, 3030}, {110, 3030}}, {{110, 3030}, {62, 3006}}, {{62, 3006}, {62, 2950}}},
       0.75, 0.64},  // (20 + 80 + 20) · 100 · 6.28e-05 = 0.7536; (24 + 80 + 24) · 80 · 6.28e-05
      {"none", RibPattern::None, {}, {}, -1, -1},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemberParameters p = Column();
    p.end2.ribs = c.pattern;
    const MemberElevation e = BuildElevation(p, kCentre, kView);
    for (const auto& s : c.left) EXPECT_TRUE(HasSegment(e, s.a, s.b, Colour::Cyan));
    for (const auto& s : c.right) EXPECT_TRUE(HasSegment(e, s.a, s.b, Colour::Cyan));
    // The right plate's corner mark follows its own rib pattern.
    EXPECT_EQ(HasSegment(e, {190, 2970}, {170, 2950}, Colour::Cyan), c.pattern != RibPattern::None);
    const MemberWeights w = ComputeWeights(p, kCentre);
    EXPECT_EQ(w.Has("left plate ribs"), c.leftKg >= 0);
    EXPECT_EQ(w.Has("right plate ribs"), c.rightKg >= 0);
    if (c.leftKg >= 0) {
      EXPECT_DOUBLE_EQ(w.Term("left plate ribs"), c.leftKg);
      EXPECT_DOUBLE_EQ(w.Term("right plate ribs"), c.rightKg);
    }
  }
}

TEST(ColumnTest, RightHangDownWithBothConnections) {
  MemberParameters p = Column();
  p.right.hangsDown = true;
  p.right.hangDownLength = 60;
  const MemberElevation e = BuildElevation(p, kCentre, kView);
  // The right plate is 60 longer: F3 = (214, 3030 − 720); the bar 40 above it, outside.
  EXPECT_TRUE(PointIs(e, "F3", {214, 2310}));
  EXPECT_TRUE(PointIs(e, "J'", {214, 2350}));
  EXPECT_TRUE(HasSegment(e, {214, 2350}, {238, 2350}, Colour::Yellow));
  // The stiffener stays level with the rafter's lower flange: F4 + 80 + 60 = 2950 − 500.
  EXPECT_TRUE(PointIs(e, "N2", {190, 2450}));
  EXPECT_DOUBLE_EQ(ComputeWeights(p, kCentre).Term("right backing bar"), 1.41);
}

TEST(ColumnTest, StepBetweenThickFlangeAndThinLeftPlate) {
  for (const int tf1 : {10, 20, 30}) {
    SCOPED_TRACE(tf1);
    MemberParameters p = Column();
    p.tf1 = tf1;
    const MemberElevation e = BuildElevation(p, kCentre, kView);
    // E' is on flange 1's inner face (x = −200 + TF1), D' 20 further out.
    const Point flangeEnd{-200, 2160};
    const Point d{-200 + tf1 - 20.0, 2160};
    EXPECT_TRUE(PointIs(e, "D'", d));
    EXPECT_EQ(HasSegment(e, flangeEnd, d, Colour::White), tf1 > 20);
  }
}

TEST(ColumnTest, ZeroHangDownHasNoBackingBar) {
  MemberParameters p = Column();
  p.left.hangDownLength = 0;
  const MemberElevation e = BuildElevation(p, kCentre, kView);
  EXPECT_FALSE(e.points.Has("J"));
  EXPECT_TRUE(PointIs(e, "D'", {-210, 2950 + 100 - 800}));  // 600 + 2 · 100
  EXPECT_FALSE(ComputeWeights(p, kCentre).Has("left backing bar"));
  // A hang-down that is switched off counts as none, whatever its length.
  p.left.hangDownLength = 90;
  p.left.hangsDown = false;
  EXPECT_FALSE(BuildElevation(p, kCentre, kView).points.Has("J"));
}

TEST(ColumnTest, RightConnectionOnly) {
  MemberParameters p = Column();
  p.left.on = false;
  const MemberElevation e = BuildElevation(p, kCentre, kView);
  EXPECT_FALSE(e.mirrored);
  // Half-length (6000 + 80) / 2 = 3040.
  ExpectPoints(e, {
                      {"P1", {-200, -3020}},
                      {"P2", {-200, 2960}},
                      {"A", {-190, 2960}},
                      {"F", {190, 2960}},
                      {"F1", {190, 3040}},
                      {"F2", {214, 3040}},
                      {"F3", {214, 2380}},
                      {"F4", {190, 2380}},
                      {"S1", {190, -3020}},
                      {"S2", {200, 2380}},
                      // the stiffener 500 below the cap plate's top, across to flange 1's inner face
                      {"N2", {190, 2460}},
                      {"N1", {-190, 2460}},
                      {"N2'", {190, 2476}},
                      {"N1'", {-190, 2476}},
                      // the cap plate covers flange 1: its lower face from flange 1's outer face to the plate
                      {"Y1", {-200, 2944}},
                      {"Y2", {190, 2944}},
                      {"W1", {-190, -3020}},
                      {"W2", {-190, 2380}},
                      {"W3", {-190, 2944}},
                      {"W4", {190, 2944}},
                      {"M1", {-200, -3040}},
                      {"M2", {-200, 2960}},
                  });
  EXPECT_FALSE(e.points.Has("B"));
  EXPECT_TRUE(HasSegment(e, {-200, -3020}, {-200, 2960}, Colour::White));  // flange 1 to the top
  EXPECT_TRUE(HasSegment(e, {-200, 2960}, {190, 2960}, Colour::Cyan));     // cap plate top
  EXPECT_TRUE(HasSegment(e, {-200, 2944}, {190, 2944}, Colour::Cyan));
  EXPECT_TRUE(HasSegment(e, {-190, -3020}, {-190, 2944}, Colour::Green));

  ExpectTerms(ComputeWeights(p, kCentre), {
                                              {"end plate 1", 15.70},
                                              {"ribs 1", 0.16},
                                              {"connection plate", 24.87},  // 24 · 200 · 660 · 7.85e-6
                                              {"flange 2", 84.78},          // 5400 · 10 · 200 · 7.85e-6
                                              {"cap plate", 9.80},          // 200 · 390 · 16 · 7.85e-6 = 9.7968
                                              {"stiffeners", 9.16},         // 2 · 380 · 16 · 96 · 7.85e-6 = 9.1638
                                              {"flange 1", 93.63},          // 5964 · 10 · 200 · 7.85e-6 = 93.6348
                                              {"web", 142.32},            // (380 · 5400 + 380 · 564) · 8 · 7.85e-6
                                              {"connection ribs", 0.20},  // 80 · 80 · 3.14e-05
                                          });
}

TEST(ColumnTest, FlangeTwoStepsOutBeyondAThinPlate) {
  struct Case {
    const char* what;
    double angle;
    int plate, flange;
    Point f3, s2;
    bool step;
  };
  // Right connection only: F3 is the plate's lower outer corner, S2 where flange 2's outer face
  // meets the line of the plate's lower edge.
  // clang-format off
  const Case cases[] = {
      {"plate thicker than the flange", kPi / 2, 24, 10, {214, 2380}, {200, 2380}, false},
      // F = 400 − 20 from flange 1's outer face; the plate is 12 thick, the flange 20
      {"flange thicker than the plate", kPi / 2, 12, 20, {192, 2380}, {200, 2380}, true},
      // upside down, end 2 below: the same member turned half round
      {"upside down", 1.5 * kPi, 24, 10, {-214, -2380}, {-200, -2380}, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemberParameters p = Column();
    p.angle = c.angle;
    p.left.on = false;
    p.right.thickness = c.plate;
    p.tf2 = c.flange;
    const MemberElevation e = BuildElevation(p, kCentre, kView);
    EXPECT_TRUE(PointIs(e, "F3", c.f3));
    EXPECT_TRUE(PointIs(e, "S2", c.s2));
    EXPECT_EQ(HasSegment(e, c.f3, c.s2, Colour::White), c.step);
  }
}

TEST(ColumnTest, LeftConnectionOnlyIsShownMirrored) {
  MemberParameters p = Column();
  p.right.on = false;
  const MemberElevation e = BuildElevation(p, kCentre, kView);
  EXPECT_TRUE(e.mirrored);
  // Built on the flange-2 side with the left values: e = 100, 100 + 600 + 100 + 90 long.
  ExpectPoints(e, {
                      {"P2", {-200, 2950}},
                      {"F", {190, 2950}},
                      {"F1", {190, 3050}},
                      {"F2", {210, 3050}},
                      {"F3", {210, 2160}},
                      {"F4", {190, 2160}},
                      {"J", {210, 2200}},
                  });
  // ... and drawn mirrored across the member axis, x = 0: onto the flange-1 side.
  EXPECT_TRUE(HasSegment(e, {-190, 3050}, {-210, 3050}, Colour::Yellow));
  EXPECT_FALSE(HasSegment(e, {190, 3050}, {210, 3050}, Colour::Yellow));
  EXPECT_TRUE(HasSegment(e, {-210, 2200}, {-234, 2200}, Colour::Yellow));
  EXPECT_TRUE(HasSegment(e, {200, -3030}, {200, 2950}, Colour::White));  // flange 1, mirrored
  EXPECT_TRUE(testing::Near(e.Shown({190, 3050}), {-190, 3050}));
  // The dot of the top mark, M2 = (−200, 2950), moves with the mirror.
  const double h = 20 * std::sqrt(0.5);
  EXPECT_TRUE(testing::Near(e.dots.back(), {200 - h, 2950 + h}));

  const MemberWeights w = ComputeWeights(p, kCentre);
  EXPECT_DOUBLE_EQ(w.Term("connection plate"), 27.95);  // 20 · 200 · 890 · 7.85e-6
  EXPECT_DOUBLE_EQ(w.Term("backing bar"), 1.41);        // (200 − 50) · 0.00942
  EXPECT_DOUBLE_EQ(w.Term("connection ribs"), 0.31);    // 100 · 100 · 3.14e-05
}

// A horizontal column-type beam, 400 × 200 × 8 × 10, 6000 long, centred on the origin: end 2 on
// the right, flange 2 at the bottom; bottom connection 500 high, plate 24, extension 80.
MemberParameters ColumnBeam(int cap) {
  MemberParameters p = Column();
  p.type = MemberType::ColumnBeam;
  p.angle = 0;
  p.end2.thickness = cap;
  p.left = {};
  p.right.on = false;  // a column-type beam has its bottom connection whatever the box says
  return p;
}

TEST(ColumnBeamTest, CappedEnd) {
  const MemberParameters p = ColumnBeam(16);
  const MemberElevation e = BuildElevation(p, kCentre, kView);
  EXPECT_FALSE(e.mirrored);
  // Half-length 3040: P1 = 3040 − 20 left of R = (0, 200), P2 = 3040 − 80 right of it.
  ExpectPoints(e, {
                      {"P1", {-3020, 200}},  {"P2", {2960, 200}},  {"Q1", {-3020, -200}}, {"F", {2960, -190}},
                      {"F1", {3040, -190}},  {"F2", {3040, -214}}, {"F3", {2380, -214}},  {"F4", {2380, -190}},
                      {"S1", {-3020, -190}}, {"S2", {2380, -200}}, {"A", {2960, 190}},    {"Y2", {2944, -190}},
                      {"Y1", {2944, 200}},   {"W3", {2944, 190}},  {"N2", {2460, -190}},  {"N1", {2460, 190}},
                      {"N2'", {2476, -190}}, {"N1'", {2476, 190}}, {"W1", {-3020, 190}},  {"W2", {2380, 190}},
                      {"W4", {2944, -190}},
                  });
  ExpectTerms(ComputeWeights(p, kCentre), {
                                              {"end plate 1", 15.70},
                                              {"ribs 1", 0.16},
                                              {"connection plate", 24.87},  // 24 · 200 · 660 · 7.85e-6
                                              {"flange 2", 84.78},
                                              {"cap plate", 9.80},   // 200 · max(390, 390) · 16 · 7.85e-6
                                              {"stiffeners", 9.16},  // 2 · max(380, 380) · 16 · 96 · 7.85e-6
                                              {"flange 1", 93.63},   // 5964 · 10 · 200 · 7.85e-6
                                              {"web", 142.32},       // (5400 + 564) · 380 · 8 · 7.85e-6
                                              {"connection ribs", 0.20},
                                          });
}

TEST(ColumnBeamTest, UncappedEnd) {
  const MemberParameters p = ColumnBeam(0);
  const MemberElevation e = BuildElevation(p, kCentre, kView);
  // The plate starts at F and is 80 + 500 long; no cap plate face below the top.
  ExpectPoints(e, {
                      {"F1", {2960, -190}},
                      {"F2", {2960, -214}},
                      {"F3", {2380, -214}},
                      {"F4", {2380, -190}},
                      {"N2", {2460, -190}},
                      {"Y1", {2960, 200}},
                      {"Y2", {2960, -190}},
                      {"W3", {2960, 190}},
                  });
  ExpectTerms(ComputeWeights(p, kCentre), {
                                              {"end plate 1", 15.70},
                                              {"ribs 1", 0.16},
                                              {"connection plate", 21.85},  // 24 · 200 · 580 · 7.85e-6 = 21.8544
                                              {"flange 2", 84.78},
                                              {"cap plate", 0},
                                              {"stiffeners", 0},
                                              {"flange 1", 93.89},  // 5980 · 10 · 200 · 7.85e-6 = 93.886
                                              {"web", 142.71},      // (5400 + 580) · 380 · 8 · 7.85e-6 = 142.707
                                          });
}

TEST(ColumnBeamTest, SlopedMemberKeepsItsConnectionUpright) {
  MemberParameters p = ColumnBeam(16);
  p.angle = std::atan(0.1);
  const MemberElevation e = BuildElevation(p, kCentre, kView);
  const NamedPoints& n = e.points;
  // Plate edges along the picture's axes, 24 thick; cap and stiffener faces vertical.
  EXPECT_NEAR(n.At("F1").y, n.At("F").y, 1e-9);
  EXPECT_NEAR(n.At("F1").x - n.At("F").x, 80, 1e-9);
  EXPECT_NEAR(n.At("F1").y - n.At("F2").y, 24, 1e-9);
  EXPECT_NEAR(n.At("F2").x - n.At("F3").x, 660, 1e-9);
  EXPECT_NEAR(n.At("Y2").y, n.At("F").y, 1e-9);
  EXPECT_NEAR(n.At("Y1").x, n.At("Y2").x, 1e-9);
  EXPECT_NEAR(n.At("N1").x, n.At("N2").x, 1e-9);
  EXPECT_NEAR(n.At("N2'").x - n.At("N2").x, 16, 1e-9);
}

}  // namespace
}  // namespace bexel::member
