/*
 * Draws the models' picture primitives on a GDI device context. Logical points pass through the
 * scale and move held in state_ (Map); Save and Restore push and pop that state, and ClipTo saves
 * the device once per level so that Restore and the destructor can undo clips with RestoreDC. Each
 * shape call builds a Tools object that selects a pen and brush from the state only for that call.
 * SetPixelPen and SetTextFont instead leave their pen or font selected until the painter is
 * destroyed, when the device's originals go back. PaintNamedPicture runs a named picture's draw
 * routine clipped to a rectangle.
 */
#include "win32ui/gdi_picture_painter.h"

#include <cmath>

#include "forms/pictures/named_pictures.h"
#include "forms/text_metrics.h"
#include "win32ui/gdi_convert.h"
#include "win32ui/wide_text.h"

namespace bexel::win32ui {

using forms::pictures::LineCap;
using forms::pictures::LineJoin;
using forms::pictures::LineStyle;

namespace {

// Rounds to nearest, halves away from zero.
LONG Round(double value) { return static_cast<LONG>(std::lround(value)); }

// PS_GEOMETRIC lets the caps, joins and dash styles apply at widths above one pixel;
// LineStyle::None returns PS_NULL before any cap or join bits are added.
DWORD PenStyleOf(const forms::pictures::Pen& pen) {
  DWORD style = PS_GEOMETRIC;
  switch (pen.style) {
    case LineStyle::None: return PS_NULL;
    case LineStyle::Solid: style |= PS_SOLID; break;
    case LineStyle::Dash: style |= PS_DASH; break;
    case LineStyle::DashDot: style |= PS_DASHDOT; break;
  }
  switch (pen.cap) {
    case LineCap::Flat: style |= PS_ENDCAP_FLAT; break;
    case LineCap::Square: style |= PS_ENDCAP_SQUARE; break;
    case LineCap::Round: style |= PS_ENDCAP_ROUND; break;
  }
  switch (pen.join) {
    case LineJoin::Bevel: style |= PS_JOIN_BEVEL; break;
    case LineJoin::Miter: style |= PS_JOIN_MITER; break;
    case LineJoin::Round: style |= PS_JOIN_ROUND; break;
  }
  return style;
}

}  // namespace

// The pen and brush of the painter's state selected into the device for one drawing call.
class GdiPicturePainter::Tools {
 public:
  // The pen width follows the mean of the absolute scales, at least 1: width 2 with scaleX 1.5 and
  // scaleY 0.5 gives scale 1 and a 2-pixel pen.
  explicit Tools(const GdiPicturePainter& painter) : dc_(painter.dc_) {
    const State& state = painter.state_;
    const double scale = (std::abs(state.scaleX) + std::abs(state.scaleY)) / 2;
    const DWORD style = PenStyleOf(state.pen);
    if (style == PS_NULL) {
      pen_ = static_cast<HPEN>(::GetStockObject(NULL_PEN));
    } else {
      const LOGBRUSH ink{BS_SOLID, ColorRefOf(state.pen.color), 0};
      pen_ = ::ExtCreatePen(style, static_cast<DWORD>(std::max<LONG>(1, Round(state.pen.width * scale))), &ink, 0,
                            nullptr);
      ownPen_ = true;
    }
    // The cached brush is not owned here. Without a brush in the state, NULL_BRUSH leaves polygons
    // and ellipses hollow.
    brush_ = state.brush ? BrushOf(*state.brush) : static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    oldPen_ = ::SelectObject(dc_, pen_);
    oldBrush_ = ::SelectObject(dc_, brush_);
  }
  ~Tools() {
    ::SelectObject(dc_, oldPen_);
    ::SelectObject(dc_, oldBrush_);
    // Only a pen that ExtCreatePen made is deleted, after it is deselected; stock objects and
    // cached brushes stay.
    if (ownPen_) ::DeleteObject(pen_);
  }
  Tools(const Tools&) = delete;
  Tools& operator=(const Tools&) = delete;

