/*
 * Computes the fitted view size of the preview picture.
 */
#include "preview/fit.h"

#include "common/numbers.h"

namespace bexel::preview {

std::int32_t FitViewSize(std::int32_t extent, double viewScale, int pictureWidth) {
  const double e = extent;
  // Example: extent 1000, scale 1 and width 486 give 1000 + 1000/486 · 40 ≈ 1082.3, so 1082.
  return CLng((e + e / pictureWidth * 40) * viewScale);
}

}  // namespace bexel::preview
