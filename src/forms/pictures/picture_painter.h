#pragma once
// What the pictures drawn in code (named_pictures.h) draw with: a small painter that each front
// end implements over its own (QPainter in the Qt front end and the PNG output, GDI in the
// Windows front end), so that both show the same pictures from one description.
//
// Coordinates are in the picture's design units, mapped to the device by Translate and Scale;
// pen widths scale with them. Save and Restore keep and bring back the transformation, the pen,
// the brush, the font, the antialiasing switch and the clip.
//
// The same painter paints the display lists of pictures (forms/display_list_painting.h) with
// a few primitives of their own, in whole device pixels, drawn with no transformation and their
// own pen and font: the model has already mapped its user units to pixels.
#include <optional>
#include <span>
#include <string_view>

#include "common/geometry.h"
#include "forms/color.h"
#include "forms/text_metrics.h"

namespace bexel::forms::pictures {

enum class LineStyle { None, Solid, Dash, DashDot };
enum class LineCap { Flat, Square, Round };
enum class LineJoin { Bevel, Miter, Round };

struct Pen {
  Color color;
  double width = 1;
  LineStyle style = LineStyle::Solid;
  LineCap cap = LineCap::Square;
  LineJoin join = LineJoin::Bevel;
};

// A rectangle of the device, in pixels.
struct PictureArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A whole pixel of the device, x right and y down from its top-left corner.
struct DevicePixel {
  int x = 0;
  int y = 0;
  friend bool operator==(const DevicePixel&, const DevicePixel&) = default;
};

class PicturePainter {
 public:
  virtual ~PicturePainter() = default;

  virtual void Save() = 0;
  virtual void Restore() = 0;
  virtual void Translate(double dx, double dy) = 0;
  virtual void Scale(double sx, double sy) = 0;
  virtual void SetAntialiasing(bool on) = 0;

  virtual void SetPen(const Pen& pen) = 0;
  // The fill of rectangles, polygons and ellipses; none leaves them open.
  virtual void SetBrush(std::optional<Color> fill) = 0;
  // The CJK font of the captions at `pixelSize` design units.
  virtual void SetFont(double pixelSize, bool bold) = 0;

  // Fills without an outline, whatever the pen and brush.
  virtual void FillRect(double x, double y, double width, double height, Color color) = 0;
  virtual void DrawLine(Point from, Point to) = 0;
  virtual void DrawRect(double x, double y, double width, double height) = 0;
  virtual void DrawPolygon(std::span<const Point> points) = 0;
  virtual void DrawPolyline(std::span<const Point> points) = 0;
  virtual void DrawEllipse(Point centre, double radiusX, double radiusY) = 0;
  // Text in the pen's colour with its baseline starting at `at`.
  virtual void DrawText(Point at, std::string_view utf8) = 0;
  // Drawing stops at the edges of `area` (within any clip there is) until the next Restore.
  virtual void ClipTo(const PictureArea& area) = 0;

  // Display lists. Lines one pixel wide in `color`, each with both of its end points:
  virtual void SetPixelPen(Color color) = 0;
  virtual void DrawPixelLine(DevicePixel from, DevicePixel to) = 0;
  // A rectangle filled from `topLeft` to `bottomRight`, both included.
  virtual void FillPixels(DevicePixel topLeft, DevicePixel bottomRight, Color color) = 0;
  virtual void DrawPixel(DevicePixel at, Color color) = 0;
  // Lines of text in the screen font of `font` and in `color`: each starts at the left of
  // `topLeft` and is centred in the row one `em` high below it.
  virtual void SetTextFont(const Font& font, Color color) = 0;
  virtual void DrawTextRow(DevicePixel topLeft, int em, std::string_view utf8) = 0;

 protected:
  PicturePainter() = default;
  PicturePainter(const PicturePainter&) = default;
  PicturePainter& operator=(const PicturePainter&) = default;
};

}  // namespace bexel::forms::pictures
