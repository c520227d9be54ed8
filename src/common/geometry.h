#pragma once
// Plane geometry shared by the member preview and the purlin layout. Angles are radians,
// counter-clockwise from +x.
namespace bexel {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// π as the platform computes it: 4·arctan 1.
extern const double kPi;

// A moved by d in direction a.
Point PolarPoint(Point a, double angle, double d);
double Distance(Point a, Point b);
// Direction of B seen from A, in [0, 2π); equal points give 0.
double LineAngle(Point a, Point b);

}  // namespace bexel
