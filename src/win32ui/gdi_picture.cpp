/*
 * Paints a picture box by running the shared forms::PaintPictureBox walk over a GdiPicturePainter
 * on the given device context.
 */
#include "win32ui/gdi_picture.h"

#include "forms/display_list_painting.h"
#include "win32ui/gdi_picture_painter.h"

namespace bexel::win32ui {

void PaintPictureBox(HDC dc, const forms::PictureBox& picture) {
  GdiPicturePainter painter(dc);
  forms::PaintPictureBox(painter, picture);
}

}  // namespace bexel::win32ui
