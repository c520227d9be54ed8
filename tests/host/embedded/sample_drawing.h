#pragma once
// A drawing with every entity kind the host models, made through the host interfaces.
#include <memory>

#include "host/embedded/document.h"

namespace bexel::host::embedded::testing {

// Model space: a line, an open and a closed polyline, a rotated dimension with a placed text
// and its own scale, an aligned dimension, a left and a middle aligned text (true colour),
// and references to the three template blocks; all on Chinese layers.
std::shared_ptr<DocumentImpl> SampleDocument();

}  // namespace bexel::host::embedded::testing
