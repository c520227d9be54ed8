#pragma once
// The drawings the DXF benchmarks save and load.
#include <memory>

#include "host/embedded/document.h"

namespace bexel::bench {

// `count` lines on the layer "H-构件".
std::shared_ptr<host::embedded::DocumentImpl> LinesDrawing(long count);

// `count` entities, in turn: a line, a closed polyline, a Chinese text, a block reference and a
// rotated dimension (each with its geometry block when saved).
std::shared_ptr<host::embedded::DocumentImpl> MixedDrawing(long count);

}  // namespace bexel::bench
