/*
 * Shared test helpers: a plain beam fixture, plus checks that look up an elevation's named points
 * and coloured segments within a small absolute tolerance. PointIs returns a gtest
 * AssertionResult, so a failure says either that the point was never built or where it actually
 * lies. HasSegment and CountColour scan the elevation's segment list.
 */
#pragma once
// Helpers for comparing elevations by named points and segments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "member/geometry/elevation.h"

namespace bexel::member::testing {

inline constexpr double kTolerance = 1e-6;

// 400 × 200 × 6 × 10, 6000 long, horizontal, no end plates (extensions 100, ribs "1").
inline MemberParameters PlainBeam() {
  MemberParameters p;
  p.type = MemberType::Beam;
  p.h1 = p.h2 = 400;
  p.b1 = p.b2 = 200;
  p.tw = 6;
  p.tf1 = p.tf2 = 10;
  p.length = 6000;
  p.end1 = {.extension = 100, .width = 0, .thickness = 0, .slope = 0, .inset = 0, .ribs = RibPattern::One};
  p.end2 = p.end1;
  return p;
}

// Each coordinate is compared on its own, so the match region is a square with half-side equal to
// the tolerance, edges included.
inline bool Near(Point a, Point b, double tolerance = kTolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

inline ::testing::AssertionResult PointIs(const MemberElevation& e, const std::string& name, Point expected) {
  const auto p = e.points.Find(name);
  if (!p) return ::testing::AssertionFailure() << name << " was not constructed";
  if (Near(*p, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << " is (" << p->x << ", " << p->y << "), expected (" << expected.x
                                       << ", " << expected.y << ")";
}

// A drawn segment between a and b (either way round) in that colour.
inline bool HasSegment(const MemberElevation& e, Point a, Point b, Colour colour) {
  return std::any_of(e.segments.begin(), e.segments.end(), [&](const Segment& s) {
    return s.colour == colour && ((Near(s.a, a) && Near(s.b, b)) || (Near(s.a, b) && Near(s.b, a)));
  });
}

// Counts every segment of that colour, wherever it lies; a count of zero shows that the colour was
// never drawn.
inline int CountColour(const MemberElevation& e, Colour colour) {
  return static_cast<int>(
      std::count_if(e.segments.begin(), e.segments.end(), [&](const Segment& s) { return s.colour == colour; }));
}

}  // namespace bexel::member::testing
