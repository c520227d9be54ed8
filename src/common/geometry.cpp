#include "common/geometry.h"

#include <cmath>

namespace bexel {

// The double nearest to π, which is exactly what 4·atan(1) yields; written as a literal so
// that it is constant-initialised and usable from other files' static initialisers.
const double kPi = 3.141592653589793238462643383279502884;

Point PolarPoint(Point a, double angle, double d) { return {a.x + d * std::cos(angle), a.y + d * std::sin(angle)}; }

double Distance(Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

double LineAngle(Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  if (dx == 0) {
    if (dy > 0) return kPi / 2;
    return dy < 0 ? 3 * kPi / 2 : 0;
  }
  if (dy == 0) return dx > 0 ? 0 : kPi;
  const double t = std::atan(std::fabs(dy / dx));
  if (dx > 0 && dy > 0) return t;
  if (dx < 0 && dy > 0) return kPi - t;
  if (dx < 0) return kPi + t;
  const double angle = 2 * kPi - t;
  // Just below the +x axis 2π − t can round up to 2π itself, which lies outside [0, 2π).
  return angle < 2 * kPi ? angle : 0;
}

}  // namespace bexel
