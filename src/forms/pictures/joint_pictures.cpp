/*
 * Draws the three joint sketches on a 456 × 496 canvas: Paint maps the canvas onto the device
 * area, clears it white and runs one sketch function. Sketch wraps the painter in helpers that
 * each set their own pen and brush before drawing, so they can be called in any order. Beam,
 * Stiffener, Rows and Spacings place parts from the same top, bottom and plate-end heights, which
 * keeps the bolts and dimension lines level with the drawn plates.
 */
#include "forms/pictures/joint_pictures.h"

#include <cmath>
#include <vector>

namespace bexel::forms::pictures {
namespace {

constexpr Color kInk = Color::Rgb(20, 20, 20);
constexpr Color kPlate = Color::Rgb(170, 190, 215);
constexpr Color kSteel = Color::Rgb(225, 225, 225);
constexpr Color kBolt = Color::Rgb(60, 60, 60);
constexpr Color kAxis = Color::Rgb(200, 40, 40);
constexpr Color kDimension = Color::Rgb(0, 110, 0);
constexpr Color kWhite = Color::Rgb(255, 255, 255);

using Outline = std::vector<Point>;

class Sketch {
 public:
  // The caption font is set once here; Title changes it only between Save and Restore.
  explicit Sketch(PicturePainter& p) : p_(p) { p_.SetFont(13, false); }

