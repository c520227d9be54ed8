/*
 * Checks the weight calculation of a member. ComputeWeights splits a member into named terms for
 * the flanges, web, end plates and ribs, each rounded by RoundWeight to two places. WeightTexts
 * turns their total into per-metre, single and all-members labels. The expected values are traced
 * in the comments as products of the dimensions and the factor 7.85e-6.
 */
#include "member/geometry/weights.h"

#include <gtest/gtest.h>

#include "common/error.h"
#include "elevation_testing.h"

namespace bexel::member {
namespace {

using testing::PlainBeam;

// The same centre is passed to every ComputeWeights call.
constexpr Point kCentre{1000, 500};

TEST(BeamWeightTest, PlainBeamExample) {
  const MemberWeights w = ComputeWeights(PlainBeam(), kCentre);
  // A beam without end plates has exactly three terms: two flanges and the web.
  ASSERT_EQ(w.terms.size(), 3u);
  EXPECT_DOUBLE_EQ(w.Term("flange 1"), 94.20);  // 6000 · 10 · 200 · 7.85e-6
  EXPECT_DOUBLE_EQ(w.Term("flange 2"), 94.20);
  EXPECT_DOUBLE_EQ(w.Term("web"), 107.39);  // 6000 · 380 · 6 · 7.85e-6 = 107.388
  // The labels take the total with the member length 6000 and the count text "2".
  const WeightLabels labels = WeightTexts(w.total, 6000, "2");
  EXPECT_EQ(labels.single, "295.79 kg");
  EXPECT_EQ(labels.perMetre, "49.30 kg/m");  // 295.79 / 6000 · 1000 = 49.298
  EXPECT_EQ(labels.all, "591.6 kg");         // 2 · 295.79
}

TEST(BeamWeightTest, EndPlateAndRibTerms) {
  struct Case {
    const char* what;
    int width;
    RibPattern ribs;
    double plate, ribTerm;  // ribTerm < 0: no rib term
  };
  // End plate 1: 20 thick, reaching 100 beyond both flanges: 600 long.
  // clang-format off
  const Case cases[] = {
      {"width from the flange", 0, RibPattern::One, 18.84, 0.63},  // 200 · 600 · 20 · 7.85e-6;
                                                                   // 2 · 100 · 100 · 3.14e-05
      {"own width", 250, RibPattern::Two, 23.55, 1.26},            // 250 · 600 · 20 · 7.85e-6;
                                                                   // 2 · 100 · 0.00628 = 1.256
      {"chamfered ribs", 0, RibPattern::Three, 18.84, 1.51},  // 2 · (20+80+20) · 100 · 6.28e-05
      {"no ribs", 0, RibPattern::None, 18.84, -1},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemberParameters p = PlainBeam();
    // Only end 1 gets a plate, 20 thick, so no end 2 terms may appear. A width of 0 takes the
    // plate width from the flange, 200.
    p.end1.thickness = 20;
    p.end1.width = c.width;
    p.end1.ribs = c.ribs;
    const MemberWeights w = ComputeWeights(p, kCentre);
    EXPECT_DOUBLE_EQ(w.Term("end plate 1"), c.plate);
    // The rib term exists exactly when the case gives a non-negative rib value. For
    // RibPattern::None it must be absent.
    EXPECT_EQ(w.Has("ribs 1"), c.ribTerm >= 0);
    if (c.ribTerm >= 0) {
      EXPECT_DOUBLE_EQ(w.Term("ribs 1"), c.ribTerm);
    }
    EXPECT_FALSE(w.Has("end plate 2"));
    EXPECT_FALSE(w.Has("ribs 2"));
    // The member is now 20 shorter between the plate and end 2.
    EXPECT_DOUBLE_EQ(w.Term("flange 1"), 93.89);  // 5980 · 10 · 200 · 7.85e-6 = 93.886
  }
}

TEST(BeamWeightTest, MagnificationChangesNothing) {
  MemberParameters p = PlainBeam();
  p.end1.thickness = 20;
  p.end2.thickness = 20;
  // Four pairs of plate and flange magnifications, from none to both, must all leave the terms as
  // they are with none.
  for (const auto& [fe, fw] : {std::pair{0, 0}, {3, 0}, {0, 2}, {5, 5}}) {
    SCOPED_TRACE(::testing::Message() << fe << " " << fw);
    p.plateMagnification = fe;
    p.flangeMagnification = fw;
    const MemberWeights w = ComputeWeights(p, kCentre);
    // With 20-thick plates at both ends, the flanges and web are taken over 6000 − 2 · 20 = 5960.
    EXPECT_DOUBLE_EQ(w.Term("end plate 1"), 18.84);
    EXPECT_DOUBLE_EQ(w.Term("flange 1"), 93.57);  // 5960 · 10 · 200 · 7.85e-6 = 93.572
    EXPECT_DOUBLE_EQ(w.Term("web"), 106.67);      // 5960 · 380 · 6 · 7.85e-6 = 106.6721
  }
}

// Rounding uses the decimal value as written, so 2.675 gives 2.68 even though its double lies just
// below. Exact halves go to the even neighbour: 0.125 gives 0.12 and 0.135 gives 0.14. Negative
// values mirror positive ones.
TEST(RoundWeightTest, HalvesGoToTheEvenNeighbourOnTheDecimalValue) {
  // clang-format off
  const std::pair<double, double> cases[] = {
      {0.125, 0.12},     {0.135, 0.14},        {2.675, 2.68},  // 2.675 is stored as 2.67499…
      {1.005, 1.0},      {107.388, 107.39},    {0.157, 0.16},
      {0.005, 0.0},      {0.015, 0.02},        {0.0004, 0.0},
      {-2.675, -2.68},   {94.2, 94.2},         {123456.785, 123456.78},
      {0.99999, 1.0},    {5.0, 5.0},
  };
  // clang-format on
  for (const auto& [value, expected] : cases) {
    EXPECT_DOUBLE_EQ(RoundWeight(value), expected) << value;
  }
}

TEST(WeightTextsTest, Labels) {
  struct Case {
    double total, length;
    const char* count;
    const char* perMetre;
    const char* single;
    const char* all;
  };
  // clang-format off
  const Case cases[] = {
      {295.79, 6000, "2", "49.30 kg/m", "295.79 kg", "591.6 kg"},
      // the count multiplies the displayed 1.04, not 1.0449: 104.0, not 104.5
      {1.0449, 1000, "100", "1.04 kg/m", "1.04 kg", "104.0 kg"},
      // the formats round halves away from zero
      {0.125, 1000, "1", "0.13 kg/m", "0.13 kg", "0.1 kg"},
      {12.5, 5000, " 3 ", "2.50 kg/m", "12.50 kg", "37.5 kg"},
      // a count that is no number counts as 0
      {10, 1000, "", "10.00 kg/m", "10.00 kg", "0.0 kg"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    // The per-metre label divides the total by the length in millimetres times 1000: 295.79 / 6000
    // · 1000 = 49.30.
    const WeightLabels labels = WeightTexts(c.total, c.length, c.count);
    EXPECT_EQ(labels.perMetre, c.perMetre);
    EXPECT_EQ(labels.single, c.single);
    EXPECT_EQ(labels.all, c.all);
  }
}

TEST(WeightTextsTest, ZeroLengthIsADivisionByZero) {
  try {
    // A zero length raises a RuntimeError numbered DivisionByZero rather than producing labels.
    WeightTexts(10, 0, "1");
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), ErrorNumber::DivisionByZero);
  }
}

}  // namespace
}  // namespace bexel::member
