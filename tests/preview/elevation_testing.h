/*
 * Assertion helpers that look up an elevation's named points and drawn segments, comparing
 * coordinates with an absolute tolerance of 1e-6.
 */
#pragma once
// Helpers for comparing elevations by named points and segments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "preview/elevation.h"

namespace bexel::preview::testing {

inline constexpr double kTolerance = 1e-6;

// Each axis is compared on its own, so (0, 0) and (1e-6, 1e-6) count as near.
inline bool Near(Point a, Point b, double tolerance = kTolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// Returns an AssertionResult so a failure names the point and gives both the found and the
// expected coordinates.
inline ::testing::AssertionResult PointIs(const MemberElevation& e, const std::string& name,
                                          Point expected) {
  const auto p = e.points.Find(name);
  if (!p) return ::testing::AssertionFailure() << name << " was not constructed";
  if (Near(*p, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << " is (" << p->x << ", " << p->y
                                       << "), expected (" << expected.x << ", " << expected.y
                                       << ")";
}

// A drawn segment between a and b (either way round) in that colour.
inline bool HasSegment(const MemberElevation& e, Point a, Point b, Colour colour) {
  // Either order of end points matches, but the colour must be equal.
  return std::any_of(e.segments.begin(), e.segments.end(), [&](const Segment& s) {
    return s.colour == colour &&
           ((Near(s.a, a) && Near(s.b, b)) || (Near(s.a, b) && Near(s.b, a)));
  });
}

// Counts segments of that colour whatever their ends.
inline int CountColour(const MemberElevation& e, Colour colour) {
  return static_cast<int>(std::count_if(e.segments.begin(), e.segments.end(),
                                        [&](const Segment& s) { return s.colour == colour; }));
}

}  // namespace bexel::preview::testing
