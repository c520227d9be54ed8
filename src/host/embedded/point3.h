#pragma once
// A point of the drawing model, and the checks of the arrays the automation layer passes.
#include <vector>

#include "host/interfaces/values.h"

namespace bexel::host::embedded {

struct Point3 {
  double x = 0;
  double y = 0;
  double z = 0;
  friend bool operator==(const Point3&, const Point3&) = default;
};

// Exactly three finite numbers; otherwise refused ("点无效").
Point3 ToPoint(const Coordinates& point);
Coordinates ToCoordinates(const Point3& point);
// An even number (at least four) of finite numbers; otherwise refused.
std::vector<Point3> ToVertices(const Coordinates& vertices);
// A finite number; otherwise refused with "<what>无效".
double CheckFinite(double value, const char* what);
// A finite number above zero; otherwise refused with "<what>无效".
double CheckPositive(double value, const char* what);

// Scaling about a base point.
Point3 ScaleAbout(const Point3& point, const Point3& base, double factor);

}  // namespace bexel::host::embedded
