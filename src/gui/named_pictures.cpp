#include "gui/named_pictures.h"

#include <algorithm>

namespace bexel::gui {

const NamedPicture* FindNamedPicture(std::string_view name, std::span<const NamedPicture> table) {
  if (name.empty()) return nullptr;
  const auto found = std::find_if(table.begin(), table.end(), [name](const NamedPicture& p) { return p.name == name; });
  return found == table.end() ? nullptr : &*found;
}

bool PaintNamedPicture(QPainter& painter, const QRect& area, std::string_view name,
                       std::span<const NamedPicture> table) {
  const NamedPicture* picture = FindNamedPicture(name, table);
  if (picture == nullptr || area.isEmpty()) return false;
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  picture->draw(painter, area);
  painter.restore();
  return true;
}

QImage NamedPictureImage(std::string_view name, std::span<const NamedPicture> table) {
  const NamedPicture* picture = FindNamedPicture(name, table);
  if (picture == nullptr) return {};
  QImage image(picture->size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  picture->draw(painter, image.rect());
  painter.end();
  return image;
}

}  // namespace bexel::gui
