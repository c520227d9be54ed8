#include "gui/picture_painter.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <span>
#include <variant>

#include "gui/gui_application.h"
#include "gui/named_pictures.h"
#include "gui/qt_convert.h"

namespace bexel::gui {
namespace {

class ShapePainter {
 public:
  ShapePainter(QPainter& painter, const QPalette* palette, const forms::DisplayList& list,
               const forms::CoordinateSystem& system)
      : painter_(painter), palette_(palette), list_(list), system_(system) {}

  void operator()(const forms::LineShape& line) const {
    painter_.setPen(QPen(Colour(line.color), 0));
    painter_.drawLine(Pixel(line.from), Pixel(line.to));
  }
  // Line by line, exactly as the same lines drawn one at a time.
  void operator()(const forms::PolylineShape& polyline) const {
    painter_.setPen(QPen(Colour(polyline.color), 0));
    const std::span<const Point> v = list_.Vertices(polyline);
    for (std::size_t i = 1; i < v.size(); ++i) painter_.drawLine(Pixel(v[i - 1]), Pixel(v[i]));
  }
  void operator()(const forms::BoxShape& box) const {
    const QPoint a = Pixel(box.corner);
    const QPoint b = Pixel(box.opposite);
    const QRect both(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    painter_.fillRect(both, Colour(box.color));
  }
  void operator()(const forms::DotShape& dot) const {
    painter_.setPen(QPen(Colour(dot.color), 0));
    painter_.drawPoint(Pixel(dot.at));
  }
  // Line by line, one em apart, as the models measure printed text.
  void operator()(const forms::TextShape& text) const {
    painter_.setPen(Colour(text.color));
    painter_.setFont(PictureFont(text.font));
    const int em = forms::EmPixels(text.font);
    const QPoint at = Pixel(text.at);
    const QStringList lines = ToQString(text.text).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
      QString line = lines[i];
      line.remove(u'\r');
      const QRect box(at.x(), at.y() + static_cast<int>(i) * em, 1, em);
      painter_.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, line);
    }
  }

 private:
  QColor Colour(forms::Color color) const { return palette_ != nullptr ? ToQColor(color, *palette_) : ToQColor(color); }
  QPoint Pixel(Point user) const {
    const forms::PixelPoint pixel = forms::ToPixels(system_, user);
    return QPoint(static_cast<int>(std::floor(pixel.x + 0.5)), static_cast<int>(std::floor(pixel.y + 0.5)));
  }

  QPainter& painter_;
  const QPalette* palette_;
  const forms::DisplayList& list_;
  const forms::CoordinateSystem& system_;
};

}  // namespace

QFont PictureFont(const forms::Font& font) {
  QFont screen;
  screen.setFamilies({QString::fromUtf8(kCjkMonoFontFamily), QString::fromUtf8(kCjkFontFamily)});
  screen.setPixelSize(forms::EmPixels(font));
  screen.setBold(font.bold);
  return screen;
}

namespace {

void FillBack(QPainter& painter, const forms::DisplayList& list, const QPalette* palette) {
  const forms::CoordinateSystem& current = list.Current();
  const QColor back = palette != nullptr ? ToQColor(list.backColor, *palette) : ToQColor(list.backColor);
  painter.fillRect(QRectF(0, 0, current.pixelWidth, current.pixelHeight), back);
}

void PaintShapes(QPainter& painter, const forms::DisplayList& list, const QPalette* palette) {
  for (const forms::DisplayItem& item : list.items) {
    std::visit(ShapePainter(painter, palette, list, list.systems.at(item.system)), item.shape);
  }
}

}  // namespace

void PaintDisplayList(QPainter& painter, const forms::DisplayList& list, const QPalette* palette) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  FillBack(painter, list, palette);
  PaintShapes(painter, list, palette);
  painter.restore();
}

// Like the platform, a picture box shows its picture at its natural size in the top left
// corner, over the back colour and under what the code draws.
void PaintPictureBox(QPainter& painter, const forms::PictureBox& picture, const QPalette* palette) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  FillBack(painter, picture.Display(), palette);
  if (const NamedPicture* named = FindNamedPicture(picture.PictureName())) {
    PaintNamedPicture(painter, QRect(QPoint(0, 0), SizeOf(*named)), named->name);
  }
  PaintShapes(painter, picture.Display(), palette);
  painter.restore();
}

}  // namespace bexel::gui
