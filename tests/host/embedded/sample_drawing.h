#pragma once
// A drawing with every entity kind the host models, made through the host interfaces.
#include <memory>

#include "host/embedded/document.h"

namespace bexel::host::embedded::testing {

// Model space: a line, an open and a closed polyline, a rotated dimension with a placed text
// and its own scale, an aligned dimension, a left and a middle aligned text (true colour), a
// middle aligned text turned to a falling slope, a point, and references to the three template blocks; all on Chinese
// layers. Then the block kSampleBlock (base point 1000, 500), made of copies of all of these plus entities added to it
// directly, and a reference to it in model space.
std::shared_ptr<DocumentImpl> SampleDocument();

inline constexpr const char* kSampleBlock = "GL-1构件";

}  // namespace bexel::host::embedded::testing
