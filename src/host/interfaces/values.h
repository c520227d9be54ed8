#pragma once
// Small values that cross the host interface.
#include <cstdint>
#include <variant>
#include <vector>

namespace bexel::host {

// A point (x, y, z) or a vertex list (x1, y1, x2, y2, ...) as the automation layer passes it:
// an array of doubles. The host checks the shape of every array it is given.
using Coordinates = std::vector<double>;

// A true colour (what the tool hands over as the colour of its texts).
struct TrueColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const TrueColor&, const TrueColor&) = default;
};

// Colour indexes with a meaning of their own.
inline constexpr int kColorByBlock = 0;
inline constexpr int kColorByLayer = 256;
// Line weights with a meaning of their own.
inline constexpr int kLineweightByLayer = -1;

// The two corners of an axis-aligned box, each a point of three doubles.
struct BoundingBox {
  Coordinates minPoint;
  Coordinates maxPoint;
};

// The value of a system variable: a number or a point (two or three doubles).
using Variable = std::variant<double, Coordinates>;

}  // namespace bexel::host