  void Fill(const Outline& outline, Color colour) {
    p_.SetPen(Pen{kInk, 1.4});
    p_.SetBrush(colour);
    p_.DrawPolygon(outline);
  }
  void Box(double x1, double y1, double x2, double y2, Color colour) {
    Fill(Outline{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, colour);
  }
  void Line(Point a, Point b, Color colour = kInk, double width = 1.2, LineStyle style = LineStyle::Solid) {
    p_.SetPen(Pen{colour, width, style});
    p_.DrawLine(a, b);
  }
  void Axis(Point a, Point b) { Line(a, b, kAxis, 1, LineStyle::DashDot); }
  // A bolt through the plates between x1 and x2 at height y: shank, head and nut.
  void Bolt(double x1, double x2, double y) {
    // The shank runs 10 units past each side. Head and nut are 8 × 12 boxes centred on y, from x1
    // - 10 to x1 - 2 and from x2 + 2 to x2 + 10.
    Line({x1 - 10, y}, {x2 + 10, y}, kBolt, 2.2);
    p_.SetPen(Pen{kInk, 1});
    p_.SetBrush(kBolt);
    p_.DrawRect(x1 - 10, y - 6, 8, 12);
    p_.DrawRect(x2 + 2, y - 6, 8, 12);
  }
  void Text(Point at, const char* text, Color colour = kInk) {
    // DrawText takes its colour from the pen, so the pen is set first.
    p_.SetPen(Pen{colour});
    p_.DrawText(at, text);
  }
  void Leader(Point from, Point to, const char* text) {
    Line(from, to, kInk, 0.8);
    p_.SetBrush(kInk);
    // A filled dot marks the part the leader points at, and the label sits 3 right of and 4 below
    // the other end.
    p_.DrawEllipse(from, 2, 2);
    Text({to.x + 3, to.y + 4}, text);
  }
  // A vertical dimension from y1 to y2 at x, with its text beside it.
  void Dimension(double x, double y1, double y2, const char* text) {
    Line({x, y1}, {x, y2}, kDimension, 1);
    // Each end gets a 45° tick about 14 units long.
    for (double y : {y1, y2}) Line({x - 5, y + 5}, {x + 5, y - 5}, kDimension, 1.2);
    // The label sits 5 below the midpoint because text starts from its baseline.
    Text({x + 6, (y1 + y2) / 2 + 5}, text, kDimension);
  }
  void Title(const char* text) {
    p_.Save();
    p_.SetFont(18, true);
    Text({16, 30}, text);
    p_.Restore();
  }

 private:
  PicturePainter& p_;
};

// The bolt rows of the sketches: one row outside and two inside each flange, as the default
// splice has them.
void Rows(Sketch& s, double x1, double x2, double top, double bottom, double plateTop, double plateBottom) {
  // Rows are placed by offsets from the plate ends and flanges. In BeamToBeam (top 170, bottom
  // 350, plates 110 to 410) the bolts fall at 132, 202 and 240, then 280, 318 and 388.
  for (double y : {plateTop + 22, top + 32, top + 70}) s.Bolt(x1, x2, y);
  for (double y : {bottom - 70, bottom - 32, plateBottom - 22}) s.Bolt(x1, x2, y);
}

void Spacings(Sketch& s, double x, double top, double bottom, double plateTop, double plateBottom) {
  // These use the same offsets as Rows (22 from a plate end, 32 from a flange), so each dimension
  // ends on a bolt; h1 and h2 stand 52 further right.
  s.Dimension(x, plateTop, plateTop + 22, "+d00");
  s.Dimension(x, plateTop + 22, top + 32, "+d01");
  s.Dimension(x + 52, plateTop, top, "h1");
  s.Dimension(x, bottom - 32, plateBottom - 22, "-d01");
  s.Dimension(x, plateBottom - 22, plateBottom, "-d00");
  s.Dimension(x + 52, bottom, plateBottom, "h2");
}

// A beam of depth (bottom - top) from x1 to x2 with flanges 9 thick.
void Beam(Sketch& s, double x1, double x2, double top, double bottom) {
  s.Box(x1, top, x2, bottom, kSteel);
  s.Line({x1, top + 9}, {x2, top + 9});
  s.Line({x1, bottom - 9}, {x2, bottom - 9});
}

// A stiffener on an extended plate: a triangle from the plate face along the flange.
void Stiffener(Sketch& s, double plateX, double flangeY, double reach, double height) {
  // A negative reach or height turns the triangle left or up. BeamToBeam's upper-left stiffener
  // (-46, -52) runs left of the plate and above the flange.
  s.Fill(Outline{{plateX, flangeY}, {plateX + reach, flangeY}, {plateX, flangeY + height}}, kPlate);
}

void BeamToBeam(PicturePainter& p) {
  Sketch s(p);
  s.Title("梁梁拼接");
  // The plates stand 60 beyond each flange of the 180-deep beams, which leaves room for the outer
  // bolt rows.
  const double top = 170, bottom = 350, plateTop = 110, plateBottom = 410;
  Beam(s, 30, 206, top, bottom);
  Beam(s, 234, 330, top, bottom);
  // Two plates, each 14 wide, meet at x 220, where the splice axis is drawn.
  s.Box(206, plateTop, 220, plateBottom, kPlate);
  s.Box(220, plateTop, 234, plateBottom, kPlate);
  Stiffener(s, 206, top, -46, -52);
  Stiffener(s, 234, top, 46, -52);
  Stiffener(s, 206, bottom, -46, 52);
  Stiffener(s, 234, bottom, 46, 52);
  Rows(s, 206, 234, top, bottom, plateTop, plateBottom);
  s.Axis({220, plateTop - 30}, {220, plateBottom + 30});
  s.Axis({20, (top + bottom) / 2}, {340, (top + bottom) / 2});
  Spacings(s, 350, top, bottom, plateTop, plateBottom);
  s.Leader({213, plateTop + 6}, {120, 70}, "端板");
  s.Leader({170, top - 20}, {60, 120}, "劲板");
  s.Leader({236, top + 32}, {150, 460}, "高强螺栓");
  s.Text({90, 265}, "梁");
  s.Text({270, 265}, "梁");
}

void ColumnToBeam(PicturePainter& p) {
  Sketch s(p);
  s.Title("柱梁拼接");
  const double top = 170, bottom = 350, plateTop = 110, plateBottom = 360;
  // The column: flanges and web, full height, with stiffeners level with the beam flanges.
  s.Box(60, 50, 160, 480, kSteel);
  s.Line({70, 50}, {70, 480});
  s.Line({150, 50}, {150, 480});
  s.Line({70, top + 4}, {150, top + 4});
  s.Line({70, bottom - 4}, {150, bottom - 4});
  // A single end plate; Rows below runs the bolts from the column flange line at 150 through this
  // plate to 188.
  s.Box(174, plateTop, 188, plateBottom, kPlate);
  Beam(s, 188, 330, top, bottom);
  Stiffener(s, 188, top, 46, -52);
  // The shelf plate under the end plate, welded to the column flange.
  s.Box(160, plateBottom, 214, plateBottom + 12, kPlate);
  s.Line({160, plateBottom}, {174, plateBottom});
  Rows(s, 150, 188, top, bottom, plateTop, plateBottom);
  s.Axis({40, (top + bottom) / 2}, {340, (top + bottom) / 2});
  Spacings(s, 350, top, bottom, plateTop, plateBottom);
  s.Leader({181, plateTop + 6}, {200, 70}, "端板");
  s.Leader({200, plateBottom + 6}, {220, 420}, "搁板");
  s.Leader({210, top - 20}, {260, 100}, "劲板");
  s.Leader({160, top + 70}, {200, 460}, "高强螺栓");
  s.Text({100, 40}, "柱");
  s.Text({270, 265}, "梁");
}

// The rafters rise at 1 in 4 towards the ridge; their end plates stand vertical.
void Ridge(PicturePainter& p) {
  Sketch s(p);
  s.Title("屋脊拼接");
  const double depth = 150, plateTop = 130, plateBottom = 390;
  const double apex = 190;  // top of both rafters at the plates
  auto rafter = [&](double xPlate, double xFar) {
    // The drop is a quarter of the run. The left rafter, from 206 to 20, drops 46.5; the right
    // one, from 234 to 340, drops 26.5.
    const double drop = std::abs(xFar - xPlate) / 4;
    const Outline outline{{xPlate, apex}, {xFar, apex + drop}, {xFar, apex + drop + depth}, {xPlate, apex + depth}};
    s.Fill(outline, kSteel);
    s.Line({xPlate, apex + 9}, {xFar, apex + drop + 9});
    s.Line({xPlate, apex + depth - 9}, {xFar, apex + drop + depth - 9});
  };
  rafter(206, 20);
  rafter(234, 340);
  s.Box(206, plateTop, 220, plateBottom, kPlate);
  s.Box(220, plateTop, 234, plateBottom, kPlate);
  Stiffener(s, 206, apex + depth, -40, 50);
  Stiffener(s, 234, apex + depth, 40, 50);
  // Apex and apex + depth take the place of the flanges, so the bolts follow the rafters' depth at
  // the plates.
  Rows(s, 206, 234, apex, apex + depth, plateTop, plateBottom);
  s.Axis({220, plateTop - 40}, {220, plateBottom + 30});
  Spacings(s, 350, apex, apex + depth, plateTop, plateBottom);
  s.Leader({213, plateTop + 6}, {120, 90}, "端板");
  s.Leader({190, apex + depth + 30}, {60, 440}, "劲板");
  s.Leader({236, apex + 70}, {250, 460}, "高强螺栓");
  s.Text({210, 100}, "屋脊");
  s.Text({100, 300}, "梁");
  s.Text({300, 300}, "梁");
}

void Paint(PicturePainter& painter, const PictureArea& area, void (*paint)(PicturePainter&)) {
  painter.Save();
  painter.SetAntialiasing(true);
  painter.Translate(area.left, area.top);
  // An area of 228 × 248 gives a scale of 0.5 on both axes; the cast keeps the division in
  // floating point.
  painter.Scale(static_cast<double>(area.width) / kJointPictureWidth,
                static_cast<double>(area.height) / kJointPictureHeight);
  // The white background comes first, so the sketch is drawn over it.
  painter.FillRect(0, 0, kJointPictureWidth, kJointPictureHeight, kWhite);
  paint(painter);
  // This undoes the transform and the sketch's pen, brush and font.
  painter.Restore();
}

}  // namespace

void DrawColumnBeamJoint(PicturePainter& painter, const PictureArea& area) { Paint(painter, area, ColumnToBeam); }
void DrawBeamBeamJoint(PicturePainter& painter, const PictureArea& area) { Paint(painter, area, BeamToBeam); }
void DrawRidgeJoint(PicturePainter& painter, const PictureArea& area) { Paint(painter, area, Ridge); }

}  // namespace bexel::forms::pictures
