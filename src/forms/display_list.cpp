#include "forms/display_list.h"

namespace bexel::forms {
namespace {

double Factor(double pixels, double extent) { return extent == 0 ? 0 : pixels / extent; }

}  // namespace

PixelPoint ToPixels(const CoordinateSystem& system, Point user) {
  return PixelPoint{(user.x - system.left) * Factor(system.pixelWidth, system.width),
                    (user.y - system.top) * Factor(system.pixelHeight, system.height)};
}

Point ToUser(const CoordinateSystem& system, PixelPoint pixel) {
  return Point{system.left + pixel.x * Factor(system.width, system.pixelWidth),
               system.top + pixel.y * Factor(system.height, system.pixelHeight)};
}

}  // namespace bexel::forms
