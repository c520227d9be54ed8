/*
 * Turns a host colour number or a packed true colour into an Rgb. IndexColor takes numbers 1..9
 * and 250..255 from two fixed tables. It computes 10..249 from a hue, a saturation and a value
 * through FromHsv, the usual HSV-to-RGB conversion. Numbers outside 1..255 fall back to white.
 */
#include "viewer/colors.h"

#include <array>
#include <cmath>

namespace bexel::viewer {
namespace {

// clang-format off
// Colours 1..9 and the greys 250..255 are fixed; 10..249 run through the hues in steps of 15
// degrees, ten shades each.
constexpr std::array<Rgb, 10> kFirst = {{
    {0, 0, 0}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
    {0, 0, 255}, {255, 0, 255}, {255, 255, 255}, {128, 128, 128}, {192, 192, 192},
}};
constexpr std::array<Rgb, 6> kGreys = {{{51, 51, 51}, {91, 91, 91}, {132, 132, 132}, {173, 173, 173}, {214, 214, 214}, {255, 255, 255}}};
constexpr std::array<double, 5> kValue = {1.0, 0.8, 0.6, 0.5, 0.3};
// clang-format on

std::uint8_t Channel(double value) { return static_cast<std::uint8_t>(std::lround(value * 255)); }

// c is the chroma, h the 60-degree sector the hue falls in, and x the second-largest component; m
// lifts all three so the largest equals `value`.
Rgb FromHsv(double hue, double saturation, double value) {
  const double c = value * saturation;
  const double h = std::fmod(hue, 360.0) / 60.0;
  const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  const double m = value - c;
  return {Channel(r + m), Channel(g + m), Channel(b + m)};
}

}  // namespace

Rgb IndexColor(int index) {
  // Number 0 and negative numbers skip every branch and end as white.
  if (index >= 1 && index <= 9) return kFirst[static_cast<std::size_t>(index)];
  if (index >= 250 && index <= 255) return kGreys[static_cast<std::size_t>(index - 250)];
  if (index >= 10 && index <= 249) {
    // Each run of ten numbers shares one hue, 15 degrees apart. An even shade has full saturation
    // and an odd one half, and shade / 2 picks the value. For example, 21 gives hue 15, saturation
    // 0.5 and value 1.0, which is {255, 159, 128}.
    const double hue = (index / 10 - 1) * 15.0;
    const int shade = index % 10;
    return FromHsv(hue, shade % 2 == 0 ? 1.0 : 0.5, kValue[static_cast<std::size_t>(shade / 2)]);
  }
  return {255, 255, 255};
}

// Takes the low three bytes and drops anything above them: 0xFF8000 gives {255, 128, 0}.
Rgb PackedColor(std::uint32_t packed) {
  return {static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
          static_cast<std::uint8_t>(packed)};
}

}  // namespace bexel::viewer
