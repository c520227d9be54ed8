/*
 * Converts the automation layer's flat number arrays into points and checks scalar arguments,
 * refusing anything that is not finite or has the wrong shape.
 */
#include "host/embedded/point3.h"

#include <cmath>
#include <string>

#include "host/embedded/refusal.h"

namespace bexel::host::embedded {

Point3 ToPoint(const Coordinates& point) {
  if (point.size() != 3 || !std::isfinite(point[0]) || !std::isfinite(point[1]) || !std::isfinite(point[2])) {
    Refuse("点无效：需要三个有限的坐标值");
  }
  return {point[0], point[1], point[2]};
}

Coordinates ToCoordinates(const Point3& point) { return {point.x, point.y, point.z}; }

// Numbers are read in x, y pairs with z set to 0: {0, 0, 10, 5} gives (0,0,0) and (10,5,0).
std::vector<Point3> ToVertices(const Coordinates& vertices) {
  bool valid = vertices.size() >= 4 && vertices.size() % 2 == 0;
  for (double v : vertices) valid = valid && std::isfinite(v);
  if (!valid) Refuse("顶点列表无效：需要至少两个顶点，每个顶点两个有限的坐标值");
  std::vector<Point3> points;
  points.reserve(vertices.size() / 2);
  for (std::size_t i = 0; i < vertices.size(); i += 2) points.push_back({vertices[i], vertices[i + 1], 0});
  return points;
}

double CheckFinite(double value, const char* what) {
  if (!std::isfinite(value)) Refuse(std::string(what) + "无效");
  return value;
}

double CheckPositive(double value, const char* what) {
  // NaN and infinities are refused along with zero and negative values.
  if (!std::isfinite(value) || value <= 0) Refuse(std::string(what) + "无效：必须大于零");
  return value;
}

// Example: point (3,0,0) about base (1,0,0) with factor 2 gives (5,0,0); the base point itself
// never moves.
Point3 ScaleAbout(const Point3& point, const Point3& base, double factor) {
  return {base.x + (point.x - base.x) * factor, base.y + (point.y - base.y) * factor,
          base.z + (point.z - base.z) * factor};
}

}  // namespace bexel::host::embedded
