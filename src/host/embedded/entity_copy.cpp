#include "host/embedded/entity_copy.h"

#include <map>
#include <set>

#include "host/embedded/block.h"
#include "host/embedded/block_nesting.h"
#include "host/embedded/drawing.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/entity_memory.h"
#include "host/embedded/refusal.h"

namespace bexel::host::embedded {
namespace {

// The parts of a foreign entity's tags: the entity itself, then each attribute, vertex or end
// of sequence that follows it (those start with their "0" tag).
std::vector<std::pair<std::size_t, std::size_t>> Parts(const Tags& tags) {
  std::vector<std::pair<std::size_t, std::size_t>> parts{{0, tags.size()}};
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (tags[i].code != 0) continue;
    parts.back().second = i;
    parts.emplace_back(i, tags.size());
  }
  return parts;
}

// The block that owns the entity itself (its first 330 tag before anything follows it).
const std::string* BlockOwner(const Tags& tags) {
  for (const Tag& tag : tags) {
    if (tag.code == 0) break;
    if (tag.code == 330) return &tag.value;
  }
  return nullptr;
}

bool OwnsOrIsWatched(int code) { return code == 102 || (code >= 350 && code <= 369); }

// A foreign entity can be copied when nothing but its own parts refer to it: no reactors, no
// extension dictionary or other owned objects, no owner pointers into the rest of the drawing.
void CheckForeignCopyable(const ForeignEntity& entity) {
  const std::string refused = "不能复制此类对象（" + entity.type + "）：";
  if (entity.type == "DIMENSION") Refuse(refused + "它的几何块只属于原对象");
  if (entity.type == "VIEWPORT") Refuse(refused + "视口属于它的布局");
  std::set<std::string> handles;
  for (const Tag& tag : entity.tags) {
    if (tag.code == 5) handles.insert(tag.value);
  }
  // What follows the entity is owned by it or, as some programs write it, by its block.
  if (const std::string* block = BlockOwner(entity.tags)) handles.insert(*block);
  bool main = true;
  for (const auto& [begin, end] : Parts(entity.tags)) {
    int owners = 0;
    for (std::size_t i = begin; i < end; ++i) {
      const Tag& tag = entity.tags[i];
      if (OwnsOrIsWatched(tag.code)) Refuse(refused + "它带有扩展字典、反应器或附属对象");
      if (tag.code != 330) continue;
      if (++owners > 1 || (!main && handles.count(tag.value) == 0)) Refuse(refused + "它引用了图形中的其他对象");
    }
    main = false;
  }
}

// The tags of a copy: new handles, the new block as the owner where the block was, the copy's
// own handles where the entity's were, and the paper space flag as the new block wants it.
Tags CopiedTags(Drawing& drawing, const ForeignEntity& entity, const BlockImpl& owner, Handle& handle) {
  const Tags& from = entity.tags;
  std::map<std::string, std::string> renamed;
  for (const Tag& tag : from) {
    if (tag.code == 5) renamed.emplace(tag.value, dxf::HandleText(drawing.AllocateHandle()));
  }
  if (const std::string* block = BlockOwner(from)) renamed.emplace(*block, dxf::HandleText(owner.recordHandle));
  Tags tags;
  bool main = true;
  for (const auto& [begin, end] : Parts(from)) {
    for (std::size_t i = begin; i < end; ++i) {
      Tag tag = from[i];
      if (tag.code == 67) continue;
      if (tag.code == 5) tag.value = renamed.at(tag.value);
      if (tag.code == 5 && main && handle == 0) handle = dxf::ParseHandle(tag.value);
      if (tag.code == 330) tag.value = renamed.at(tag.value);
      tags.push_back(tag);
      if (tag.code == 100 && tag.value == "AcDbEntity" && owner.IsPaperSpace()) tags.push_back({67, "1"});
    }
    main = false;
  }
  return tags;
}

// Makes the copy of one entity (not yet in a block).
class Copier final : public EntityVisitor {
 public:
  Copier(Drawing& drawing, const BlockImpl& owner) : drawing_(drawing), owner_(owner) {}
  std::shared_ptr<DrawingEntity> copy;

  void Visit(const LineImpl& e) override { Make<LineImpl>(e, e.data); }
  void Visit(const PolylineImpl& e) override { Make<PolylineImpl>(e, e.data); }
  void Visit(const ImportedPolylineImpl& e) override { Make<ImportedPolylineImpl>(e, e.data); }
  void Visit(const DimensionEntity& e) override {
    if (e.Data().aligned) {
      Make<DimAlignedImpl>(e.AsDrawingEntity(), e.Data());
    } else {
      Make<DimRotatedImpl>(e.AsDrawingEntity(), e.Data());
    }
  }
  void Visit(const TextImpl& e) override { Make<TextImpl>(e, e.data); }
  void Visit(const PointImpl& e) override { Make<PointImpl>(e, e.data); }
  void Visit(const BlockReferenceImpl& e) override { Make<BlockReferenceImpl>(e, e.data); }
  void Visit(const ForeignEntity& e) override {
    Handle handle = 0;
    auto foreign = MakeEntity<ForeignEntity>(drawing_, e.type, CopiedTags(drawing_, e, owner_, handle));
    foreign->common = e.common;
    foreign->original = e.original;
    foreign->handle = handle;
    copy = foreign;
  }

 private:
  template <class T, class Data>
  void Make(const DrawingEntity& source, const Data& data) {
    copy = MakeEntity<T>(drawing_, data);
    copy->common = source.common;
    copy->handle = drawing_.AllocateHandle();
  }

  Drawing& drawing_;
  const BlockImpl& owner_;
};

BlockImpl& TargetOf(const DrawingEntity& source, BlockImpl* owner) {
  return owner != nullptr ? *owner : *source.owner();
}

void CheckCopyable(const Drawing& drawing, const std::shared_ptr<DrawingEntity>& source, BlockImpl* owner) {
  if (!source) Refuse("对象无效：不是本图形中的对象");
  if (!source->Alive()) Refuse("对象已被删除");
  if (&source->drawing() != &drawing) Refuse("对象无效：不是本图形中的对象");
  if (auto* foreign = dynamic_cast<const ForeignEntity*>(source.get())) CheckForeignCopyable(*foreign);
  if (std::shared_ptr<BlockImpl> inserted = drawing.FindBlock(InsertedBlockName(*source))) {
    CheckNesting(*inserted, TargetOf(*source, owner));
  }
}

}  // namespace

std::vector<std::shared_ptr<DrawingEntity>> CopyEntities(Drawing& drawing,
                                                         const std::vector<std::shared_ptr<DrawingEntity>>& sources,
                                                         BlockImpl* owner) {
  for (const auto& source : sources) CheckCopyable(drawing, source, owner);
  std::vector<std::shared_ptr<DrawingEntity>> copies;
  copies.reserve(sources.size());
  for (const auto& source : sources) {
    BlockImpl& target = TargetOf(*source, owner);
    Copier copier(drawing, target);
    source->Accept(copier);
    target.Append(copier.copy);
    copies.push_back(std::move(copier.copy));
  }
  return copies;
}

}  // namespace bexel::host::embedded
