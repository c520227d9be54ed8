// The entities a block makes: model space and every other block share these methods.
#include <cmath>

#include "host/embedded/block.h"
#include "host/embedded/block_nesting.h"
#include "host/embedded/dimension_geometry.h"
#include "host/embedded/drawing.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/entity_memory.h"
#include "host/embedded/refusal.h"

namespace bexel::host::embedded {
namespace {

// Every entity a block makes goes through here. It is built for the drawing, given a fresh handle
// from the drawing, appended to the block (which notes a change) and returned. block.drawing()
// first refuses an orphaned block.
template <class T, class Data>
std::shared_ptr<T> Create(BlockImpl& block, Data data) {
  Drawing& drawing = block.drawing();
  auto entity = MakeEntity<T>(drawing, std::move(data));
  entity->handle = drawing.AllocateHandle();
  block.Append(entity);
  return entity;
}

// Builds a dimension in the drawing's current dimension style. An aligned one ignores the rotation
// and stores 0; a rotated one needs a finite rotation. The third point only marks where the
// dimension line passes, and DimensionLineEnd runs last to turn it into the stored point, once the
// other fields it reads are set.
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

std::shared_ptr<host::Line> BlockImpl::AddLine(const Coordinates& startPoint, const Coordinates& endPoint) {
  // The input is converted before Create, so a conversion that fails leaves no handle allocated
  // and nothing appended.
  LineData data{ToPoint(startPoint), ToPoint(endPoint)};
  return Create<LineImpl>(*this, data);
}

std::shared_ptr<host::LightWeightPolyline> BlockImpl::AddLightWeightPolyline(const Coordinates& vertices) {
  PolylineData data;
  data.vertices = ToVertices(vertices);
  return Create<PolylineImpl>(*this, std::move(data));
}

std::shared_ptr<host::DimRotated> BlockImpl::AddDimRotated(const Coordinates& extLine1Point,
                                                           const Coordinates& extLine2Point,
                                                           const Coordinates& dimLineLocation, double rotation) {
  DimensionData data = NewDimension(drawing(), false, extLine1Point, extLine2Point, dimLineLocation, rotation);
  return Create<DimRotatedImpl>(*this, std::move(data));
}

std::shared_ptr<host::DimAligned> BlockImpl::AddDimAligned(const Coordinates& extLine1Point,
                                                           const Coordinates& extLine2Point,
                                                           const Coordinates& textPosition) {
  DimensionData data = NewDimension(drawing(), true, extLine1Point, extLine2Point, textPosition, 0);
  return Create<DimAlignedImpl>(*this, std::move(data));
}

std::shared_ptr<host::Text> BlockImpl::AddText(const std::string& textString, const Coordinates& insertionPoint,
                                               double height) {
  TextData data;
  data.insertion = ToPoint(insertionPoint);
  // The alignment point starts out equal to the insertion point.
  data.alignmentPoint = data.insertion;
  // The height must be positive; the text style is the drawing's current one at the time of
  // creation.
  data.height = CheckPositive(height, "文字高度");
  data.style = drawing().CurrentTextStyle();
  data.text = CheckTextString(textString);
  return Create<TextImpl>(*this, std::move(data));
}

std::shared_ptr<host::PointEntity> BlockImpl::AddPoint(const Coordinates& point) {
  return Create<PointImpl>(*this, PointData{ToPoint(point)});
}

std::shared_ptr<host::BlockReference> BlockImpl::InsertBlock(const Coordinates& insertionPoint, const std::string& name,
                                                             double xScale, double yScale, double zScale,
                                                             double rotation) {
  BlockReferenceData data;
  data.insertion = ToPoint(insertionPoint);
  // The named block must exist in this drawing and must not be a layout. CheckNesting then refuses
  // a block that is this one or that reaches this one through its references.
  std::shared_ptr<BlockImpl> block = drawing().CheckBlock(name);
  if (block->IsLayout()) Refuse("不能插入模型空间或图纸空间");
  CheckNesting(*block, *this);
  // The name stored is taken from the block that was found rather than from the argument.
  data.name = block->Name();
  for (double scale : {xScale, yScale, zScale}) {
    // Each scale must be finite and non-zero; negative values pass.
    if (!std::isfinite(scale) || scale == 0) Refuse("比例因子无效：不能为零");
  }
  data.xScale = xScale;
  data.yScale = yScale;
  data.zScale = zScale;
  // The rotation only has to be finite.
  data.rotation = CheckFinite(rotation, "旋转角度");
  return Create<BlockReferenceImpl>(*this, std::move(data));
}

}  // namespace bexel::host::embedded
