/*
 * Builds the screen font for picture text and paints a picture box by wrapping the QPainter in a
 * QtPicturePainter for the shared display-list walk.
 */
#include "gui/picture_painter.h"

#include "forms/display_list_painting.h"
#include "gui/gui_application.h"
#include "gui/qt_picture_painter.h"

namespace bexel::gui {

QFont PictureFont(const forms::Font& font) {
  QFont screen;
  // Qt tries the families in list order, so the fixed-pitch family comes first and the plain CJK
  // family is the fallback.
  screen.setFamilies({QString::fromUtf8(kCjkMonoFontFamily), QString::fromUtf8(kCjkFontFamily)});
  screen.setPixelSize(forms::EmPixels(font));
  screen.setBold(font.bold);
  return screen;
}

void PaintPictureBox(QPainter& painter, const forms::PictureBox& picture, const QPalette* palette) {
  QtPicturePainter adapter(painter, palette);
  forms::PaintPictureBox(adapter, picture);
}

}  // namespace bexel::gui
