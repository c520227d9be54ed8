/*
 * Free helpers that convert between the models' types and Qt's: UTF-8 strings, colours resolved
 * through a palette or the classic scheme, mnemonic captions, code-point and UTF-16 positions,
 * button and modifier bit masks, and twip-to-pixel rectangles.
 */
#include "gui/qt_convert.h"

#include <cmath>

namespace bexel::gui {

QString ToQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

QColor ToQColor(forms::Color color, const QPalette& palette) {
  if (!color.IsSystem()) return QColor(color.Red(), color.Green(), color.Blue());
  // System colours map to palette roles in the Active group; ButtonText leaves the switch for the
  // final return, which also catches any value outside the listed cases.
  switch (color.Which()) {
    case forms::SystemColor::Window: return palette.color(QPalette::Active, QPalette::Base);
    case forms::SystemColor::ButtonFace: return palette.color(QPalette::Active, QPalette::Window);
    case forms::SystemColor::WindowText: return palette.color(QPalette::Active, QPalette::Text);
    case forms::SystemColor::ButtonText: break;
  }
  return palette.color(QPalette::Active, QPalette::ButtonText);
}

QColor ToQColor(forms::Color color) {
  const forms::Color rgb = forms::ClassicRgb(color);
  return QColor(rgb.Red(), rgb.Green(), rgb.Blue());
}

QString PlainCaption(std::string_view caption) {
  const QString text = ToQString(caption);
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // E.g. "Save && E&xit" becomes "Save & Exit"; a trailing single "&" is kept because nothing
    // follows it.
    if (text[i] == u'&' && i + 1 < text.size()) ++i;  // "&&" keeps one, "&x" keeps x
    plain += text[i];
  }
  return plain;
}

int CodePointIndex(const QString& text, int utf16Index) {
  int points = 0;
  // Counts the UTF-16 units before utf16Index that are not low surrogates, so a surrogate pair
  // counts once; e.g. in "a", one pair, "b", UTF-16 index 3 gives 2. An index past the end stops
  // at the text length.
  for (int i = 0; i < utf16Index && i < text.size(); ++i) {
    if (!text[i].isLowSurrogate()) ++points;
  }
  return points;
}

int Utf16Index(const QString& text, int codePointIndex) {
  int i = 0;
  // Steps two units over a high surrogate that has a partner, else one, and stops at the text
  // length; e.g. code point 2 in that same text gives UTF-16 index 3.
  for (int points = 0; points < codePointIndex && i < text.size(); ++points) {
    i += text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
  }
  return i;
}

int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return forms::kLeftButton;
    case Qt::RightButton: return forms::kRightButton;
    case Qt::MiddleButton: return forms::kMiddleButton;
    // Any other button, including none, gives 0.
    default: return 0;
  }
}

int ButtonsOf(Qt::MouseButtons buttons) {
  int held = 0;
  if (buttons & Qt::LeftButton) held |= forms::kLeftButton;
  if (buttons & Qt::RightButton) held |= forms::kRightButton;
  if (buttons & Qt::MiddleButton) held |= forms::kMiddleButton;
  return held;
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= forms::kShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= forms::kCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= forms::kAltMask;
  return shift;
}

int TwipsToPixels(int twips) {
  // Rounds to the nearest pixel with halves away from zero, so negative positions round
  // symmetrically to positive ones.
  return static_cast<int>(std::lround(static_cast<double>(twips) / forms::kTwipsPerPixel));
}

QRect PixelRect(const forms::Control& control) {
  // Each value is rounded on its own, so width and height come from the twip size, not from the
  // difference of rounded edges.
  return QRect(TwipsToPixels(control.Left()), TwipsToPixels(control.Top()), TwipsToPixels(control.Width()),
               TwipsToPixels(control.Height()));
}

}  // namespace bexel::gui
