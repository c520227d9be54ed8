/*
 * Draws the five command icons with plain QPainter calls on a 32 by 32 design grid. Each public
 * function opens a Grid, which saves the painter, turns on antialiasing and maps the grid onto the
 * given area. The Grid restores the painter when it leaves scope, so callers get their pen, brush
 * and transform back. The shared shapes, the H section and the red cross, are helpers drawn in
 * grid units.
 */
#include "gui/pictures/command_icons.h"

#include <QPainterPath>

namespace bexel::gui::pictures {
namespace {

const QColor kSteel(40, 70, 140);
const QColor kPlate(150, 110, 40);
const QColor kCross(200, 30, 30);

// Maps the 32 × 32 design grid onto `area` for the lifetime of the object.
class Grid {
 public:
  Grid(QPainter& painter, const QRect& area) : painter_(painter) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.translate(area.topLeft());
    // Non-square areas stretch the grid unevenly; e.g. a 64 by 32 area scales x by 2 and y by 1.
    painter_.scale(area.width() / 32.0, area.height() / 32.0);
  }
  ~Grid() { painter_.restore(); }
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;

 private:
  QPainter& painter_;
};

void HSection(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kSteel);
  painter.drawRect(QRectF(5, 4, 22, 4));   // top flange
  painter.drawRect(QRectF(5, 24, 22, 4));  // bottom flange
  painter.drawRect(QRectF(14, 8, 4, 16));  // web
}

void Cross(QPainter& painter) {
  // The pen width is in grid units and scales with the area: 3 units become 6 pixels in a 64 pixel
  // icon.
  painter.setPen(QPen(kCross, 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(6, 6), QPointF(26, 26));
  painter.drawLine(QPointF(26, 6), QPointF(6, 26));
}

}  // namespace

void DrawMemberIcon(QPainter& painter, const QRect& area) {
  // The Grid must be a named local so it lives to the end of the function; an unnamed temporary
  // would restore the painter at once.
  Grid grid(painter, area);
  HSection(painter);
}

void DrawDeleteMemberIcon(QPainter& painter, const QRect& area) {
  Grid grid(painter, area);
  HSection(painter);
  Cross(painter);
}

void DrawDeleteAuxiliaryIcon(QPainter& painter, const QRect& area) {
  Grid grid(painter, area);
  painter.setPen(QPen(kSteel, 2, Qt::DashLine));
  painter.drawLine(QPointF(3, 16), QPointF(29, 16));
  Cross(painter);
}

void DrawPurlinPlateIcon(QPainter& painter, const QRect& area) {
  Grid grid(painter, area);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPlate);
  painter.drawRect(QRectF(12, 10, 8, 18));  // the gusset plate
  QPainterPath purlin;                      // a C purlin lying on it
  purlin.moveTo(26, 4);
  purlin.lineTo(6, 4);
  purlin.lineTo(6, 10);
  purlin.lineTo(26, 10);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kSteel, 2));
  painter.drawPath(purlin);
}

void DrawBoltHoleIcon(QPainter& painter, const QRect& area) {
  Grid grid(painter, area);
  painter.setPen(QPen(kPlate.darker(), 1));
  painter.setBrush(kPlate);
  painter.drawRect(QRectF(8, 2, 16, 28));
  painter.setBrush(Qt::white);
  // Four rows 6 units apart, each with two holes at x 12 and 20, filled white and outlined with
  // the darker plate pen set above.
  for (const double y : {7.0, 13.0, 19.0, 25.0}) {
    painter.drawEllipse(QPointF(12, y), 2, 2);
    painter.drawEllipse(QPointF(20, y), 2, 2);
  }
}

}  // namespace bexel::gui::pictures
