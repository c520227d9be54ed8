#include "common/geometry.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace bexel {

// The double nearest to π, which is exactly what 4·atan(1) yields; written as a literal so
// that it is constant-initialised and usable from other files' static initialisers.
const double kPi = 3.141592653589793238462643383279502884;

namespace {

// The cosine and sine of recent angles. A member's outline steps along a handful of directions
// (its axis, the normals, the end planes) dozens of times per redraw; the same angle gives the
// same bits, so the memo changes no result.
struct Direction {
  double angle;
  double cos;
  double sin;
};

constexpr std::size_t kDirectionSlots = 256;  // the hash below gives eight bits

// Every slot starts as the direction of angle +0, which is exact.
constexpr std::array<Direction, kDirectionSlots> FreshDirections() {
  std::array<Direction, kDirectionSlots> slots{};
  for (Direction& d : slots) d = {0.0, 1.0, 0.0};
  return slots;
}

const Direction& DirectionOf(double angle) {
  constinit thread_local std::array<Direction, kDirectionSlots> memo = FreshDirections();
  std::uint64_t bits;
  std::memcpy(&bits, &angle, sizeof bits);
  // Fibonacci hashing: the top bits of the product mix in every bit (angles that differ by a
  // power of two differ only in the exponent).
  Direction& d = memo[static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15u) >> 56)];
  if (std::memcmp(&d.angle, &angle, sizeof angle) != 0) d = {angle, std::cos(angle), std::sin(angle)};
  return d;
}

}  // namespace

Point PolarPoint(Point a, double angle, double d) {
  const Direction& direction = DirectionOf(angle);
  return {a.x + d * direction.cos, a.y + d * direction.sin};
}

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
