#pragma once
// The tags of the table records, block records and objects the host creates itself (the
// template drawing, new blocks). Each function allocates the handles it needs.
#include <string>

#include "host/embedded/dimension_style.h"
#include "host/embedded/drawing.h"
#include "host/embedded/point3.h"

namespace bexel::host::embedded {

// A symbol table head (owned by the file, handle allocated); `subclass` for DIMSTYLE.
Tags TableHead(Drawing& drawing, const std::string& type);
Handle TableHandle(const Drawing& drawing, const std::string& type);

// `pattern`: dash lengths (positive), gaps (negative) and dots (0), repeated along the line.
void AddLinetype(Drawing& drawing, const std::string& name, const std::string& description,
                 const std::vector<double>& pattern = {});
void AddLayer(Drawing& drawing, const std::string& name, int color, const std::string& linetype = "Continuous");
void AddTextStyle(Drawing& drawing, const std::string& name, const std::string& fontFile, double widthFactor);
void AddAppId(Drawing& drawing, const std::string& name);
void AddDimStyle(Drawing& drawing, const std::string& name, const DimStyleValues& values);
void AddActiveViewport(Drawing& drawing);

// A new block with its BLOCK_RECORD, BLOCK and ENDBLK tags; `layout` is the layout handle
// of model and paper space (0 for other blocks).
std::shared_ptr<BlockImpl> NewBlock(Drawing& drawing, const std::string& name, Handle layout = 0,
                                    const Point3& basePoint = {});

}  // namespace bexel::host::embedded
