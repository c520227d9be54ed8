#pragma once
// The pictures drawn in code (forms/pictures/named_pictures.h) painted with Qt: what an image
// control or a picture box shows as its picture. The Qt view and the PNG output both paint them
// through these functions.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <span>
#include <string_view>

#include "forms/pictures/named_pictures.h"

namespace bexel::gui {

using forms::pictures::FindNamedPicture;
using forms::pictures::NamedPicture;
using forms::pictures::NamedPictures;

// The natural size of a picture.
inline QSize SizeOf(const NamedPicture& picture) { return QSize(picture.width, picture.height); }

// Draws the named picture into `area`; false (nothing drawn) for an empty or unknown name.
bool PaintNamedPicture(QPainter& painter, const QRect& area, std::string_view name,
                       std::span<const NamedPicture> table = NamedPictures());

// The named picture at its natural size on a transparent ground; a null image when unknown.
QImage NamedPictureImage(std::string_view name, std::span<const NamedPicture> table = NamedPictures());

}  // namespace bexel::gui
