#pragma once
// The colours of the member elevation and their RGB values on the preview's black background.
namespace bexel::member {

enum class Colour {
  White,    // outer outline, working-point marks, slope triangle
  Green,    // flange inner lines, bare member ends, text outlines
  Magenta,  // end plate 1, the left connection plate
  Yellow,   // end plate 2, the right connection plate
  Cyan,     // ribs, stiffeners, cap plate
};

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb RgbOf(Colour colour) {
  switch (colour) {
    case Colour::White: return {255, 255, 255};
    case Colour::Green: return {0, 255, 0};
    case Colour::Magenta: return {255, 0, 255};
    case Colour::Yellow: return {255, 255, 0};
    case Colour::Cyan: return {0, 255, 255};
  }
  return {};
}

}  // namespace bexel::member
