#pragma once
// The Qt application the front end needs, and the font that shows the dialogs' Chinese texts.
#include <QGuiApplication>

namespace bexel::gui {

// The CJK font of the captions, and its fixed-pitch cut for the text printed into pictures.
inline constexpr char kCjkFontFamily[] = "WenQuanYi Micro Hei";
inline constexpr char kCjkMonoFontFamily[] = "WenQuanYi Micro Hei Mono";
inline constexpr int kCjkFontPoints = 9;

// The running QGuiApplication (a QApplication counts); when there is none, one on the
// offscreen platform is created and kept for the rest of the process, so that images can be
// painted without a window system. A plain QCoreApplication cannot paint: std::logic_error.
QGuiApplication& EnsureGuiApplication();

// Makes the CJK font the application font, so that every caption shows its Chinese glyphs.
void UseCjkFont();

}  // namespace bexel::gui
