#pragma once
// A point with a name, as reports list the points of a drawing or a picture.
#include <string>

#include "common/geometry.h"

namespace bexel {

struct NamedPoint {
  std::string name;
  Point at;
};

}  // namespace bexel
