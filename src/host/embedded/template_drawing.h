#pragma once
// The drawing a new document starts from: the layers, blocks and styles the tool expects.
#include <memory>

#include "host/embedded/drawing.h"

namespace bexel::host::embedded {

// Layers "0", "Defpoints", "H_标注详", "H-0墙檩", "H-标注QL" and the member layers; blocks
// "H-C型钢200", "H-Z型钢200" (200 x 70 x 20 x 2.5 purlin sections standing on their base point)
// and "H-T节板" (a T-shaped gusset plate); text style "DIM-FONT"; dimension style "DIMN-H100".
std::shared_ptr<Drawing> TemplateDrawing();

}  // namespace bexel::host::embedded
