/*
 * Builds the purlin profile preview from four fixed outlines: the C section, the Z section, the
 * plate and the gusset. The outlines are shifted down by kLowered when compiled and exposed as
 * spans. ProfilePreview chooses the C or Z section by type and derives one Turn from the angle. It
 * then maps every point through Turned and returns the section and plate as closed paths and the
 * gusset as an open one. Each closed path repeats its last point at the front, so a polyline
 * through its points comes back to where it started.
 */
#include "purlin/profile_preview.h"

#include <array>
#include <cmath>

namespace bexel::purlin {
namespace {

// Subtracted from every y of the tables below, so {70, 210} in the C table becomes {70, 103}.
constexpr double kLowered = 107;

// constexpr, so every table below is already lowered when compiled and nothing is computed at run
// time.
template <std::size_t N>
constexpr std::array<Point, N> Lowered(const std::array<Point, N>& table) {
  std::array<Point, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {table[i].x, table[i].y - kLowered};
  return out;
}

constexpr auto kC = Lowered(std::array<Point, 12>{{{70, 210},
                                                   {0, 210},
                                                   {0, 10},
                                                   {70, 10},
                                                   {70, 34},
                                                   {64, 34},
                                                   {64, 16},
                                                   {6, 16},
                                                   {6, 204},
                                                   {64, 204},
                                                   {64, 186},
                                                   {70, 186}}});
constexpr auto kZ = Lowered(std::array<Point, 12>{{{6, 210},
                                                   {-64, 210},
                                                   {-64, 186},
                                                   {-58, 186},
                                                   {-58, 204},
                                                   {0, 204},
                                                   {0, 10},
                                                   {70, 10},
                                                   {70, 34},
                                                   {64, 34},
                                                   {64, 16},
                                                   {6, 16}}});
constexpr auto kPlate = Lowered(std::array<Point, 4>{{{-10, 200}, {0, 200}, {0, 0}, {-10, 0}}});
constexpr auto kGusset = Lowered(std::array<Point, 4>{{{-10, 180}, {-30, 180}, {-60.4, 0}, {-10, 0}}});

// sign is applied to x after the rotation, so -1 mirrors the outline across the y axis; angle is
// the rotation in radians.
struct Turn {
  double sign = 1;
  double angle = 0;
};

// Picks one of four cases by exact comparison. 0 gives a mirrored outline with no rotation, and
// exactly kPi (cast to float, because angle is a float) gives an unmirrored one with no rotation.
// A negative angle is mirrored and rotated by its magnitude, so -0.5 gives {-1, 0.5}, and any
// other angle is unmirrored and rotated as given.
Turn TurnOf(float angle) {
  if (angle == 0) return {-1, 0};
  if (angle == static_cast<float>(kPi)) return {1, 0};
  if (angle < 0) return {-1, -static_cast<double>(angle)};
  return {1, angle};
}

// Rotates counter-clockwise about the origin, then applies the sign to x; for example, (1, 0) with
// {-1, pi/2} rotates to about (0, 1) and stays there after x is negated.
Point Turned(Point p, const Turn& t) {
  const double c = std::cos(t.angle);
  const double s = std::sin(t.angle);
  return {t.sign * (p.x * c - p.y * s), p.x * s + p.y * c};
}

// The table must not be empty because back() is read first. A 12-point table gives 13 points whose
// first and last are equal.
PreviewPath Closed(std::span<const Point> table, const Turn& turn, forms::Color colour) {
  PreviewPath path{{Turned(table.back(), turn)}, colour};
  for (const Point& p : table) path.points.push_back(Turned(p, turn));
  return path;
}

// Left open: the gusset's four points are drawn as a line that does not return to its first point.
PreviewPath Open(std::span<const Point> table, const Turn& turn, forms::Color colour) {
  PreviewPath path{{}, colour};
  for (const Point& p : table) path.points.push_back(Turned(p, turn));
  return path;
}

}  // namespace

std::span<const Point> ShapeC() { return kC; }
std::span<const Point> ShapeZ() { return kZ; }
std::span<const Point> ShapePlate() { return kPlate; }
std::span<const Point> ShapeGusset() { return kGusset; }

std::vector<PreviewPath> ProfilePreview(int type, float angle) {
  // Every other type, including 2, returns no paths.
  if (type != 0 && type != 1) return {};
  const Turn turn = TurnOf(angle);
  // Always three paths, in this order: the section in kProfileColour, then the plate and the
  // gusset in kPlateColour.
  return {Closed(type == 0 ? ShapeC() : ShapeZ(), turn, kProfileColour), Closed(ShapePlate(), turn, kPlateColour),
          Open(ShapeGusset(), turn, kPlateColour)};
}

}  // namespace bexel::purlin
