#pragma once
// What a picture shows: the shapes drawn since it was last cleared, in user units, each with
// the coordinate system it was drawn in. Tests read it; back ends (a painter on screen, an
// image writer) map it to pixels with ToPixels and paint it in order over the back colour.
#include <cstddef>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "common/geometry.h"
#include "forms/color.h"
#include "forms/text_metrics.h"

namespace bexel::forms {

// A user coordinate system: the user coordinates of the surface's top-left corner and the
// user extent of the surface (negative when the axis runs up or left), and the surface's size
// in pixels.
struct CoordinateSystem {
  double left = 0;
  double top = 0;
  double width = 1;
  double height = 1;
  double pixelWidth = 1;
  double pixelHeight = 1;
  friend bool operator==(const CoordinateSystem&, const CoordinateSystem&) = default;
};

// Pixel coordinates from the surface's top-left corner, x right and y down; (pixelWidth,
// pixelHeight) is the bottom-right corner.
struct PixelPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

PixelPoint ToPixels(const CoordinateSystem& system, Point user);
Point ToUser(const CoordinateSystem& system, PixelPoint pixel);

struct LineShape {
  Point from;
  Point to;
  Color color;
};
// A filled rectangle between two opposite corners.
struct BoxShape {
  Point corner;
  Point opposite;
  Color color;
};
// Lines through consecutive vertices, drawn as those lines one after the other. The vertices
// are kept in the list (DisplayList::Vertices), `count` of them from `first`.
struct PolylineShape {
  std::size_t first = 0;
  std::size_t count = 0;
  Color color;
};
struct DotShape {
  Point at;
  Color color;
};
// A text whose top-left corner (on the screen) is `at`.
struct TextShape {
  Point at;
  std::string text;
  Color color;
  Font font;
};
using Shape = std::variant<LineShape, BoxShape, DotShape, TextShape, PolylineShape>;

struct DisplayItem {
  Shape shape;
  std::size_t system = 0;  // index into DisplayList::systems
};

struct DisplayList {
  Color backColor;
  std::vector<CoordinateSystem> systems{CoordinateSystem{}};  // never empty; back() is current
  std::vector<DisplayItem> items;
  std::vector<Point> vertices;  // of the polylines

  const CoordinateSystem& Current() const { return systems.back(); }
  std::span<const Point> Vertices(const PolylineShape& polyline) const {
    return std::span<const Point>(vertices).subspan(polyline.first, polyline.count);
  }
};

// The shapes of one kind, in drawing order.
template <class T>
std::vector<T> ShapesOf(const DisplayList& list) {
  std::vector<T> shapes;
  for (const DisplayItem& item : list.items) {
    if (const T* shape = std::get_if<T>(&item.shape)) shapes.push_back(*shape);
  }
  return shapes;
}

// Every line the picture shows, in drawing order: the lines and each polyline's lines.
std::vector<LineShape> LinesOf(const DisplayList& list);

}  // namespace bexel::forms
