// Any bytes given to the metafile reader: contours or a RuntimeError, never a crash or a read
// out of bounds. What it reads is written again and read back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/error.h"
#include "host/embedded/kit/metafile.h"

using bexel::host::kit::Box;
using bexel::host::kit::Contour;

namespace {

Box BoundsOf(const std::vector<Contour>& contours) {
  Box box{contours.front().points.front(), contours.front().points.front()};
  for (const auto& c : contours) {
    for (const auto& p : c.points) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) __builtin_trap();
      box.min = {std::fmin(box.min.x, p.x), std::fmin(box.min.y, p.y)};
      box.max = {std::fmax(box.max.x, p.x), std::fmax(box.max.y, p.y)};
    }
  }
  return box;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<Contour> contours;
  try {
    contours = bexel::host::kit::ReadMetafile(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const bexel::RuntimeError&) {
    return 0;
  }
  for (const auto& c : contours) {
    if (c.points.size() < 2) __builtin_trap();
  }
  if (contours.empty()) return 0;
  try {
    const auto again = bexel::host::kit::ReadMetafile(bexel::host::kit::WriteMetafile(contours, BoundsOf(contours)));
    if (again.size() > contours.size()) __builtin_trap();
  } catch (const bexel::RuntimeError&) {
    // a flat or too large picture may be refused by the writer
  }
  return 0;
}
