/*
 * Checks the helpers that size and centre the member preview. FitExtent gives the span the view
 * must hold. PreviewCentre gives the point the view is centred on. PanLimitLength gives the length
 * that panning is limited by. Each table case starts from the same beam and changes only what its
 * text names, so a failure message points at the rule that broke.
 */
#include "member/geometry/member_fit.h"

#include <gtest/gtest.h>

namespace bexel::member {
namespace {

// Baseline for every case: a 6000-long beam, 400 deep and 200 wide at both ends, with extensions
// of 100 at both ends.
MemberParameters Beam() {
  MemberParameters p;
  p.type = MemberType::Beam;
  p.h1 = p.h2 = 400;
  p.b1 = p.b2 = 200;
  p.length = 6000;
  p.end1.extension = p.end2.extension = 100;
  // connection values a beam does not use
  p.left = p.right = {.on = true, .beamHeight = 600, .thickness = 20, .extension = 250};
  return p;
}

TEST(FitTest, Extent) {
  struct Case {
    const char* what;
    MemberParameters p;
    int expected;
  };
  std::vector<Case> cases;
  // The extensions do not add to the extent here: 6000 is the length alone.
  cases.push_back({"the length", Beam(), 6000});
  {
    MemberParameters p = Beam();
    p.end1.inset = -100;
    p.end2.inset = -50;
    p.end1.extension = 0;
    // Only the negative insets reach past the ends: 6000 + 100 + 50 = 6150. End 1's extension is
    // zeroed, and end 2's 100 adds nothing, as in the first case.
    cases.push_back({"negative insets lengthen it", p, 6150});
    p.end2.inset = 40;
    // End 2's inset is now +40, which adds nothing, so only end 1's 100 is added: 6100.
    cases.push_back({"a positive inset does not shorten it", p, 6100});
  }
  {
    MemberParameters p = Beam();
    p.length = 500;
    p.h2 = 900;
    // The length of 500 is shorter than the deeper end, so the end decides: 900 + 2 · 100 = 1100.
    cases.push_back({"a deep end: 900 + 2 · 100", p, 1100});
  }
  {
    MemberParameters p = Beam();
    p.type = MemberType::GableColumn;
    p.length = 300;
    cases.push_back({"gable: flange width 200 + 2 · 100", p, 400});
  }
  {
    // both connections: end 2 is 400 + 2 · 150, then the larger extension 150 is added
    MemberParameters p = Beam();
    p.type = MemberType::Column;
    p.length = 500;
    p.left.extension = 100;
    p.right.extension = 150;
    cases.push_back({"column, end 2 decides", p, 700 + 150});
    p.length = 1000;
    cases.push_back({"column, length decides", p, 1000 + 150});
    // With the right connection off, only the left extension of 100 is added to the length.
    p.right.on = false;
    cases.push_back({"column, left only", p, 1000 + 100});
  }
  {
    MemberParameters p = Beam();
    p.type = MemberType::ColumnBeam;
    p.right.on = false;  // always connected
    // The right connection's extension is added although its on flag is false: 6000 + 80.
    p.right.extension = 80;
    cases.push_back({"column-type beam", p, 6000 + 80});
  }
  for (const auto& c : cases) {
    // The case text is streamed into the message, so a failing row names itself.
    EXPECT_EQ(FitExtent(c.p), c.expected) << c.what;
  }
}

TEST(FitTest, PreviewCentreShiftsForNegativeInsets) {
  struct Case {
    const char* what;
    double angle, inset1, inset2;
    Point expected;
  };
  // N = 6494, pan (10, −20): the middle is (3257, 3227).
  // clang-format off
  const Case cases[] = {
      {"no inset", 0, 0, 0, {3257, 3227}},
      {"positive insets do nothing", 0, 30, 40, {3257, 3227}},
      {"inset 1 towards end 2", 0, -100, 0, {3307, 3227}},
      {"inset 2 back towards end 1", 0, 0, -60, {3227, 3227}},
      {"both", 0, -100, -60, {3277, 3227}},
      {"upright: along +y", kPi / 2, -100, 0, {3257, 3277}},
      {"upside down: end 2 is below", 1.5 * kPi, -100, 0, {3257, 3177}},
      {"a slope still shifts along x", 0.1, -100, 0, {3307, 3227}},
  };
  // clang-format on
  for (const auto& c : cases) {
    MemberParameters p = Beam();
    p.angle = c.angle;
    p.end1.inset = c.inset1;
    p.end2.inset = c.inset2;
    // View size and pan are the same for every case, so only the insets and the angle move the
    // centre. A negative inset shifts it by half its size along the member's direction: inset1
    // −100 moves x by +50, and inset2 −60 moves it by −30, so both together give 3257 + 20 = 3277.
    // At 1.5π the same shift runs down the y axis.
    const Point centre = PreviewCentre(6494, 10, -20, p);
    EXPECT_DOUBLE_EQ(centre.x, c.expected.x) << c.what;
    EXPECT_DOUBLE_EQ(centre.y, c.expected.y) << c.what;
  }
}

TEST(FitTest, PanLimitLengthIsTheFixedLengthOr2000) {
  // With the flag on, the text is read as the length. With it off, 2000 is used whatever the text,
  // even one that is no number.
  EXPECT_EQ(PanLimitLength(true, "5000"), 5000);
  EXPECT_EQ(PanLimitLength(false, "5000"), 2000);
  EXPECT_EQ(PanLimitLength(false, "junk"), 2000);
}

}  // namespace
}  // namespace bexel::member
