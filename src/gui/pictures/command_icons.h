#pragma once
// The icons of the five commands (tool bar, help dialog), drawn on a 32 × 32 grid and scaled
// to the area they are given.
#include <QPainter>
#include <QRect>

namespace bexel::gui::pictures {

void DrawMemberIcon(QPainter& painter, const QRect& area);           // an H section
void DrawDeleteMemberIcon(QPainter& painter, const QRect& area);     // an H section, crossed out
void DrawDeleteAuxiliaryIcon(QPainter& painter, const QRect& area);  // a dashed line, crossed out
void DrawPurlinPlateIcon(QPainter& painter, const QRect& area);      // a gusset plate under a purlin
void DrawBoltHoleIcon(QPainter& painter, const QRect& area);         // an end plate with its holes

}  // namespace bexel::gui::pictures
