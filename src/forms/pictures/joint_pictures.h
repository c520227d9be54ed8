#pragma once
// The pictures of the bolt-hole dialog's joint types, drawn in code as engineering sketches:
// "LIANGZHU" a beam bolted to a column flange (with the shelf plate under its end plate),
// "LIANGL" two beams spliced by their end plates, "WUJI" two rafters spliced at the ridge.
// Each shows the end plates, the bolt rows above and below with the spacings +d00, -d00 and
// the overhangs h1 and h2 the dialog asks for, and the stiffeners.
#include "forms/pictures/picture_painter.h"

namespace bexel::forms::pictures {

inline constexpr int kJointPictureWidth = 456;
inline constexpr int kJointPictureHeight = 496;

// Each draws its picture scaled into `area`.
void DrawColumnBeamJoint(PicturePainter& painter, const PictureArea& area);  // "LIANGZHU"
void DrawBeamBeamJoint(PicturePainter& painter, const PictureArea& area);    // "LIANGL"
void DrawRidgeJoint(PicturePainter& painter, const PictureArea& area);       // "WUJI"

}  // namespace bexel::forms::pictures
