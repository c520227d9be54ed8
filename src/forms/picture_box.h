#pragma once
// A picture box: a drawing surface with a user coordinate system, recording what is drawn as a
// display list.
//
// The surface is Width/15 × Height/15 pixels. Until Scale is called the user units are
// pixels from the top-left corner; Scale((x1, y1), (x2, y2)) puts (x1, y1) at the top-left and
// (x2, y2) at the bottom-right corner (so y runs upwards when y1 > y2). Drawing moves
// CurrentX/CurrentY to the end of what was drawn; Print writes at the current position and
// moves down one text height to the left edge. TextWidth and TextHeight are in user units
// (TextHeight is negative when y runs upwards) from the deterministic metrics of
// text_metrics.h. Like the platform, changing BackColor erases the picture.
//
// Mouse events carry user units. Pictures do not take the focus when clicked (code may give it
// to them).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/geometry.h"
#include "forms/control.h"
#include "forms/display_list.h"

namespace bexel::forms {

enum class PointerShape { Default, Custom };

class PictureBox : public Control {
 public:
  PictureBox(Form& form, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::PictureBox; }

  int PixelWidth() const;
  int PixelHeight() const;

  // A zero extent raises the invalid-call error.
  void Scale(Point topLeft, Point bottomRight);
  // Back to pixel units.
  void ScaleReset();
  double ScaleLeft() const { return system_.left; }
  double ScaleTop() const { return system_.top; }
  double ScaleWidth() const { return system_.width; }
  double ScaleHeight() const { return system_.height; }
  void SetScaleLeft(double left);
  void SetScaleTop(double top);
  void SetScaleWidth(double width);
  void SetScaleHeight(double height);
  const CoordinateSystem& Coordinates() const { return system_; }

  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }

  const Font& TextFont() const { return font_; }
  void SetTextFont(Font font);

  // Clears the display list; CurrentX and CurrentY become 0.
  void Cls();
  // A line in the fore colour or in `color`.
  void Line(Point from, Point to);
  void Line(Point from, Point to, Color color);
  // Lines in the fore colour through consecutive points, recorded as one shape; the current
  // position ends at the last point. Fewer than two points draw nothing but move it there.
  void Polyline(std::span<const Point> points);
  // One Polyline after the other: `counts` splits `points` into runs in order (a negative count
  // is an empty run; a run is cut short where the points end), each run a Polyline.
  void Polylines(std::span<const Point> points, std::span<const std::int32_t> counts);
  // Polylines whose `total` points the caller writes straight into the display list, saving a
  // copy of a long outline: `fill` gets a span of `total` points to set and must not throw.
  template <class Fill>
  void PolylinesInPlace(std::size_t total, std::span<const std::int32_t> counts, Fill&& fill) {
    const std::size_t base = display_.vertices.size();
    display_.vertices.resize(base + total);
    fill(std::span<Point>(display_.vertices.data() + base, total));
    KeepRuns(base, counts);
  }
  // A filled rectangle (the platform's Line ... , , BF).
  void FilledBox(Point corner, Point opposite, Color color);
  // A single dot.
  void PSet(Point at);
  void PSet(Point at, Color color);
  void Print(std::string_view text);
  double TextWidth(std::string_view text) const;
  double TextHeight(std::string_view text) const;

  PointerShape MousePointer() const { return pointer_; }
  void SetMousePointer(PointerShape pointer);

  // A bitmap resource shown under the drawing, by name ("" for none).
  const std::string& PictureName() const { return pictureName_; }
  void SetPictureName(std::string name);

  const DisplayList& Display() const { return display_; }

 protected:
  void AfterChange(Property property) override;
  bool FocusOnClick() const override { return false; }
  MouseEvent CentreEvent(int button) const override;

 private:
  void Record(Shape shape);  // stores and notifies
  void Store(Shape shape);
  // Turns the points from `base` on into one polyline shape per run of `counts`.
  void KeepRuns(std::size_t base, std::span<const std::int32_t> counts);
  void SystemChanged();
  void Erase();

  CoordinateSystem system_;
  bool userScale_ = false;
  double currentX_ = 0;
  double currentY_ = 0;
  Font font_;
  PointerShape pointer_ = PointerShape::Default;
  std::string pictureName_;
  DisplayList display_;
};

}  // namespace bexel::forms
