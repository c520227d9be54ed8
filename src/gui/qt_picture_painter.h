/*
 * Declares the PicturePainter that draws through a borrowed QPainter. The adapter holds references
 * only: the QPainter and the optional palette must outlive it, and it never begins or ends
 * painting itself. Save, Restore, Translate, Scale and antialiasing forward one to one to the
 * QPainter, so the caller's transform and render hints change with them.
 */
#pragma once
// The pictures drawn in code (forms/pictures/) and the display lists of pictures painted with a
// QPainter.
#include <QColor>
#include <QPainter>
#include <QPalette>

#include "forms/pictures/picture_painter.h"

namespace bexel::gui {

class QtPicturePainter final : public forms::pictures::PicturePainter {
 public:
  // System colours come from `palette`, or from the classic scheme when it is null.
  explicit QtPicturePainter(QPainter& painter, const QPalette* palette = nullptr)
      : painter_(painter), palette_(palette) {}

  // Each Save needs a matching Restore, because QPainter keeps its states on a stack.
  void Save() override { painter_.save(); }
  void Restore() override { painter_.restore(); }
  void Translate(double dx, double dy) override { painter_.translate(dx, dy); }
  void Scale(double sx, double sy) override { painter_.scale(sx, sy); }
  void SetAntialiasing(bool on) override { painter_.setRenderHint(QPainter::Antialiasing, on); }
  void SetPen(const forms::pictures::Pen& pen) override;
  void SetBrush(std::optional<forms::Color> fill) override;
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
  // Resolves each model colour when it is drawn, so a palette edited between calls shows in later
  // drawing.
  QColor Colour(forms::Color color) const;

  QPainter& painter_;
  // Not owned; it must stay valid while the adapter draws, since Colour reads it on every call.
  const QPalette* palette_;
};

}  // namespace bexel::gui
