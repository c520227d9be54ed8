/*
 * Implements blocks as entity containers bound to a Drawing, the Blocks collection over that
 * drawing, and the index and name checks shared by the host's collections. A block holds a raw
 * pointer to its drawing, which Orphan sets to null. Each public accessor goes through drawing()
 * first, so a deleted block refuses use instead of reaching a drawing it no longer belongs to.
 * Entities join a block through Append, which attaches them and notes a change on the drawing, and
 * leave through Remove or Orphan.
 */
#include "host/embedded/block.h"

#include <algorithm>
#include <typeinfo>

#include "common/utf8.h"
#include "host/embedded/drawing.h"
#include "host/embedded/dxf_records.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/refusal.h"

namespace bexel::host::embedded {

void CheckIndex(long index, std::size_t count) {
  // The negative case is tested before the cast, so an index of -1 never turns into a huge size_t.
  if (index < 0 || static_cast<std::size_t>(index) >= count)
    Refuse("下标越界：集合中没有第 " + std::to_string(index) + " 项");
}

BlockImpl::BlockImpl(Drawing& drawing, std::string name) : drawing_(&drawing), name_(std::move(name)) {}

Drawing& BlockImpl::drawing() const {
  // A null drawing_ means Orphan has run, after a Delete or when the drawing went away.
  if (drawing_ == nullptr) Refuse("对象已被删除");
  return *drawing_;
}

std::string BlockImpl::Name() const {
  // Called only for its refusal on a deleted block; its result is not used.
  drawing();
  return name_;
}
Coordinates BlockImpl::Origin() const {
  drawing();
  return ToCoordinates(basePoint);
}
long BlockImpl::Count() const {
  drawing();
  return static_cast<long>(entities_.size());
}

std::shared_ptr<host::Entity> BlockImpl::Item(long index) const {
  drawing();
  CheckIndex(index, entities_.size());
  return entities_[static_cast<std::size_t>(index)]->Share();
}

bool BlockImpl::IsLayout() const {
  // A case-insensitive prefix match, so any name that starts with one of these prefixes in any
  // case counts as a layout.
  return StartsWithIgnoringCase(name_, "*MODEL_SPACE") || StartsWithIgnoringCase(name_, "*PAPER_SPACE");
}

bool BlockImpl::IsPaperSpace() const { return StartsWithIgnoringCase(name_, "*PAPER_SPACE"); }

void BlockImpl::Delete() {
  Drawing& d = drawing();
  auto self = shared_from_this();  // the drawing lets go of the block below
  if (IsLayout()) Refuse("不能删除模型空间或图纸空间");
  const std::string upper = UpperAscii(name_);
  // Every entity of every block is scanned for a modelled reference whose upper-cased name
  // matches. A single reference anywhere stops the delete.
  for (const auto& block : d.Blocks()) {
    for (const auto& entity : block->Entities()) {
      // The class is final: comparing the type is the cast without its search of the bases.
      const DrawingEntity& candidate = *entity;
      if (typeid(candidate) != typeid(BlockReferenceImpl)) continue;
      const auto& reference = static_cast<const BlockReferenceImpl&>(candidate);
      if (UpperAscii(reference.data.name) == upper) Refuse("块“" + name_ + "”仍被引用，不能删除");
    }
  }
  // After RemoveBlock the drawing no longer holds the block; self keeps it alive until Orphan has
  // detached its entities and cleared drawing_.
  d.RemoveBlock(*this);
  Orphan();
}

void BlockImpl::Append(std::shared_ptr<DrawingEntity> entity) {
  entity->AttachTo(this);
  entities_.push_back(std::move(entity));
  // drawing_ is null for an orphaned block, and then no change is noted.
  if (drawing_ != nullptr) drawing_->NoteChange();
}

void BlockImpl::Remove(DrawingEntity& entity) {
  // Searches from the end. An entity not in this block is ignored. std::next(found).base() turns
  // the reverse iterator into the forward iterator of the same element.
  auto found = std::find_if(entities_.rbegin(), entities_.rend(), [&](const auto& e) { return e.get() == &entity; });
  if (found == entities_.rend()) return;
  entity.Detach();
  entities_.erase(std::next(found).base());
  if (drawing_ != nullptr) drawing_->NoteChange();
}

void BlockImpl::Orphan() {
  // Each entity is detached and orphaned before the list is cleared, so entities still held
  // elsewhere are cut off from this block before it lets go of them.
  for (const auto& entity : entities_) {
    entity->Detach();
    entity->Orphan();
  }
  entities_.clear();
  drawing_ = nullptr;
}

long BlocksImpl::Count() const { return static_cast<long>(drawing_->Blocks().size()); }

std::shared_ptr<host::Block> BlocksImpl::Item(long index) const {
  CheckIndex(index, drawing_->Blocks().size());
  return drawing_->Blocks()[static_cast<std::size_t>(index)];
}

std::shared_ptr<host::Block> BlocksImpl::Item(const std::string& name) const { return drawing_->CheckBlock(name); }

std::shared_ptr<host::Block> BlocksImpl::Add(const Coordinates& insertionPoint, const std::string& name) {
  // The point is converted before the name is checked, so a bad point is refused first.
  const Point3 base = ToPoint(insertionPoint);
  CheckBlockName(*drawing_, name);
  if (drawing_->FindBlock(name)) Refuse("块“" + name + "”已存在");
  return NewBlock(*drawing_, name, 0, base);
}

BlockImpl& ContainerBlock(const Drawing& drawing, host::EntityContainer& container) {
  // Model space is unwrapped to its underlying block. Any other container, or a block of another
  // drawing, is refused.
  auto* block = dynamic_cast<BlockImpl*>(&container);
  if (auto* space = dynamic_cast<ModelSpaceImpl*>(&container)) block = space->block().get();
  if (block == nullptr || &block->drawing() != &drawing) Refuse("目标无效：不是本图形的模型空间或块");
  return *block;
}

void CheckBlockName(const Drawing& drawing, const std::string& name) {
  static constexpr std::string_view kForbidden = "<>/\\\":;?*|,=`";
  if (name.empty()) Refuse("块名无效：块名不能为空");
  if (!IsValidUtf8(name)) Refuse("块名无效：块名不是有效的 UTF-8 文本");
  for (char c : name) {
    // Only bytes below 0x20 are refused here. UTF-8 lead and continuation bytes are 0x80 or more
    // when read as unsigned, so they pass.
    if (static_cast<unsigned char>(c) < 0x20) Refuse("块名无效：块名不能含有控制字符");
  }
  if (name.find_first_of(kForbidden) != std::string::npos) {
    Refuse("块名“" + name + "”无效：块名不能含有字符 " + std::string(kForbidden));
  }
  // Characters the drawing's code page lacks are saved as escapes, which count here.
  if (drawing.Encode(name).size() > 255) Refuse("块名无效：块名太长");
}

}  // namespace bexel::host::embedded
