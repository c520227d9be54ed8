/*
 * Maps points between user units and pixels for one coordinate system, and flattens polylines into
 * their lines.
 */
#include "forms/display_list.h"

namespace bexel::forms {
namespace {

// A zero extent gives a factor of 0, which maps every point to the surface edge instead of
// dividing by zero.
double Factor(double pixels, double extent) { return extent == 0 ? 0 : pixels / extent; }

}  // namespace

// Example: left 0, width 10 and pixelWidth 200 give 20 pixels per unit, so x 2.5 maps to 50.
PixelPoint ToPixels(const CoordinateSystem& system, Point user) {
  return PixelPoint{(user.x - system.left) * Factor(system.pixelWidth, system.width),
                    (user.y - system.top) * Factor(system.pixelHeight, system.height)};
}

std::vector<LineShape> LinesOf(const DisplayList& list) {
  std::vector<LineShape> lines;
  for (const DisplayItem& item : list.items) {
    if (const auto* line = std::get_if<LineShape>(&item.shape)) {
      lines.push_back(*line);
    } else if (const auto* polyline = std::get_if<PolylineShape>(&item.shape)) {
      const std::span<const Point> v = list.Vertices(*polyline);
      // A polyline of n vertices adds n − 1 lines, and one with fewer than two vertices adds none.
      for (std::size_t i = 1; i < v.size(); ++i) lines.push_back({v[i - 1], v[i], polyline->color});
    }
  }
  return lines;
}

// The inverse of ToPixels, for the same system and a nonzero extent.
Point ToUser(const CoordinateSystem& system, PixelPoint pixel) {
  return Point{system.left + pixel.x * Factor(system.width, system.pixelWidth),
               system.top + pixel.y * Factor(system.height, system.pixelHeight)};
}

}  // namespace bexel::forms
