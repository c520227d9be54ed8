#pragma once
// Paints a picture box with GDI through the one display-list walk of the front ends
// (forms/display_list_painting.h): the back colour, the named picture at its natural size, then
// every shape in drawing order, as the Qt front end paints it.
#include "forms/picture_box.h"
#include "win32ui/windows_api.h"

namespace bexel::win32ui {

void PaintPictureBox(HDC dc, const forms::PictureBox& picture);

}  // namespace bexel::win32ui
