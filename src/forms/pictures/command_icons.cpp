/*
 * Draws the command icons on a 32 × 32 grid. Each public function first opens a Grid, which saves
 * the painter, turns on antialiasing and maps the grid onto the area; its destructor restores the
 * painter when the function returns. HSection and Cross are shared by several icons.
 */
#include "forms/pictures/command_icons.h"

#include <vector>

namespace bexel::forms::pictures {
namespace {

constexpr Color kSteel = Color::Rgb(40, 70, 140);
constexpr Color kPlate = Color::Rgb(150, 110, 40);
constexpr Color kPlateEdge = Color::Rgb(75, 55, 20);  // the plate's colour at half its brightness
constexpr Color kCross = Color::Rgb(200, 30, 30);
constexpr Color kWhite = Color::Rgb(255, 255, 255);

// Maps the 32 × 32 design grid onto `area` for the lifetime of the object.
class Grid {
 public:
  Grid(PicturePainter& painter, const PictureArea& area) : painter_(painter) {
    painter_.Save();
    painter_.SetAntialiasing(true);
    painter_.Translate(area.left, area.top);
    // Translating before scaling keeps the area's offset in device pixels: a 64 × 48 area gives 2
    // × 1.5 pixels per grid unit.
    painter_.Scale(area.width / 32.0, area.height / 32.0);
  }
  // This pairs with the Save in the constructor and gives the caller back its pen, brush and
  // transform; copying is deleted so that Restore runs only once.
  ~Grid() { painter_.Restore(); }
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;

 private:
  PicturePainter& painter_;
};

void HSection(PicturePainter& painter) {
  // A pen style of None fills the rectangles with no outline.
  painter.SetPen(Pen{kSteel, 1, LineStyle::None});
  painter.SetBrush(kSteel);
  painter.DrawRect(5, 4, 22, 4);   // top flange
  painter.DrawRect(5, 24, 22, 4);  // bottom flange
  painter.DrawRect(14, 8, 4, 16);  // web
}

void Cross(PicturePainter& painter) {
  painter.SetPen(Pen{kCross, 3, LineStyle::Solid, LineCap::Round});
  painter.DrawLine({6, 6}, {26, 26});
  painter.DrawLine({26, 6}, {6, 26});
}

}  // namespace

void DrawMemberIcon(PicturePainter& painter, const PictureArea& area) {
  Grid grid(painter, area);
  HSection(painter);
}

void DrawDeleteMemberIcon(PicturePainter& painter, const PictureArea& area) {
  Grid grid(painter, area);
  HSection(painter);
  Cross(painter);
}

void DrawDeleteAuxiliaryIcon(PicturePainter& painter, const PictureArea& area) {
  Grid grid(painter, area);
  painter.SetPen(Pen{kSteel, 2, LineStyle::Dash});
  painter.DrawLine({3, 16}, {29, 16});
  Cross(painter);
}

void DrawPurlinPlateIcon(PicturePainter& painter, const PictureArea& area) {
  Grid grid(painter, area);
  painter.SetPen(Pen{kPlate, 1, LineStyle::None});
  painter.SetBrush(kPlate);
  painter.DrawRect(12, 10, 8, 18);                                      // the gusset plate
  const std::vector<Point> purlin{{26, 4}, {6, 4}, {6, 10}, {26, 10}};  // a C purlin lying on it
  painter.SetBrush(std::nullopt);
  painter.SetPen(Pen{kSteel, 2});
  painter.DrawPolyline(purlin);
}

void DrawBoltHoleIcon(PicturePainter& painter, const PictureArea& area) {
  Grid grid(painter, area);
  painter.SetPen(Pen{kPlateEdge, 1});
  painter.SetBrush(kPlate);
  painter.DrawRect(8, 2, 16, 28);
  painter.SetBrush(kWhite);
  // Two columns of holes at x 12 and 20, in four rows 6 units apart, each a white circle of radius
  // 2 outlined by the plate-edge pen.
  for (const double y : {7.0, 13.0, 19.0, 25.0}) {
    painter.DrawEllipse({12, y}, 2, 2);
    painter.DrawEllipse({20, y}, 2, 2);
  }
}

}  // namespace bexel::forms::pictures
