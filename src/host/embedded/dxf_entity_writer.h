#pragma once
// Writing the entities of the drawing model as DXF entities, and the geometry blocks of the
// dimensions.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dxf/output.h"
#include "host/embedded/dimension_geometry.h"
#include "host/embedded/entity_kinds.h"

namespace bexel::host::embedded {

class Drawing;

// The geometry block of one dimension, with the handles it is written with.
struct DimensionBlock {
  std::string name;  // "*D<n>"
  Handle record = 0, begin = 0, end = 0;
  std::vector<Handle> entities;  // one per line, then the text
  DimensionGeometry geometry;
  std::string textStyle;
};

// Every dimension's block in the order of the drawing's dimensions.
struct DimensionPlan {
  std::vector<DimensionBlock> blocks;
  std::unordered_map<const DrawingEntity*, std::size_t> index;
  const DimensionBlock& For(const DrawingEntity& dimension) const { return blocks.at(index.at(&dimension)); }
};

// Names and handles for every dimension's block: those it was read with when they still fit
// (see Drawing::dimensionBlocks), else new ones allocated from `nextHandle` on. The same
// drawing gets the same plan every time.
DimensionPlan PlanDimensionBlocks(const Drawing& drawing, Handle& nextHandle);

// The names entities share (layers, linetypes) in the drawing's code page, each encoded once
// per save (a shared name's text does not change while the drawing is written).
class EncodedNames {
 public:
  explicit EncodedNames(const Drawing& drawing) : drawing_(drawing) {}
  std::string_view Of(const SharedName& name);

 private:
  const Drawing& drawing_;
  std::unordered_map<const std::string*, std::string> bytes_;
};

void WriteEntity(dxf::DxfOutput& out, const Drawing& drawing, const DrawingEntity& entity, Handle owner,
                 const DimensionPlan& dimensionBlocks, EncodedNames& names);
void WriteDimensionBlockRecord(dxf::DxfOutput& out, const Drawing& drawing, const DimensionBlock& block);
void WriteDimensionBlock(dxf::DxfOutput& out, const Drawing& drawing, const DimensionBlock& block);

// Whether a foreign entity of model or paper space carries a paper space flag that names the
// other space (it was read in the other space's block definition). The ENTITIES section places
// its entities by that flag alone.
bool SpaceFlagDisagrees(const ForeignEntity& entity);

// The tags of a foreign entity with the shared properties that were changed, and a paper space
// flag that says where it is, put in.
Tags PatchCommonProperties(const Drawing& drawing, const ForeignEntity& entity);

}  // namespace bexel::host::embedded
