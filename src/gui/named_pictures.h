#pragma once
// Pictures drawn in code, found by name: what an image control or a picture box shows as its
// picture (joint illustrations, row images, command icons). The Qt view and the PNG output both
// paint them through this one table; a dialog adds its pictures as one file in gui/pictures/
// and one line per picture in gui/pictures/picture_table.cpp.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <span>
#include <string_view>

namespace bexel::gui {

// One picture: its name, its natural size in pixels, and the function that draws it into a
// rectangle of any size.
struct NamedPicture {
  std::string_view name;
  QSize size;
  void (*draw)(QPainter& painter, const QRect& area);
};

// The pictures the dialogs use.
std::span<const NamedPicture> NamedPictures();

// The picture of that name in `table`, or null for an empty or unknown name.
const NamedPicture* FindNamedPicture(std::string_view name, std::span<const NamedPicture> table = NamedPictures());

// Draws the named picture into `area`; false (nothing drawn) for an empty or unknown name.
bool PaintNamedPicture(QPainter& painter, const QRect& area, std::string_view name,
                       std::span<const NamedPicture> table = NamedPictures());

// The named picture at its natural size on a transparent ground; a null image when unknown.
QImage NamedPictureImage(std::string_view name, std::span<const NamedPicture> table = NamedPictures());

}  // namespace bexel::gui
