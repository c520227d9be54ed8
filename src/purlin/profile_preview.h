#pragma once
// The profile preview of purlin mode: the purlin section, its plate and its gusset, turned to
// the rafter's angle, in the picture's user units (origin in the middle, y up).
#include <span>
#include <vector>

#include "common/geometry.h"
#include "forms/color.h"

namespace bexel::purlin {

// The outlines as built: each point's y lowered by 107.
std::span<const Point> ShapeC();
std::span<const Point> ShapeZ();
std::span<const Point> ShapePlate();
std::span<const Point> ShapeGusset();

inline constexpr forms::Color kProfileColour = forms::Color::Rgb(255, 255, 0);
inline constexpr forms::Color kPlateColour = forms::Color::Rgb(0, 255, 0);

struct PreviewPath {
  std::vector<Point> points;  // a closed outline starts and ends at its last point
  forms::Color colour;
};

// The paths for a profile type (0 C, 1 Z) at the angle mAngle; none for the T plate.
std::vector<PreviewPath> ProfilePreview(int type, float angle);

}  // namespace bexel::purlin
