#pragma once
// The row pictures of the purlin dialog's wall-girt rows: the profile as the layout inserts it
// beside the column flange, its web out from the column and its flanges (a T plate's stem)
// up ("S") or down ("X"), the column on the other side when mirrored ("J").
// C and T pictures are 25 × 14 pixels, Z pictures 25 × 15; they scale to the area given.
#include "forms/pictures/picture_painter.h"

namespace bexel::forms::pictures {

void DrawRowCS(PicturePainter& painter, const PictureArea& area);
void DrawRowCX(PicturePainter& painter, const PictureArea& area);
void DrawRowCSJ(PicturePainter& painter, const PictureArea& area);
void DrawRowCXJ(PicturePainter& painter, const PictureArea& area);
void DrawRowZS(PicturePainter& painter, const PictureArea& area);
void DrawRowZX(PicturePainter& painter, const PictureArea& area);
void DrawRowZSJ(PicturePainter& painter, const PictureArea& area);
void DrawRowZXJ(PicturePainter& painter, const PictureArea& area);
void DrawRowTS(PicturePainter& painter, const PictureArea& area);
void DrawRowTX(PicturePainter& painter, const PictureArea& area);

}  // namespace bexel::forms::pictures
