#pragma once
// The layers of a drawing as the window lists them: name, colour, and whether the drawing has
// the layer on.
#include <string>
#include <vector>

#include "viewer/colors.h"

namespace bexel::host::embedded {
class Drawing;
}

namespace bexel::viewer {

struct LayerInfo {
  std::string name;
  Rgb color;
  bool on = true;  // off (a negative colour number) or frozen layers are not drawn
};

// The layers of the drawing's layer table, in table order.
std::vector<LayerInfo> ReadLayers(const host::embedded::Drawing& drawing);

}  // namespace bexel::viewer
