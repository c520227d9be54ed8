/*
 * Straight-line geometry on points: intersections, reflection, distance and area, used by the
 * elevation and weight code.
 */
#include "member/geometry/plane_helpers.h"

#include <cmath>

namespace bexel::member {

namespace {
constexpr double kVertical = 0.001;
}

Point LineIntersection(Point a, Point b, Point c, Point d) {
  if ((b.x - a.x) * (d.y - c.y) == (b.y - a.y) * (d.x - c.x)) return {0, 0};
  if (std::fabs(a.x - b.x) < kVertical) {
    const double x = a.x;
    return {x, c.y + (d.y - c.y) / (d.x - c.x) * (x - c.x)};
  }
  const double slopeAb = (b.y - a.y) / (b.x - a.x);
  if (std::fabs(c.x - d.x) < kVertical) {
    const double x = c.x;
    return {x, a.y + slopeAb * (x - a.x)};
  }
  const double slopeCd = (d.y - c.y) / (d.x - c.x);
  // From a.y + m1(x − a.x) = c.y + m2(x − c.x) solved for x.
  const double x = (slopeAb * a.x - slopeCd * c.x + c.y - a.y) / (slopeAb - slopeCd);
  return {x, a.y + slopeAb * (x - a.x)};
}

Point MeetAlong(Point a, double angleA, Point b, double angleB) {
  return LineIntersection(a, PolarPoint(a, angleA, 10), b, PolarPoint(b, angleB, 10));
}

Point MirrorAcrossAxis(Point a, Point centre, double angle) {
  const double ux = std::cos(angle);
  const double uy = std::sin(angle);
  const double vx = a.x - centre.x;
  const double vy = a.y - centre.y;
  const double along = vx * ux + vy * uy;
  // The reflection is 2(v·u)u − v about the centre, u being the axis's unit vector.
  return {centre.x + 2 * along * ux - vx, centre.y + 2 * along * uy - vy};
}

double DistanceFromLine(Point p, Point a, Point b) {
  const double length = Distance(a, b);
  if (length == 0) return 0;
  // The cross product is the parallelogram's area on AB; divided by |AB| it is the height.
  const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  return std::fabs(cross) / length;
}

double QuadrilateralArea(Point a, Point b, Point c, Point d) {
  // The two heights over AD add up to the area only when B and C lie on opposite sides of AD.
  return (DistanceFromLine(b, a, d) + DistanceFromLine(c, a, d)) * Distance(a, d) / 2;
}

}  // namespace bexel::member
