#pragma once
// Turning the tags of one DXF entity into an entity of the drawing model: an object when the
// host models its kind and understands every tag it has, else a foreign entity kept as read.
#include <memory>
#include <string>

#include "host/embedded/entity.h"

namespace bexel::host::embedded {

// `type` is the value of the entity's "0" tag; `tags` the rest (for an INSERT with attributes
// or an old-style POLYLINE, the following ATTRIB/VERTEX/SEQEND entities too). For a modelled
// dimension, `dimensionBlock` receives the name of its geometry block.
std::shared_ptr<DrawingEntity> ReadEntity(Drawing& drawing, const std::string& type, Tags tags,
                                          std::string& dimensionBlock);

}  // namespace bexel::host::embedded
