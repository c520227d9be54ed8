#pragma once
// Copying entities of the drawing: every kind the host models, and foreign entities whose tags
// stand on their own (no owned objects, no reactors).
#include <memory>
#include <vector>

namespace bexel::host::embedded {

class BlockImpl;
class Drawing;
class DrawingEntity;

// Copies of the entities in their order, appended to `owner` (or, without an owner, each to its
// original's block), with new handles and every property of the original. All of them are
// checked before the first is copied: a refusal copies nothing.
std::vector<std::shared_ptr<DrawingEntity>> CopyEntities(Drawing& drawing,
                                                         const std::vector<std::shared_ptr<DrawingEntity>>& sources,
                                                         BlockImpl* owner);

}  // namespace bexel::host::embedded
