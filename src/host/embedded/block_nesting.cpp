/*
 * Finds the block an entity inserts with a visitor that answers only for modelled block references
 * and foreign INSERT records, and walks through block references to refuse cycles. Reaches follows
 * each entity's inserted name to a block of the same drawing. It marks every block it has seen, so
 * the walk ends even when the existing data already holds a cycle.
 */
#include "host/embedded/block_nesting.h"

#include <set>
#include <vector>

#include "host/embedded/block.h"
#include "host/embedded/drawing.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/refusal.h"

namespace bexel::host::embedded {
namespace {

class InsertedName final : public EntityVisitor {
 public:
  explicit InsertedName(const Drawing& drawing) : drawing_(drawing) {}
  std::string name;
  void Visit(const LineImpl&) override {}
  void Visit(const PolylineImpl&) override {}
  void Visit(const ImportedPolylineImpl&) override {}
  void Visit(const DimensionEntity&) override {}
  void Visit(const TextImpl&) override {}
  void Visit(const PointImpl&) override {}
  void Visit(const BlockReferenceImpl& reference) override { name = reference.data.name; }
  void Visit(const ForeignEntity& entity) override {
    // A foreign INSERT keeps its raw tags. The name is the first code-2 tag before any code-0 tag,
    // decoded from the drawing's code page or kept as it is.
    if (entity.type != "INSERT") return;
    for (const Tag& tag : entity.tags) {
      if (tag.code == 0) return;  // the attributes that follow
      if (tag.code != 2) continue;
      name = drawing_.DecodeOrKeep(tag.value);
      return;
    }
  }

 private:
  const Drawing& drawing_;
};

// Whether `from` is `target` or reaches it through references (each block looked at once).
bool Reaches(const Drawing& drawing, const BlockImpl& from, const BlockImpl& target) {
  // Example: inserting A into B, where A refers to C and C refers to B. From A the walk visits C
  // and then B, which is the target, so the insert is refused.
  std::set<const BlockImpl*> seen{&from};
  std::vector<const BlockImpl*> open{&from};
  while (!open.empty()) {
    const BlockImpl* block = open.back();
    open.pop_back();
    if (block == &target) return true;
    for (const auto& entity : block->Entities()) {
      // An empty or unknown name finds no block and is skipped.
      std::shared_ptr<BlockImpl> next = drawing.FindBlock(InsertedBlockName(*entity));
      if (next && seen.insert(next.get()).second) open.push_back(next.get());
    }
  }
  return false;
}

}  // namespace

std::string InsertedBlockName(const DrawingEntity& entity) {
  InsertedName visitor(entity.drawing());
  entity.Accept(visitor);
  return visitor.name;
}

void CheckNesting(const BlockImpl& inserted, const BlockImpl& container) {
  // Checked on its own first so that the message names the self-insertion.
  if (&inserted == &container) Refuse("块“" + inserted.Name() + "”不能插入自身");
  if (Reaches(inserted.drawing(), inserted, container)) {
    Refuse("块“" + inserted.Name() + "”引用了块“" + container.Name() + "”，不能插入其中：块不能包含自身");
  }
}

}  // namespace bexel::host::embedded
