#pragma once
// Colours as the drawing gives them: the host's 256 colour numbers, true colours, and white for
// colour 7 on the window's dark background.
#include <cstdint>

namespace bexel::viewer {

struct Rgb {
  std::uint8_t r = 255, g = 255, b = 255;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour of a colour number 1..255 (7 is white on a dark background); other numbers give white.
Rgb IndexColor(int index);

// A true colour stored as 0xRRGGBB.
Rgb PackedColor(std::uint32_t packed);

}  // namespace bexel::viewer
