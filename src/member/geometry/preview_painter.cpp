/*
 * Converts the member's colours into picture colours and draws segments and dots with them.
 */
#include "member/geometry/preview_painter.h"

#include <cstdint>

namespace bexel::member {

forms::Color ToColor(Colour colour) {
  const Rgb rgb = RgbOf(colour);
  // Each channel is narrowed to 8 bits.
  return forms::Color::Rgb(static_cast<std::uint8_t>(rgb.r), static_cast<std::uint8_t>(rgb.g),
                           static_cast<std::uint8_t>(rgb.b));
}

void PaintSegments(forms::PictureBox& picture, const std::vector<Segment>& segments) {
  for (const Segment& segment : segments) picture.Line(segment.a, segment.b, ToColor(segment.colour));
}

void PaintElevation(forms::PictureBox& picture, const MemberElevation& elevation) {
  PaintSegments(picture, elevation.segments);
  // Dots come after the segments, so they stay visible on top.
  for (const Point& dot : elevation.dots) picture.PSet(dot, ToColor(Colour::White));
}

}  // namespace bexel::member
