#pragma once
// Where a confirmed member goes in the drawing: its start point (the working point of end 1),
// its direction and its length along the axis.
//
// The length the dialog fixes is measured along X whenever a slope is given (the dialog's help
// says so), so a sloped member is L / cos θ long on its axis; a vertical member is L long.
// Without a fixed length the user picks the end point too:
// - without a fixed slope the member runs from the start to the end point (direction and
//   length from the two points);
// - with a fixed slope the direction stays the slope's and the end point gives the length:
//   its X distance from the start point as above (its Y distance for a vertical member).
// A length below 200 (the dialog's least member length) is refused.
#include <optional>

#include "common/geometry.h"
#include "loader/member_order.h"

namespace bexel::loader {

inline constexpr double kLeastMemberLength = 200;

struct MemberPlacement {
  Point start;
  double angle = 0;   // θ, the direction from end 1 to end 2
  double length = 0;  // along the axis
};

// `end` is needed exactly when the order has no fixed length; a RuntimeError otherwise or
// when the length comes out below the least length.
MemberPlacement PlaceMember(const MemberOrder& order, Point start, std::optional<Point> end);

// The same without the least length: the command asks again for an end point too close.
MemberPlacement PlacementOf(const MemberOrder& order, Point start, std::optional<Point> end);

}  // namespace bexel::loader
