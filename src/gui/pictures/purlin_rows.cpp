#include "gui/pictures/purlin_rows.h"

#include <QPainterPath>
#include <QPolygonF>
#include <initializer_list>

namespace bexel::gui::pictures {
namespace {

const QColor kGround(255, 255, 255);
const QColor kColumn(110, 110, 110);
const QColor kProfile(30, 60, 150);
const QColor kPlate(150, 100, 30);

enum class Profile { C, Z, T };

// The design grid: 25 wide, 14 high (15 for Z), the column flange at the right, the profile
// opening upwards. Facing down flips it top to bottom, mirroring left to right.
struct Frame {
  double width = 25;
  double height = 14;
  bool down = false;
  bool mirrored = false;
  QPointF Map(double x, double y) const { return {mirrored ? width - x : x, down ? height - y : y}; }
};

void Stroke(QPainter& painter, const Frame& frame, std::initializer_list<QPointF> points, const QColor& colour,
            double width) {
  QPolygonF line;
  for (const QPointF& p : points) line << frame.Map(p.x(), p.y());
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(line);
}

void Draw(QPainter& painter, const QRect& area, Profile profile, bool down, bool mirrored) {
  Frame frame;
  frame.height = profile == Profile::Z ? 15 : 14;
  frame.down = down;
  frame.mirrored = mirrored;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate(area.topLeft());
  painter.scale(area.width() / frame.width, area.height() / frame.height);
  painter.fillRect(QRectF(0, 0, frame.width, frame.height), kGround);
  // The column flange the girt is fixed to.
  Stroke(painter, frame, {{22.5, 0.5}, {22.5, frame.height - 0.5}}, kColumn, 2.5);
  switch (profile) {
    case Profile::C:  // web out from the column, both flanges up, lips turned in
      Stroke(painter, frame, {{5.5, 3}, {2.5, 3}, {2.5, 11.5}, {20, 11.5}, {20, 3}, {17, 3}}, kProfile, 1.4);
      break;
    case Profile::Z:  // web out from the column, the outer flange up, the inner one down
      Stroke(painter, frame, {{5.5, 2}, {2.5, 2}, {2.5, 7.5}, {20, 7.5}, {20, 13}, {17, 13}}, kProfile, 1.4);
      break;
    case Profile::T:  // the plate's flange across, its stem up
      Stroke(painter, frame, {{4, 11.5}, {20, 11.5}}, kPlate, 1.8);
      Stroke(painter, frame, {{12, 11.5}, {12, 2}}, kPlate, 1.8);
      break;
  }
  painter.restore();
}

}  // namespace

void DrawRowCS(QPainter& p, const QRect& a) { Draw(p, a, Profile::C, false, false); }
void DrawRowCX(QPainter& p, const QRect& a) { Draw(p, a, Profile::C, true, false); }
void DrawRowCSJ(QPainter& p, const QRect& a) { Draw(p, a, Profile::C, false, true); }
void DrawRowCXJ(QPainter& p, const QRect& a) { Draw(p, a, Profile::C, true, true); }
void DrawRowZS(QPainter& p, const QRect& a) { Draw(p, a, Profile::Z, false, false); }
void DrawRowZX(QPainter& p, const QRect& a) { Draw(p, a, Profile::Z, true, false); }
void DrawRowZSJ(QPainter& p, const QRect& a) { Draw(p, a, Profile::Z, false, true); }
void DrawRowZXJ(QPainter& p, const QRect& a) { Draw(p, a, Profile::Z, true, true); }
void DrawRowTS(QPainter& p, const QRect& a) { Draw(p, a, Profile::T, false, false); }
void DrawRowTX(QPainter& p, const QRect& a) { Draw(p, a, Profile::T, true, false); }

}  // namespace bexel::gui::pictures
