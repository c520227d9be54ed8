#pragma once
// PNG files of what the front end shows: a picture's display list rendered without a window,
// and screenshots of widgets. Files are replaced safely (written beside the target, then
// renamed over it); a file that cannot be written raises the path/file access error.
#include <QImage>
#include <filesystem>

#include "forms/picture_box.h"

class QWidget;

namespace bexel::gui {

// The picture at its pixel size, painted as the picture widget paints it (system colours from
// the classic scheme). Creates an offscreen QGuiApplication when none runs.
QImage RenderPicture(const forms::PictureBox& picture);
void RenderPicturePng(const forms::PictureBox& picture, const std::filesystem::path& path);

// A screenshot of a widget and its children (QWidget::grab), for tests and manual checks.
QImage GrabWidget(QWidget& widget);
void GrabToPng(QWidget& widget, const std::filesystem::path& path);

void SavePng(const QImage& image, const std::filesystem::path& path);

}  // namespace bexel::gui
