#pragma once
// Paints a picture's display list with GDI: the back colour over the whole surface, then every
// shape in drawing order, each mapped to pixels by the coordinate system it was drawn in, as
// the Qt front end paints it (lines one pixel wide with both end points, boxes with both
// corners, texts line by line one em apart).
#include "forms/display_list.h"
#include "forms/picture_box.h"
#include "win32ui/windows_api.h"

namespace bexel::win32ui {

void PaintDisplayList(HDC dc, const forms::DisplayList& list);

// A picture box: its display list with its named picture between the back colour and the
// shapes.
void PaintPictureBox(HDC dc, const forms::PictureBox& picture);

}  // namespace bexel::win32ui
