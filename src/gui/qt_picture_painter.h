#pragma once
// The pictures drawn in code (forms/pictures/) painted with a QPainter.
#include <QPainter>

#include "forms/pictures/picture_painter.h"

namespace bexel::gui {

class QtPicturePainter final : public forms::pictures::PicturePainter {
 public:
  explicit QtPicturePainter(QPainter& painter) : painter_(painter) {}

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

 private:
  QPainter& painter_;
};

}  // namespace bexel::gui
