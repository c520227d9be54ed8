// Where a member goes: the fixed length is an X distance for a sloped member, a picked end
// point gives the length (and the direction when no slope is fixed).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "common/error.h"
#include "loader/member_placement.h"
#include "loader/result_fields.h"

namespace bexel::loader {
namespace {

using namespace member;
using testing::BeamResult;
using testing::ColumnResult;

// Every case starts at (100, 200) and checks the angle and length that come out.
TEST(MemberPlacementTest, LengthAndDirection) {
  // At 1 in 10, 6000 along X gives a member 6000 / cos(atan 0.1) ≈ 6029.9 long.
  const double slope = std::atan(0.1);
  struct Case {
    const char* what;
    testing::Fields fields;
    // Left empty when the length is fixed; otherwise it is the picked end point.
    std::optional<Point> end;
    double angle;
    double length;
  };
  // clang-format off
  const Case cases[] = {
      {"fixed length, level", BeamResult({{kFixedSlope, "0"}}), std::nullopt, 0, 6000},
      {"fixed length along X at 1 in 10", BeamResult(), std::nullopt, slope, 6000 / std::cos(slope)},
      {"vertical column: along the axis", ColumnResult(), std::nullopt, kPi / 2, 4500},
      {"picked end, no slope: from the start to the end", BeamResult({{kFixedSlope, "0"}, {kFixedLength, "0"}}),
       Point{100 - 3000, 200 + 4000}, LineAngle({0, 0}, {-3000, 4000}), 5000},
      {"picked end with a slope: its X distance", BeamResult({{kFixedLength, "0"}}), Point{100 - 5000, 999},
       slope, 5000 / std::cos(slope)},
      {"picked end of a vertical member: its Y distance", ColumnResult({{kFixedLength, "0"}}),
       Point{4000, 200 + 3500}, kPi / 2, 3500},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // In the picked cases the end minus the start is (−3000, 4000), giving 5000, or an X distance
    // of 5000, or a Y distance of 3500.
    const MemberPlacement placed = PlaceMember(MemberFromResult(c.fields), {100, 200}, c.end);
    EXPECT_EQ(placed.start, (Point{100, 200}));
    EXPECT_NEAR(placed.angle, c.angle, 1e-12);
    EXPECT_NEAR(placed.length, c.length, 1e-9);
  }
}

// A fixed order must get no end point, and a free one needs an end point at least 200 away: 199 is
// refused and 200 is accepted.
TEST(MemberPlacementTest, RefusesAMissingOrNeedlessEndPointAndTooShortMembers) {
  const MemberOrder fixed = MemberFromResult(BeamResult());
  const MemberOrder free = MemberFromResult(BeamResult({{kFixedSlope, "0"}, {kFixedLength, "0"}}));
  EXPECT_THROW(PlaceMember(fixed, {0, 0}, Point{5000, 0}), RuntimeError);
  EXPECT_THROW(PlaceMember(free, {0, 0}, std::nullopt), RuntimeError);
  EXPECT_THROW(PlaceMember(free, {0, 0}, Point{0, 0}), RuntimeError);
  EXPECT_THROW(PlaceMember(free, {0, 0}, Point{199, 0}), RuntimeError);
  EXPECT_NO_THROW(PlaceMember(free, {0, 0}, Point{200, 0}));
}

}  // namespace
}  // namespace bexel::loader
