#pragma once
// The fitted view of a square preview picture: how many drawing units it spans for an extent
// of the drawing (member/geometry/member_fit.h gives the member's extent and centre).
#include <cstdint>

namespace bexel::preview {

inline constexpr int kPreviewPixels = 486;

// N = (E + E / W · 40) · viewScale, rounded, E the extent of what is drawn and W the picture's
// width in pixels: the view size with a margin of 40 pixels' worth.
std::int32_t FitViewSize(std::int32_t extent, double viewScale, int pictureWidth = kPreviewPixels);

}  // namespace bexel::preview
