#include "host/embedded/block.h"

#include <algorithm>
#include <cmath>

#include "host/embedded/dimension_geometry.h"
#include "host/embedded/drawing.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/refusal.h"

namespace bexel::host::embedded {

void CheckIndex(long index, std::size_t count) {
  if (index < 0 || static_cast<std::size_t>(index) >= count) Refuse("下标越界：集合中没有第 " + std::to_string(index) + " 项");
}

BlockImpl::BlockImpl(Drawing& drawing, std::string name) : drawing_(&drawing), name_(std::move(name)) {}

Drawing& BlockImpl::drawing() const {
  if (drawing_ == nullptr) Refuse("对象已被删除");
  return *drawing_;
}

std::string BlockImpl::Name() const { drawing(); return name_; }
long BlockImpl::Count() const { drawing(); return static_cast<long>(entities_.size()); }

std::shared_ptr<host::Entity> BlockImpl::Item(long index) const {
  drawing();
  CheckIndex(index, entities_.size());
  return entities_[static_cast<std::size_t>(index)]->Share();
}

bool BlockImpl::IsLayout() const {
  std::string upper = UpperAscii(name_);
  return upper.rfind("*MODEL_SPACE", 0) == 0 || upper.rfind("*PAPER_SPACE", 0) == 0;
}

void BlockImpl::Delete() {
  Drawing& d = drawing();
  auto self = shared_from_this();  // the drawing lets go of the block below
  if (IsLayout()) Refuse("不能删除模型空间或图纸空间");
  const std::string upper = UpperAscii(name_);
  for (const auto& block : d.Blocks()) {
    for (const auto& entity : block->Entities()) {
      auto* reference = dynamic_cast<const BlockReferenceImpl*>(entity.get());
      if (reference != nullptr && UpperAscii(reference->data.name) == upper) Refuse("块“" + name_ + "”仍被引用，不能删除");
    }
  }
  d.RemoveBlock(*this);
  Orphan();
}

void BlockImpl::Append(std::shared_ptr<DrawingEntity> entity) {
  entity->AttachTo(this);
  entities_.push_back(std::move(entity));
}

void BlockImpl::Remove(DrawingEntity& entity) {
  auto found = std::find_if(entities_.rbegin(), entities_.rend(), [&](const auto& e) { return e.get() == &entity; });
  if (found == entities_.rend()) return;
  entity.Detach();
  entities_.erase(std::next(found).base());
}

void BlockImpl::Orphan() {
  for (const auto& entity : entities_) {
    entity->Detach();
    entity->Orphan();
  }
  entities_.clear();
  drawing_ = nullptr;
}

namespace {

template <class T, class Data>
std::shared_ptr<T> Create(BlockImpl& block, Data data) {
  Drawing& drawing = block.drawing();
  auto entity = std::make_shared<T>(drawing, std::move(data));
  entity->handle = drawing.AllocateHandle();
  block.Append(entity);
  return entity;
}

DimensionData NewDimension(const Drawing& drawing, bool aligned, const Coordinates& p1, const Coordinates& p2,
                           const Coordinates& p3, double rotation) {
  DimensionData data;
  data.aligned = aligned;
  data.ext1 = ToPoint(p1);
  data.ext2 = ToPoint(p2);
  Point3 through = ToPoint(p3);
  data.rotation = aligned ? 0 : CheckFinite(rotation, "旋转角度");
  data.style = drawing.CurrentDimStyle();
  data.dimLinePoint = DimensionLineEnd(data, through);
  return data;
}

}  // namespace

std::shared_ptr<host::Line> ModelSpaceImpl::AddLine(const Coordinates& startPoint, const Coordinates& endPoint) {
  LineData data{ToPoint(startPoint), ToPoint(endPoint)};
  return Create<LineImpl>(*block_, data);
}

std::shared_ptr<host::LightWeightPolyline> ModelSpaceImpl::AddLightWeightPolyline(const Coordinates& vertices) {
  PolylineData data;
  data.vertices = ToVertices(vertices);
  return Create<PolylineImpl>(*block_, std::move(data));
}

std::shared_ptr<host::DimRotated> ModelSpaceImpl::AddDimRotated(const Coordinates& extLine1Point,
                                                                const Coordinates& extLine2Point,
                                                                const Coordinates& dimLineLocation, double rotation) {
  DimensionData data = NewDimension(block_->drawing(), false, extLine1Point, extLine2Point, dimLineLocation, rotation);
  return Create<DimRotatedImpl>(*block_, std::move(data));
}

std::shared_ptr<host::DimAligned> ModelSpaceImpl::AddDimAligned(const Coordinates& extLine1Point,
                                                                const Coordinates& extLine2Point,
                                                                const Coordinates& textPosition) {
  DimensionData data = NewDimension(block_->drawing(), true, extLine1Point, extLine2Point, textPosition, 0);
  return Create<DimAlignedImpl>(*block_, std::move(data));
}

std::shared_ptr<host::Text> ModelSpaceImpl::AddText(const std::string& textString, const Coordinates& insertionPoint,
                                                    double height) {
  TextData data;
  data.insertion = ToPoint(insertionPoint);
  data.alignmentPoint = data.insertion;
  data.height = CheckPositive(height, "文字高度");
  data.style = block_->drawing().CurrentTextStyle();
  if (textString.find_first_of("\r\n") != std::string::npos) Refuse("文字内容无效：单行文字不能换行");
  data.text = textString;
  return Create<TextImpl>(*block_, std::move(data));
}

std::shared_ptr<host::BlockReference> ModelSpaceImpl::InsertBlock(const Coordinates& insertionPoint,
                                                                  const std::string& name, double xScale,
                                                                  double yScale, double zScale, double rotation) {
  BlockReferenceData data;
  data.insertion = ToPoint(insertionPoint);
  std::shared_ptr<BlockImpl> block = block_->drawing().CheckBlock(name);
  if (block->IsLayout()) Refuse("不能插入模型空间或图纸空间");
  data.name = block->Name();
  for (double scale : {xScale, yScale, zScale}) {
    if (!std::isfinite(scale) || scale == 0) Refuse("比例因子无效：不能为零");
  }
  data.xScale = xScale;
  data.yScale = yScale;
  data.zScale = zScale;
  data.rotation = CheckFinite(rotation, "旋转角度");
  return Create<BlockReferenceImpl>(*block_, std::move(data));
}

long BlocksImpl::Count() const { return static_cast<long>(drawing_->Blocks().size()); }

std::shared_ptr<host::Block> BlocksImpl::Item(long index) const {
  CheckIndex(index, drawing_->Blocks().size());
  return drawing_->Blocks()[static_cast<std::size_t>(index)];
}

std::shared_ptr<host::Block> BlocksImpl::Item(const std::string& name) const { return drawing_->CheckBlock(name); }

}  // namespace bexel::host::embedded
