/*
 * Gathers a drawn member into a block. FreeBlockName finds the first numbered name that is still
 * free, and GatherIntoBlock fills a new block with copies of the entities and puts one reference
 * in their place. When a later step fails, GatherIntoBlock deletes what it has made so far.
 */
#include "loader/member_block.h"

#include <set>

#include "common/text_ops.h"

namespace bexel::loader {

std::string FreeBlockName(const host::Blocks& blocks, std::string_view prefix) {
  std::set<std::string> taken;
  // Both sides are upper-cased, so an existing "h-构件1" takes "H-构件1" too; with 1 and 2 taken, the
  // result is "H-构件3".
  for (long i = 0; i < blocks.Count(); ++i) taken.insert(ToUpperAscii(blocks.Item(i)->Name()));
  for (long n = 1;; ++n) {
    std::string name = std::string(prefix) + std::to_string(n);
    if (!taken.contains(ToUpperAscii(name))) return name;
  }
}

std::string GatherIntoBlock(host::Document& document, const std::vector<std::shared_ptr<host::Entity>>& entities,
                            Point origin, const std::string& referenceLayer) {
  const host::Coordinates at{origin.x, origin.y, 0};
  auto blocks = document.Blocks();
  const std::string name = FreeBlockName(*blocks, kMemberBlockPrefix);
  auto block = blocks->Add(at, name);
  try {
    document.CopyObjects(entities, block);
    auto reference = document.ModelSpace()->InsertBlock(at, name, 1, 1, 1, 0);
    try {
      reference->SetLayer(referenceLayer);
    } catch (...) {
      reference->Delete();
      throw;
    }
  } catch (...) {
    block->Delete();
    throw;
  }
  // The originals are deleted only after the copy, the reference and its layer have all succeeded,
  // so any failure above leaves them in place.
  for (const auto& entity : entities) entity->Delete();
  return name;
}

}  // namespace bexel::loader
