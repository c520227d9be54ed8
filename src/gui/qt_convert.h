#pragma once
// Small conversions between the dialog models and Qt: texts, colours, captions, character
// positions, mouse buttons and shift keys, and twip geometry.
#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>
#include <Qt>
#include <string>
#include <string_view>

#include "forms/color.h"
#include "forms/control.h"

namespace bexel::gui {

QString ToQString(std::string_view utf8);
std::string ToUtf8(const QString& text);

// An RGB colour as it stands; a system colour from the palette (window: the base of text
// boxes, button face: the dialog background, the texts from their roles).
QColor ToQColor(forms::Color color, const QPalette& palette);
// The same without a palette, from the classic default scheme (for image output).
QColor ToQColor(forms::Color color);

// A caption for a widget that shows "&" literally (a label): "&&" becomes "&" and a single
// "&" before a mnemonic character is dropped. Buttons, check boxes, frames and menu items take
// the model's captions unchanged, since Qt reads "&" as the platform does.
QString PlainCaption(std::string_view caption);

// Character positions: the models count code points, Qt's text widgets UTF-16 units.
int CodePointIndex(const QString& text, int utf16Index);
int Utf16Index(const QString& text, int codePointIndex);

// Mouse buttons and shift keys numbered as the models number them.
int ButtonOf(Qt::MouseButton button);
int ButtonsOf(Qt::MouseButtons buttons);
int ShiftOf(Qt::KeyboardModifiers modifiers);

int TwipsToPixels(int twips);
// The control's rectangle in its container, in pixels.
QRect PixelRect(const forms::Control& control);

}  // namespace bexel::gui
