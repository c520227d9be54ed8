#pragma once
// A drawing with one entity of each kind the host models, at known places and in known
// colours, for the scene and rendering tests.
#include "host/interfaces/document.h"

namespace bexel::testing {

// Model space, in this order:
//  0 line (0,0)-(1000,0) on "H-螺栓孔" (red by layer)
//  1 closed polyline (0,200)-(1000,200)-(1000,400)-(0,400), width 20, on "H-0墙檩" (cyan by layer)
//  2 text "钢梁GL-1" at (0,600), height 100, style "DIM-FONT", on "H-文字" (yellow by layer)
//  3 rotated dimension (0,-200)-(1000,-200), line through (500,-400), colour 3 (green)
//  4 aligned dimension (1200,0)-(1200,1000), text at (1400,500), on "0" (white)
//  5 point (1500,1500), colour 6 (magenta)
//  6 reference of block "MARK" at (2000,0), scale 2, turned 90°, colour 5 (blue), on "H-文字";
//    the block: (0,0)-(100,0) on "0" by block, (0,10)-(100,10) on "H-螺栓孔" by layer
//  7 text "H600" at (0,900), height 100, true colour (255,128,0)
void AddSampleEntities(host::Document& document);

}  // namespace bexel::testing
