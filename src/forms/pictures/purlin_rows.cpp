#include "forms/pictures/purlin_rows.h"

#include <initializer_list>
#include <vector>

namespace bexel::forms::pictures {
namespace {

constexpr Color kGround = Color::Rgb(255, 255, 255);
constexpr Color kColumn = Color::Rgb(110, 110, 110);
constexpr Color kProfile = Color::Rgb(30, 60, 150);
constexpr Color kPlate = Color::Rgb(150, 100, 30);

enum class Profile { C, Z, T };

// The design grid: 25 wide, 14 high (15 for Z), the column flange at the right, the profile
// opening upwards. Facing down flips it top to bottom, mirroring left to right.
struct Frame {
  double width = 25;
  double height = 14;
  bool down = false;
  bool mirrored = false;
  Point Map(double x, double y) const { return {mirrored ? width - x : x, down ? height - y : y}; }
};

void Stroke(PicturePainter& painter, const Frame& frame, std::initializer_list<Point> points, Color colour,
            double width) {
  std::vector<Point> line;
  for (const Point& p : points) line.push_back(frame.Map(p.x, p.y));
  painter.SetPen(Pen{colour, width, LineStyle::Solid, LineCap::Square, LineJoin::Miter});
  painter.SetBrush(std::nullopt);
  painter.DrawPolyline(line);
}

void Draw(PicturePainter& painter, const PictureArea& area, Profile profile, bool down, bool mirrored) {
  Frame frame;
  frame.height = profile == Profile::Z ? 15 : 14;
  frame.down = down;
  frame.mirrored = mirrored;
  painter.Save();
  painter.SetAntialiasing(true);
  painter.Translate(area.left, area.top);
  painter.Scale(area.width / frame.width, area.height / frame.height);
  painter.FillRect(0, 0, frame.width, frame.height, kGround);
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
  painter.Restore();
}

}  // namespace

void DrawRowCS(PicturePainter& p, const PictureArea& a) { Draw(p, a, Profile::C, false, false); }
void DrawRowCX(PicturePainter& p, const PictureArea& a) { Draw(p, a, Profile::C, true, false); }
void DrawRowCSJ(PicturePainter& p, const PictureArea& a) { Draw(p, a, Profile::C, false, true); }
void DrawRowCXJ(PicturePainter& p, const PictureArea& a) { Draw(p, a, Profile::C, true, true); }
void DrawRowZS(PicturePainter& p, const PictureArea& a) { Draw(p, a, Profile::Z, false, false); }
void DrawRowZX(PicturePainter& p, const PictureArea& a) { Draw(p, a, Profile::Z, true, false); }
void DrawRowZSJ(PicturePainter& p, const PictureArea& a) { Draw(p, a, Profile::Z, false, true); }
void DrawRowZXJ(PicturePainter& p, const PictureArea& a) { Draw(p, a, Profile::Z, true, true); }
void DrawRowTS(PicturePainter& p, const PictureArea& a) { Draw(p, a, Profile::T, false, false); }
void DrawRowTX(PicturePainter& p, const PictureArea& a) { Draw(p, a, Profile::T, true, false); }

}  // namespace bexel::forms::pictures
