#include "win32ui/gdi_picture.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "win32ui/gdi_convert.h"
#include "win32ui/gdi_picture_painter.h"
#include "win32ui/wide_text.h"

namespace bexel::win32ui {
namespace {

// Selects a GDI object into a DC for a scope, and deletes it afterwards when owned.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object, bool owned) : dc_(dc), object_(object), owned_(owned) {
    previous_ = ::SelectObject(dc_, object_);
  }
  ~Selected() {
    ::SelectObject(dc_, previous_);
    if (owned_) ::DeleteObject(object_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  HGDIOBJ previous_;
  bool owned_;
};

class ShapePainter {
 public:
  ShapePainter(HDC dc, const forms::DisplayList& list, const forms::CoordinateSystem& system)
      : dc_(dc), list_(list), system_(system) {}

  void operator()(const forms::LineShape& line) const {
    Selected pen(dc_, ::CreatePen(PS_SOLID, 1, ColorRefOf(line.color)), true);
    Line(Pixel(line.from), Pixel(line.to), ColorRefOf(line.color));
  }
  void operator()(const forms::PolylineShape& polyline) const {
    const COLORREF colour = ColorRefOf(polyline.color);
    Selected pen(dc_, ::CreatePen(PS_SOLID, 1, colour), true);
    const auto v = list_.Vertices(polyline);
    for (std::size_t i = 1; i < v.size(); ++i) Line(Pixel(v[i - 1]), Pixel(v[i]), colour);
  }
  void operator()(const forms::BoxShape& box) const {
    const POINT a = Pixel(box.corner);
    const POINT b = Pixel(box.opposite);
    const RECT both{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
    ::FillRect(dc_, &both, BrushOf(box.color));
  }
  void operator()(const forms::DotShape& dot) const {
    const POINT at = Pixel(dot.at);
    ::SetPixelV(dc_, at.x, at.y, ColorRefOf(dot.color));
  }
  void operator()(const forms::TextShape& text) const {
    Selected font(dc_, PictureFont(text.font), false);
    ::SetTextColor(dc_, ColorRefOf(text.color));
    ::SetBkMode(dc_, TRANSPARENT);
    const int em = forms::EmPixels(text.font);
    const POINT at = Pixel(text.at);
    std::wstring all = Widen(text.text);
    std::erase(all, L'\r');
    std::size_t start = 0;
    for (int line = 0;; ++line) {
      const std::size_t end = all.find(L'\n', start);
      const std::wstring_view part =
          std::wstring_view(all).substr(start, end == std::wstring::npos ? end : end - start);
      RECT box{at.x, at.y + line * em, at.x + 1, at.y + (line + 1) * em};
      ::DrawTextW(dc_, part.data(), static_cast<int>(part.size()), &box,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
      if (end == std::wstring::npos) break;
      start = end + 1;
    }
  }

 private:
  // A line with both end points, like the Qt front end's one-pixel pen (GDI leaves the last
  // point out).
  void Line(POINT from, POINT to, COLORREF colour) const {
    ::MoveToEx(dc_, from.x, from.y, nullptr);
    ::LineTo(dc_, to.x, to.y);
    ::SetPixelV(dc_, to.x, to.y, colour);
  }
  POINT Pixel(Point user) const {
    const forms::PixelPoint pixel = forms::ToPixels(system_, user);
    return POINT{static_cast<LONG>(std::floor(pixel.x + 0.5)), static_cast<LONG>(std::floor(pixel.y + 0.5))};
  }

  HDC dc_;
  const forms::DisplayList& list_;
  const forms::CoordinateSystem& system_;
};

void FillBack(HDC dc, const forms::DisplayList& list) {
  const forms::CoordinateSystem& current = list.Current();
  const RECT all{0, 0, static_cast<LONG>(std::ceil(current.pixelWidth)),
                 static_cast<LONG>(std::ceil(current.pixelHeight))};
  ::FillRect(dc, &all, BrushOf(list.backColor));
}

void PaintShapes(HDC dc, const forms::DisplayList& list) {
  for (const forms::DisplayItem& item : list.items) {
    std::visit(ShapePainter(dc, list, list.systems.at(item.system)), item.shape);
  }
}

}  // namespace

void PaintDisplayList(HDC dc, const forms::DisplayList& list) {
  FillBack(dc, list);
  PaintShapes(dc, list);
}

// Like the platform, a picture box shows its picture at its natural size in the top left
// corner, over the back colour and under what the code draws.
void PaintPictureBox(HDC dc, const forms::PictureBox& picture) {
  FillBack(dc, picture.Display());
  PaintNamedPictureAtNaturalSize(dc, picture.PictureName());
  PaintShapes(dc, picture.Display());
}

}  // namespace bexel::win32ui
