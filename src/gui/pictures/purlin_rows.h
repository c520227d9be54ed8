#pragma once
// The row pictures of the purlin dialog's wall-girt rows: the profile as the layout inserts it
// beside the column flange, its web out from the column and its flanges (a T plate's stem)
// up ("S") or down ("X"), the column on the other side when mirrored ("J").
// C and T pictures are 25 × 14 pixels, Z pictures 25 × 15; they scale to the area given.
#include <QPainter>
#include <QRect>

namespace bexel::gui::pictures {

void DrawRowCS(QPainter& painter, const QRect& area);
void DrawRowCX(QPainter& painter, const QRect& area);
void DrawRowCSJ(QPainter& painter, const QRect& area);
void DrawRowCXJ(QPainter& painter, const QRect& area);
void DrawRowZS(QPainter& painter, const QRect& area);
void DrawRowZX(QPainter& painter, const QRect& area);
void DrawRowZSJ(QPainter& painter, const QRect& area);
void DrawRowZXJ(QPainter& painter, const QRect& area);
void DrawRowTS(QPainter& painter, const QRect& area);
void DrawRowTX(QPainter& painter, const QRect& area);

}  // namespace bexel::gui::pictures
