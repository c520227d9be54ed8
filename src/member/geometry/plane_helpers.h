#pragma once
// Line helpers of the member elevation. A line through A and B is the infinite line.
#include "common/geometry.h"

namespace bexel::member {

// The intersection of the lines AB and CD. Parallel lines, detected by an exact comparison of
// the cross products, give (0, 0). A line whose two points differ by less than 0.001 in x is
// taken as vertical: when AB is, the result has A's x and lies on CD; otherwise when CD is, it
// has C's x and lies on AB.
Point LineIntersection(Point a, Point b, Point c, Point d);

// The intersection of the line through A with direction angleA and the one through B with
// direction angleB; each line is given by its point and a second point 10 further along.
Point MeetAlong(Point a, double angleA, Point b, double angleB);

// A reflected in the line through `centre` with direction `angle`.
Point MirrorAcrossAxis(Point a, Point centre, double angle);

// Distance of P from the line AB (0 when A and B coincide).
double DistanceFromLine(Point p, Point a, Point b);

// The area of the quadrilateral A–B–D–C split by its diagonal AD: (distance of B from line AD
// + distance of C from line AD) · |AD| / 2.
double QuadrilateralArea(Point a, Point b, Point c, Point d);

}  // namespace bexel::member
