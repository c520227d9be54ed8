/*
 * Paints a picture looked up by name in a table, either into a rectangle of a given painter or
 * into a new transparent image of the picture's own size, drawing through the QtPicturePainter
 * adapter.
 */
#include "gui/named_pictures.h"

#include "gui/qt_picture_painter.h"

namespace bexel::gui {
namespace {

forms::pictures::PictureArea AreaOf(const QRect& rect) {
  return forms::pictures::PictureArea{rect.left(), rect.top(), rect.width(), rect.height()};
}

}  // namespace

bool PaintNamedPicture(QPainter& painter, const QRect& area, std::string_view name,
                       std::span<const NamedPicture> table) {
  const NamedPicture* picture = FindNamedPicture(name, table);
  // An unknown name or an empty rectangle paints nothing and returns false.
  if (picture == nullptr || area.isEmpty()) return false;
  painter.save();
  // The clip intersects any clip the caller set, and save/restore hands that clip back afterwards.
  painter.setClipRect(area, Qt::IntersectClip);
  QtPicturePainter adapter(painter);
  picture->draw(adapter, AreaOf(area));
  painter.restore();
  return true;
}

QImage NamedPictureImage(std::string_view name, std::span<const NamedPicture> table) {
  const NamedPicture* picture = FindNamedPicture(name, table);
  if (picture == nullptr) return {};
  QImage image(SizeOf(*picture), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QtPicturePainter adapter(painter);
  picture->draw(adapter, AreaOf(image.rect()));
  painter.end();
  return image;
}

}  // namespace bexel::gui
