/*
 * Turns a PurlinLayout's items into host entities. std::visit sends each item to the Draw overload
 * for its type: block references go on kPlateLayer, and rotated dimensions go on kDimensionLayer
 * with the layout's dimension scale. RemoveAbove undoes a drawing by deleting entities from the
 * end of the collection.
 */
#include "purlin/draw_layout.h"

#include <memory>

#include "host/interfaces/values.h"

namespace bexel::purlin {
namespace {

host::Coordinates At(Point p) { return {p.x, p.y, 0}; }

std::shared_ptr<host::Entity> Draw(host::EntityContainer& space, const PlacedBlock& block, double /*scale*/) {
  auto reference = space.InsertBlock(At(block.at), block.name, block.xScale, block.yScale, 1, block.rotation);
  reference->SetLayer(kPlateLayer);
  reference->SetColor(host::kColorByLayer);
  reference->SetLinetype("ByLayer");
  reference->SetLineweight(host::kLineweightByLayer);
  return reference;
}

std::shared_ptr<host::Entity> Draw(host::EntityContainer& space, const ChainDimension& dim, double scale) {
  auto dimension = space.AddDimRotated(At(dim.first), At(dim.second), At(dim.line), dim.rotation);
  dimension->SetLayer(kDimensionLayer);
  dimension->SetLinetype("ByLayer");
  dimension->SetLineweight(host::kLineweightByLayer);
  dimension->SetStyleName(kDimensionStyle);
  dimension->SetScaleFactor(scale);
  dimension->SetColor(kDimensionColor);
  return dimension;
}

}  // namespace

void DrawLayout(host::EntityContainer& space, const PurlinLayout& layout) {
  std::shared_ptr<host::Entity> last;
  for (const LayoutItem& item : layout.items) {
    last = std::visit([&](const auto& shape) { return Draw(space, shape, layout.dimensionScale); }, item);
  }
  // An empty layout draws nothing and updates nothing.
  if (last) last->Update();
}

void RemoveAbove(host::EntityCollection& space, long baseCount) {
  if (space.Count() <= baseCount) return;
  const long k = space.Count() - baseCount;
  // Each pass deletes the item at the current end, so the index follows the shrinking Count, while
  // k fixes the number of deletions. Example: Count 12 with baseCount 9 deletes three.
  for (long i = 0; i < k; ++i) space.Item(space.Count() - 1)->Delete();
}

}  // namespace bexel::purlin
