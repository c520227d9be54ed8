#pragma once
// Pictures drawn in code, found by name: what an image control or a picture box shows as its
// picture (joint illustrations, row images, command icons). Every front end paints them from
// this one table through its own PicturePainter; a dialog adds its pictures as one file in
// forms/pictures/ and one line per picture in forms/pictures/picture_table.cpp.
#include <span>
#include <string_view>

#include "forms/pictures/picture_painter.h"

namespace bexel::forms::pictures {

// One picture: its name, its natural size in pixels, and the function that draws it into an
// area of any size.
struct NamedPicture {
  std::string_view name;
  int width = 0;
  int height = 0;
  void (*draw)(PicturePainter& painter, const PictureArea& area);
};

// The pictures the dialogs use.
std::span<const NamedPicture> NamedPictures();

// The picture of that name in `table`, or null for an empty or unknown name.
const NamedPicture* FindNamedPicture(std::string_view name, std::span<const NamedPicture> table = NamedPictures());

}  // namespace bexel::forms::pictures
