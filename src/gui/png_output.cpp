/*
 * Renders picture boxes and widget screenshots to images and writes them as PNG through QSaveFile,
 * raising the path/file access error when opening, encoding or committing fails.
 */
#include "gui/png_output.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>
#include <algorithm>

#include "common/error.h"
#include "gui/gui_application.h"
#include "gui/picture_painter.h"

namespace bexel::gui {

QImage RenderPicture(const forms::PictureBox& picture) {
  EnsureGuiApplication();
  // A zero or negative pixel size is clamped to 1, so the image is never null and the painter can
  // open it.
  QImage image(std::max(picture.PixelWidth(), 1), std::max(picture.PixelHeight(), 1), QImage::Format_RGB32);
  QPainter painter(&image);
  PaintPictureBox(painter, picture);
  // Finishes painting before the image is returned.
  painter.end();
  return image;
}

void RenderPicturePng(const forms::PictureBox& picture, const std::filesystem::path& path) {
  SavePng(RenderPicture(picture), path);
}

QImage GrabWidget(QWidget& widget) { return widget.grab().toImage(); }

void GrabToPng(QWidget& widget, const std::filesystem::path& path) { SavePng(GrabWidget(widget), path); }

void SavePng(const QImage& image, const std::filesystem::path& path) {
  QSaveFile file(QFile::decodeName(path.native().c_str()));
  // The checks short-circuit: a failed open skips saving, and commit, which replaces the target,
  // runs only when both earlier steps succeeded.
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
    Raise(ErrorNumber::PathFileAccess);
  }
}

}  // namespace bexel::gui
