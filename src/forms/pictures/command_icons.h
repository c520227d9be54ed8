#pragma once
// The icons of the five commands (tool bar, help dialog), drawn on a 32 × 32 grid and scaled
// to the area they are given.
#include "forms/pictures/picture_painter.h"

namespace bexel::forms::pictures {

void DrawMemberIcon(PicturePainter& painter, const PictureArea& area);           // an H section
void DrawDeleteMemberIcon(PicturePainter& painter, const PictureArea& area);     // an H section, crossed out
void DrawDeleteAuxiliaryIcon(PicturePainter& painter, const PictureArea& area);  // a dashed line, crossed out
void DrawPurlinPlateIcon(PicturePainter& painter, const PictureArea& area);      // a gusset plate under a purlin
void DrawBoltHoleIcon(PicturePainter& painter, const PictureArea& area);         // an end plate with its holes

}  // namespace bexel::forms::pictures
