#pragma once
// Writing the entities of the drawing model as DXF entities, and the geometry blocks of the
// dimensions.
#include <map>
#include <string>
#include <vector>

#include "host/embedded/dimension_geometry.h"
#include "host/embedded/dxf_output.h"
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

// Names and handles for every dimension's block, allocated from `nextHandle` on.
std::map<const DrawingEntity*, DimensionBlock> PlanDimensionBlocks(const Drawing& drawing, Handle& nextHandle);

void WriteEntity(DxfOutput& out, const Drawing& drawing, const DrawingEntity& entity, Handle owner,
                 const std::map<const DrawingEntity*, DimensionBlock>& dimensionBlocks);
void WriteDimensionBlockRecord(DxfOutput& out, const Drawing& drawing, const DimensionBlock& block);
void WriteDimensionBlock(DxfOutput& out, const Drawing& drawing, const DimensionBlock& block);

// The tags of a foreign entity with the shared properties that were changed put in.
Tags PatchCommonProperties(const Drawing& drawing, const ForeignEntity& entity);

}  // namespace bexel::host::embedded
