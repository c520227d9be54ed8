/*
 * Implements the PicturePainter interface on top of a QPainter, so the shared display-list walk
 * can draw into a widget or an image. Most methods forward directly. Colours go through Colour,
 * which uses the palette when one was given and the classic scheme otherwise, and small switch
 * helpers translate pen styles, caps and joins. The floating-point drawing calls work in the
 * current transform, while the pixel calls take integer device pixels and draw with cosmetic
 * zero-width pens.
 */
#include "gui/qt_picture_painter.h"

#include <QFont>
#include <QPen>
#include <QPolygonF>
#include <cmath>

#include "gui/gui_application.h"
#include "gui/picture_painter.h"
#include "gui/qt_convert.h"

namespace bexel::gui {
namespace {

using forms::pictures::LineCap;
using forms::pictures::LineJoin;
using forms::pictures::LineStyle;

Qt::PenStyle StyleOf(LineStyle style) {
  switch (style) {
    case LineStyle::None: return Qt::NoPen;
    case LineStyle::Solid: return Qt::SolidLine;
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
  }
  // Reached only for a value outside the enumerators, which falls back to a solid line; the cap
  // and join helpers below fall back the same way.
  return Qt::SolidLine;
}

Qt::PenCapStyle CapOf(LineCap cap) {
  switch (cap) {
    case LineCap::Flat: return Qt::FlatCap;
    case LineCap::Square: return Qt::SquareCap;
    case LineCap::Round: return Qt::RoundCap;
  }
  return Qt::SquareCap;
}

Qt::PenJoinStyle JoinOf(LineJoin join) {
  switch (join) {
    case LineJoin::Bevel: return Qt::BevelJoin;
    case LineJoin::Miter: return Qt::MiterJoin;
    case LineJoin::Round: return Qt::RoundJoin;
  }
  return Qt::BevelJoin;
}

QPoint QPointOf(forms::pictures::DevicePixel pixel) { return QPoint(pixel.x, pixel.y); }

QPolygonF PolygonOf(std::span<const Point> points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& p : points) polygon << QPointF(p.x, p.y);
  return polygon;
}

}  // namespace

QColor QtPicturePainter::Colour(forms::Color color) const {
  return palette_ != nullptr ? ToQColor(color, *palette_) : ToQColor(color);
}

void QtPicturePainter::SetPen(const forms::pictures::Pen& pen) {
  // A None style clears the pen outright, so its colour, width, cap and join are not looked at.
  if (pen.style == LineStyle::None) {
    painter_.setPen(Qt::NoPen);
    return;
  }
  painter_.setPen(QPen(Colour(pen.color), pen.width, StyleOf(pen.style), CapOf(pen.cap), JoinOf(pen.join)));
}

// An empty optional leaves later shapes outlined only.
void QtPicturePainter::SetBrush(std::optional<forms::Color> fill) {
  if (fill) {
    painter_.setBrush(Colour(*fill));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
}

void QtPicturePainter::SetFont(double pixelSize, bool bold) {
  QFont font;
  // Unlike PictureFont, which tries the fixed-pitch family first, this lists only kCjkFontFamily.
  font.setFamilies({QString::fromUtf8(kCjkFontFamily)});
  // Qt takes whole pixel sizes, so the size is rounded; e.g. 12.5 becomes 13.
  font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
  font.setBold(bold);
  painter_.setFont(font);
}

void QtPicturePainter::FillRect(double x, double y, double width, double height, forms::Color color) {
  painter_.fillRect(QRectF(x, y, width, height), Colour(color));
}

void QtPicturePainter::DrawLine(Point from, Point to) {
  painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void QtPicturePainter::DrawRect(double x, double y, double width, double height) {
  painter_.drawRect(QRectF(x, y, width, height));
}

void QtPicturePainter::DrawPolygon(std::span<const Point> points) { painter_.drawPolygon(PolygonOf(points)); }

void QtPicturePainter::DrawPolyline(std::span<const Point> points) { painter_.drawPolyline(PolygonOf(points)); }

void QtPicturePainter::DrawEllipse(Point centre, double radiusX, double radiusY) {
  painter_.drawEllipse(QPointF(centre.x, centre.y), radiusX, radiusY);
}

void QtPicturePainter::DrawText(Point at, std::string_view utf8) {
  painter_.drawText(QPointF(at.x, at.y), ToQString(utf8));
}

void QtPicturePainter::ClipTo(const forms::pictures::PictureArea& area) {
  // IntersectClip narrows any clip already set, so nested clips can only shrink the drawn region.
  painter_.setClipRect(QRect(area.left, area.top, area.width, area.height), Qt::IntersectClip);
}

// Width 0 makes a cosmetic pen, one device pixel wide whatever the Scale transform.
void QtPicturePainter::SetPixelPen(forms::Color color) { painter_.setPen(QPen(Colour(color), 0)); }

void QtPicturePainter::DrawPixelLine(forms::pictures::DevicePixel from, forms::pictures::DevicePixel to) {
  painter_.drawLine(QPointOf(from), QPointOf(to));
}

void QtPicturePainter::FillPixels(forms::pictures::DevicePixel topLeft, forms::pictures::DevicePixel bottomRight,
                                  forms::Color color) {
  // A QRect built from two points includes both corners; e.g. (0,0) to (9,9) fills 10 by 10
  // pixels.
  painter_.fillRect(QRect(QPointOf(topLeft), QPointOf(bottomRight)), Colour(color));
}

void QtPicturePainter::DrawPixel(forms::pictures::DevicePixel at, forms::Color color) {
  // Sets the pen itself, so the pen chosen by an earlier SetPen or SetPixelPen is replaced for
  // later calls.
  painter_.setPen(QPen(Colour(color), 0));
  painter_.drawPoint(QPointOf(at));
}

void QtPicturePainter::SetTextFont(const forms::Font& font, forms::Color color) {
  // Qt draws text with the pen colour, so the colour becomes the pen and replaces any earlier one.
  painter_.setPen(Colour(color));
  painter_.setFont(PictureFont(font));
}

void QtPicturePainter::DrawTextRow(forms::pictures::DevicePixel topLeft, int em, std::string_view utf8) {
  // A box 1 pixel wide with TextDontClip anchors the text at the left edge and centres it
  // vertically in the em-high row, letting it run on to the right.
  painter_.drawText(QRect(topLeft.x, topLeft.y, 1, em), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                    ToQString(utf8));
}

}  // namespace bexel::gui