 private:
  HDC dc_;
  HPEN pen_ = nullptr;
  HBRUSH brush_ = nullptr;
  bool ownPen_ = false;
  HGDIOBJ oldPen_ = nullptr;
  HGDIOBJ oldBrush_ = nullptr;
};

// Pushing state_ lets the scan below also see the level still open.
GdiPicturePainter::~GdiPicturePainter() {
  saved_.push_back(state_);
  for (const State& level : saved_) {  // the outermost clip takes those inside it along
    if (level.clipSave == 0) continue;
    ::RestoreDC(dc_, level.clipSave);
    break;
  }
  // Puts back the device's own font and pen, replaced by SetTextFont and SetPixelPen, before the
  // pixel pen is deleted.
  if (deviceFont_ != nullptr) ::SelectObject(dc_, deviceFont_);
  if (devicePen_ != nullptr) ::SelectObject(dc_, devicePen_);
  if (pixelPen_ != nullptr) ::DeleteObject(pixelPen_);
}

// The new level starts without a clip save of its own, so its first ClipTo saves the device again.
void GdiPicturePainter::Save() {
  saved_.push_back(state_);
  state_.clipSave = 0;
}

void GdiPicturePainter::Restore() {
  // Restore with nothing saved is ignored; otherwise this level's clip is undone before its state
  // is popped.
  if (saved_.empty()) return;
  if (state_.clipSave != 0) ::RestoreDC(dc_, state_.clipSave);
  state_ = saved_.back();
  saved_.pop_back();
}

// The device keeps the clip: its state is saved once per level, before the level's first clip.
void GdiPicturePainter::ClipTo(const forms::pictures::PictureArea& area) {
  // The device is saved only on the level's first clip; the mapped corners are ordered by min and
  // max, so a negative scale still gives a valid rectangle.
  if (state_.clipSave == 0) state_.clipSave = ::SaveDC(dc_);
  const POINT a = Map({static_cast<double>(area.left), static_cast<double>(area.top)});
  const POINT b = Map({static_cast<double>(area.left + area.width), static_cast<double>(area.top + area.height)});
  ::IntersectClipRect(dc_, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// Each call selects a new 1-pixel pen and deletes the one before it; only the first call keeps the
// device's original pen for the destructor.
void GdiPicturePainter::SetPixelPen(forms::Color color) {
  pixelColour_ = ColorRefOf(color);
  const HPEN pen = ::CreatePen(PS_SOLID, 1, pixelColour_);
  const HGDIOBJ replaced = ::SelectObject(dc_, pen);
  if (pixelPen_ != nullptr) {
    ::DeleteObject(pixelPen_);
  } else {
    devicePen_ = replaced;
  }
  pixelPen_ = pen;
}

// GDI leaves a line's last point out: it is set as well.
void GdiPicturePainter::DrawPixelLine(forms::pictures::DevicePixel from, forms::pictures::DevicePixel to) {
  ::MoveToEx(dc_, from.x, from.y, nullptr);
  ::LineTo(dc_, to.x, to.y);
  ::SetPixelV(dc_, to.x, to.y, pixelColour_);
}

void GdiPicturePainter::FillPixels(forms::pictures::DevicePixel topLeft, forms::pictures::DevicePixel bottomRight,
                                   forms::Color color) {
  // FillRect leaves out the right and bottom edges, so the +1 makes bottomRight inclusive: (2,3)
  // to (2,3) fills one pixel.
  const RECT box{topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1};
  ::FillRect(dc_, &box, BrushOf(color));
}

void GdiPicturePainter::DrawPixel(forms::pictures::DevicePixel at, forms::Color color) {
  ::SetPixelV(dc_, at.x, at.y, ColorRefOf(color));
}

void GdiPicturePainter::SetTextFont(const forms::Font& font, forms::Color color) {
  const HGDIOBJ replaced = ::SelectObject(dc_, win32ui::PictureFont(font));
  // Only the first replaced font is the device's own.
  if (deviceFont_ == nullptr) deviceFont_ = replaced;
  ::SetTextColor(dc_, ColorRefOf(color));
  ::SetBkMode(dc_, TRANSPARENT);
}

void GdiPicturePainter::DrawTextRow(forms::pictures::DevicePixel topLeft, int em, std::string_view utf8) {
  const std::wstring text = Widen(utf8);
  // The row is 1 pixel wide and em pixels high; with DT_NOCLIP the text runs on to the right,
  // centred vertically in the row.
  RECT row{topLeft.x, topLeft.y, topLeft.x + 1, topLeft.y + em};
  ::DrawTextW(dc_, text.data(), static_cast<int>(text.size()), &row,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
}

// The move is measured in the current scale: at scaleX 2, Translate(5, 0) adds 10 to moveX, and a
// later Scale leaves that move as it is.
void GdiPicturePainter::Translate(double dx, double dy) {
  state_.moveX += dx * state_.scaleX;
  state_.moveY += dy * state_.scaleY;
}

// Scales multiply, and later translations are scaled by the product.
void GdiPicturePainter::Scale(double sx, double sy) {
  state_.scaleX *= sx;
  state_.scaleY *= sy;
}

// Only stored; DrawText reads it when it picks the font.
void GdiPicturePainter::SetFont(double pixelSize, bool bold) {
  state_.fontPixels = pixelSize;
  state_.bold = bold;
}

POINT GdiPicturePainter::Map(Point at) const {
  // Scales, then adds the move, then rounds each axis to the nearest pixel.
  return POINT{Round(at.x * state_.scaleX + state_.moveX), Round(at.y * state_.scaleY + state_.moveY)};
}

std::vector<POINT> GdiPicturePainter::Map(std::span<const Point> points) const {
  std::vector<POINT> mapped;
  mapped.reserve(points.size());
  for (const Point& p : points) mapped.push_back(Map(p));
  return mapped;
}

void GdiPicturePainter::FillRect(double x, double y, double width, double height, forms::Color color) {
  const POINT a = Map({x, y});
  const POINT b = Map({x + width, y + height});
  // Min and max order the corners, so a negative scale still gives a valid rectangle.
  const RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  ::FillRect(dc_, &box, BrushOf(color));
}

void GdiPicturePainter::DrawLine(Point from, Point to) {
  Tools tools(*this);
  const POINT a = Map(from);
  const POINT b = Map(to);
  ::MoveToEx(dc_, a.x, a.y, nullptr);
  ::LineTo(dc_, b.x, b.y);
}

void GdiPicturePainter::DrawRect(double x, double y, double width, double height) {
  // Drawn as a polygon so that the state's pen and brush apply to the outline and fill.
  const std::vector<Point> corners{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
  DrawPolygon(corners);
}

void GdiPicturePainter::DrawPolygon(std::span<const Point> points) {
  Tools tools(*this);
  const std::vector<POINT> mapped = Map(points);
  ::Polygon(dc_, mapped.data(), static_cast<int>(mapped.size()));
}

void GdiPicturePainter::DrawPolyline(std::span<const Point> points) {
  Tools tools(*this);
  const std::vector<POINT> mapped = Map(points);
  ::Polyline(dc_, mapped.data(), static_cast<int>(mapped.size()));
}

// Ellipse leaves out the right and bottom edges, so the +1 on b keeps the far side of the bounding
// box.
void GdiPicturePainter::DrawEllipse(Point centre, double radiusX, double radiusY) {
  Tools tools(*this);
  const POINT a = Map({centre.x - radiusX, centre.y - radiusY});
  const POINT b = Map({centre.x + radiusX, centre.y + radiusY});
  ::Ellipse(dc_, a.x, a.y, b.x + 1, b.y + 1);
}

// In the dialogs' CJK font, at the design size scaled like the coordinates.
void GdiPicturePainter::DrawText(Point at, std::string_view utf8) {
  // The design pixel size is scaled by |scaleY|, at least 1, then turned into points at 96 pixels
  // per inch: 12 pixels give 9 points.
  const int pixels = std::max<int>(1, Round(state_.fontPixels * std::abs(state_.scaleY)));
  const HFONT font = PictureFont(forms::Font{forms::Font{}.name, pixels * 72.0 / 96.0, state_.bold});
  const HGDIOBJ old = ::SelectObject(dc_, font);
  // The point given is the text's baseline; the previous alignment, font and colours are put back
  // after the call, apart from the text colour and background mode.
  const UINT align = ::SetTextAlign(dc_, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
  ::SetBkMode(dc_, TRANSPARENT);
  ::SetTextColor(dc_, ColorRefOf(state_.pen.color));
  const POINT p = Map(at);
  const std::wstring text = Widen(utf8);
  ::TextOutW(dc_, p.x, p.y, text.c_str(), static_cast<int>(text.size()));
  ::SetTextAlign(dc_, align);
  ::SelectObject(dc_, old);
}

bool PaintNamedPicture(HDC dc, const RECT& area, std::string_view name) {
  // Returns false, drawing nothing, for an unknown name or an empty area.
  const forms::pictures::NamedPicture* picture = forms::pictures::FindNamedPicture(name);
  if (picture == nullptr || area.right <= area.left || area.bottom <= area.top) return false;
  // The device is saved around the clip; the painter's scope ends before RestoreDC, so its
  // destructor does its own restoring first.
  const int saved = ::SaveDC(dc);
  ::IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  {
    GdiPicturePainter painter(dc);
    picture->draw(painter,
                  forms::pictures::PictureArea{area.left, area.top, area.right - area.left, area.bottom - area.top});
  }
  ::RestoreDC(dc, saved);
  return true;
}

}  // namespace bexel::win32ui
