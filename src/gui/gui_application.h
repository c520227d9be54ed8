#pragma once
// The Qt application the front end needs, and the look of its dialogs: the font that shows
// the Chinese texts and check boxes and option buttons with the platform's proportions.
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

// The CJK font, and in a QApplication a style whose check box and option button indicators
// take the platform's room (a 13-pixel box and 4 pixels to the caption instead of 14 and 6),
// so that captions laid out for the platform fit, and whose frames draw their line through
// their title, as the platform does, so that the first row of controls lies inside.
void UseDialogLook();

}  // namespace bexel::gui
