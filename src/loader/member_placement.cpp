/*
 * Works out where a confirmed member goes. PlacementOf derives the direction and the axis length
 * from the order and the optional picked end point. PlaceMember wraps it and refuses lengths under
 * the least member length.
 */
#include "loader/member_placement.h"

#include <cmath>

#include "common/error.h"
#include "member/geometry/member_angle.h"

namespace bexel::loader {

namespace {

// A vertical member has a cosine of about zero, so it is never divided by.
bool Vertical(double angle) { return member::IsQuarterTurn(angle) || member::IsThreeQuarterTurn(angle); }

// The axis length of a length measured along X (or along the axis when there is no slope or
// the member is vertical).
double AxisLength(const MemberOrder& order, double angle, double lengthValue) {
  if (!order.slopeFixed || angle == 0 || Vertical(angle)) return lengthValue;
  // With a cosine of 0.8, a length of 3000 along X gives 3750 on the axis.
  return lengthValue / std::cos(angle);
}

}  // namespace

MemberPlacement PlaceMember(const MemberOrder& order, Point start, std::optional<Point> end) {
  const MemberPlacement placement = PlacementOf(order, start, end);
  // The negated comparison also refuses a NaN length.
  if (!(placement.length >= kLeastMemberLength)) {
    throw RuntimeError(ErrorNumber::InvalidCall, "构件长度不能小于200，未绘制");
  }
  return placement;
}

MemberPlacement PlacementOf(const MemberOrder& order, Point start, std::optional<Point> end) {
  // An end point is required exactly when the length is not fixed; any other combination is
  // refused before anything is computed.
  if (order.lengthFixed == end.has_value()) {
    throw RuntimeError(ErrorNumber::InvalidCall,
                       order.lengthFixed ? "构件已定长，不需要终点" : "构件未定长，需要指定终点");
  }
  MemberPlacement placement{.start = start, .angle = order.params.angle, .length = 0};
  if (order.lengthFixed) {
    placement.length = AxisLength(order, placement.angle, order.params.length);
  } else if (!order.slopeFixed) {
    // A free direction comes from the two points, so the order's angle is overridden.
    placement.angle = LineAngle(start, *end);
    placement.length = Distance(start, *end);
  } else {
    // With a fixed slope, only the picked distance along X (or along Y for a vertical member)
    // counts; the angle stays the order's.
    const double picked = Vertical(placement.angle) ? std::fabs(end->y - start.y) : std::fabs(end->x - start.x);
    placement.length = AxisLength(order, placement.angle, picked);
  }
  return placement;
}

}  // namespace bexel::loader
