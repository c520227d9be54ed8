#pragma once
// The pictures drawn in code (forms/pictures/) and the display lists of pictures painted with
// GDI, and the named pictures found by name as the Windows front end shows them. GDI draws
// without antialiasing; the design units are mapped to the device here, so that fractional
// coordinates and pen widths scale before they are rounded to pixels.
#include <optional>
#include <string_view>
#include <vector>

#include "forms/pictures/picture_painter.h"
#include "win32ui/windows_api.h"

namespace bexel::win32ui {

class GdiPicturePainter final : public forms::pictures::PicturePainter {
 public:
  explicit GdiPicturePainter(HDC dc) : dc_(dc) {}
  // Gives the device back its own pen, font and clip.
  ~GdiPicturePainter() override;
  GdiPicturePainter(const GdiPicturePainter&) = delete;
  GdiPicturePainter& operator=(const GdiPicturePainter&) = delete;

  void Save() override;
  void Restore() override;
  void Translate(double dx, double dy) override;
  void Scale(double sx, double sy) override;
  void SetAntialiasing(bool /*on*/) override {}
  void SetPen(const forms::pictures::Pen& pen) override { state_.pen = pen; }
  void SetBrush(std::optional<forms::Color> fill) override { state_.brush = fill; }
  void SetFont(double pixelSize, bool bold) override;
  void FillRect(double x, double y, double width, double height, forms::Color color) override;
  void DrawLine(Point from, Point to) override;
  void DrawRect(double x, double y, double width, double height) override;
  void DrawPolygon(std::span<const Point> points) override;
  void DrawPolyline(std::span<const Point> points) override;
  void DrawEllipse(Point centre, double radiusX, double radiusY) override;
  void DrawText(Point at, std::string_view utf8) override;
  void ClipTo(const forms::pictures::PictureArea& area) override;
  void SetPixelPen(forms::Color color) override;
  void DrawPixelLine(forms::pictures::DevicePixel from, forms::pictures::DevicePixel to) override;
  void FillPixels(forms::pictures::DevicePixel topLeft, forms::pictures::DevicePixel bottomRight,
                  forms::Color color) override;
  void DrawPixel(forms::pictures::DevicePixel at, forms::Color color) override;
  void SetTextFont(const forms::Font& font, forms::Color color) override;
  void DrawTextRow(forms::pictures::DevicePixel topLeft, int em, std::string_view utf8) override;

 private:
  struct State {
    double scaleX = 1;
    double scaleY = 1;
    double moveX = 0;
    double moveY = 0;
    forms::pictures::Pen pen;
    std::optional<forms::Color> brush;
    double fontPixels = 12;
    bool bold = false;
    int clipSave = 0;  // the device's state saved before this level's first clip, or 0
  };
  class Tools;

  POINT Map(Point at) const;
  std::vector<POINT> Map(std::span<const Point> points) const;

  HDC dc_;
  State state_;
  std::vector<State> saved_;
  // The display lists' pen and font, selected into the device until the painter ends, and what
  // they replaced.
  HPEN pixelPen_ = nullptr;
  COLORREF pixelColour_ = 0;
  HGDIOBJ devicePen_ = nullptr;
  HGDIOBJ deviceFont_ = nullptr;
};

// Draws the named picture scaled into `area`, clipped to it; false (nothing drawn) for an empty
// or unknown name.
bool PaintNamedPicture(HDC dc, const RECT& area, std::string_view name);

}  // namespace bexel::win32ui
