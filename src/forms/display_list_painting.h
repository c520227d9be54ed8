#pragma once
// Paints a picture's display list through a front end's PicturePainter: the back colour over
// the whole surface, then every shape in drawing order, each mapped to whole pixels by the
// coordinate system it was drawn in. Lines are one pixel wide with both end points, boxes cover
// both corners, texts go line by line one em apart. Every front end, the PNG output and the
// tests paint a list through this one walk.
//
// The walk is a template over the painter's own (final) type, so that a front end's calls per
// shape are direct, as in a loop written for that front end alone.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "forms/display_list.h"
#include "forms/picture_box.h"
#include "forms/pictures/named_pictures.h"
#include "forms/pictures/picture_painter.h"
#include "forms/text_metrics.h"

namespace bexel::forms {

template <class Painter>
concept DisplayListPainter = std::derived_from<Painter, pictures::PicturePainter>;

namespace display_list_painting {

using pictures::DevicePixel;

// The pixel whose centre is nearest the user point, halves rounded towards the bottom right.
inline DevicePixel PixelOf(const CoordinateSystem& system, Point user) {
  const PixelPoint pixel = ToPixels(system, user);
  return DevicePixel{static_cast<int>(std::floor(pixel.x + 0.5)), static_cast<int>(std::floor(pixel.y + 0.5))};
}

template <DisplayListPainter Painter>
class ShapeWalk {
 public:
  ShapeWalk(Painter& painter, const DisplayList& list, const CoordinateSystem& system)
      : painter_(painter), list_(list), system_(system) {}

  void operator()(const LineShape& line) const {
    painter_.SetPixelPen(line.color);
    painter_.DrawPixelLine(Pixel(line.from), Pixel(line.to));
  }
  // Line by line, exactly as the same lines drawn one at a time.
  void operator()(const PolylineShape& polyline) const {
    painter_.SetPixelPen(polyline.color);
    const std::span<const Point> v = list_.Vertices(polyline);
    for (std::size_t i = 1; i < v.size(); ++i) painter_.DrawPixelLine(Pixel(v[i - 1]), Pixel(v[i]));
  }
  void operator()(const BoxShape& box) const {
    const DevicePixel a = Pixel(box.corner);
    const DevicePixel b = Pixel(box.opposite);
    painter_.FillPixels({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, box.color);
  }
  void operator()(const DotShape& dot) const { painter_.DrawPixel(Pixel(dot.at), dot.color); }
  // Line by line, one em apart, as the models measure printed text; a carriage return shows
  // nothing.
  void operator()(const TextShape& text) const {
    painter_.SetTextFont(text.font, text.color);
    const int em = EmPixels(text.font);
    const DevicePixel at = Pixel(text.at);
    std::string_view rest = text.text;
    for (int row = 0;; ++row) {
      const std::size_t end = rest.find('\n');
      const std::string_view line = rest.substr(0, end);
      const DevicePixel rowStart{at.x, at.y + row * em};
      if (line.find('\r') == std::string_view::npos) {
        painter_.DrawTextRow(rowStart, em, line);
      } else {
        std::string kept(line);
        std::erase(kept, '\r');
        painter_.DrawTextRow(rowStart, em, kept);
      }
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  }

 private:
  DevicePixel Pixel(Point user) const { return PixelOf(system_, user); }

  Painter& painter_;
  const DisplayList& list_;
  const CoordinateSystem& system_;
};

template <DisplayListPainter Painter>
void PaintBack(Painter& painter, const DisplayList& list) {
  const CoordinateSystem& current = list.Current();
  painter.FillRect(0, 0, current.pixelWidth, current.pixelHeight, list.backColor);
}

template <DisplayListPainter Painter>
void PaintShapes(Painter& painter, const DisplayList& list) {
  for (const DisplayItem& item : list.items) {
    std::visit(ShapeWalk<Painter>(painter, list, list.systems.at(item.system)), item.shape);
  }
}

}  // namespace display_list_painting

template <DisplayListPainter Painter>
void PaintDisplayList(Painter& painter, const DisplayList& list) {
  painter.Save();
  painter.SetAntialiasing(false);
  display_list_painting::PaintBack(painter, list);
  display_list_painting::PaintShapes(painter, list);
  painter.Restore();
}

// A picture box: like the platform, its named picture at its natural size in the top left
// corner, over the back colour and under what the code draws.
template <DisplayListPainter Painter>
void PaintPictureBox(Painter& painter, const PictureBox& picture) {
  painter.Save();
  painter.SetAntialiasing(false);
  display_list_painting::PaintBack(painter, picture.Display());
  if (const pictures::NamedPicture* named = pictures::FindNamedPicture(picture.PictureName())) {
    if (named->width > 0 && named->height > 0) {
      const pictures::PictureArea area{0, 0, named->width, named->height};
      painter.Save();
      painter.ClipTo(area);
      named->draw(painter, area);
      painter.Restore();
    }
  }
  display_list_painting::PaintShapes(painter, picture.Display());
  painter.Restore();
}

}  // namespace bexel::forms
