/*
 * Converts model values to GDI ones: colours, twip geometry to pixels, fonts, and mouse buttons
 * and modifier keys to the models' bit numbering. Brushes and fonts are cached in function-local
 * static maps and kept until the process ends.
 */
#include "win32ui/gdi_convert.h"

#include <cmath>
#include <map>
#include <tuple>

#include "win32ui/wide_text.h"

namespace bexel::win32ui {

COLORREF ColorRefOf(forms::Color color) {
  // An RGB colour is used as it stands.
  if (!color.IsSystem()) return RGB(color.Red(), color.Green(), color.Blue());
  switch (color.Which()) {
    case forms::SystemColor::Window: return ::GetSysColor(COLOR_WINDOW);
    case forms::SystemColor::ButtonFace: return ::GetSysColor(COLOR_BTNFACE);
    case forms::SystemColor::WindowText: return ::GetSysColor(COLOR_WINDOWTEXT);
    // ButtonText, and any value the listed cases do not name, falls to COLOR_BTNTEXT below.
    case forms::SystemColor::ButtonText: break;
  }
  return ::GetSysColor(COLOR_BTNTEXT);
}

HBRUSH BrushOf(forms::Color color) {
  // Keyed by the resolved COLORREF, so a system colour and an RGB colour with the same value share
  // one brush. A system colour is resolved on each call, so a new scheme gets a new brush.
  static std::map<COLORREF, HBRUSH> brushes;
  const COLORREF rgb = ColorRefOf(color);
  HBRUSH& brush = brushes[rgb];
  if (brush == nullptr) brush = ::CreateSolidBrush(rgb);
  return brush;
}

int TwipsToPixels(int twips) {
  // Rounds to the nearest pixel, halves away from zero, negatives the same way as positives.
  return static_cast<int>(std::lround(static_cast<double>(twips) / forms::kTwipsPerPixel));
}

RECT PixelRect(const forms::Control& control) {
  const int left = TwipsToPixels(control.Left());
  const int top = TwipsToPixels(control.Top());
  // Width and height are rounded on their own and added to the rounded origin, so right - left
  // always equals TwipsToPixels(Width()).
  return RECT{left, top, left + TwipsToPixels(control.Width()), top + TwipsToPixels(control.Height())};
}

namespace {

HFONT NewFont(const std::string& face, int pixels, bool bold, DWORD pitch) {
  // A negative height asks for that character (em) height rather than cell height. The charset is
  // always GB2312, whatever the face.
  return ::CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, pitch, Widen(face).c_str());
}

}  // namespace

HFONT DialogFont() {
  // Built once, on the first call, from a default forms::Font.
  static const HFONT font =
      NewFont(forms::Font{}.name, forms::EmPixels(forms::Font{}), false, DEFAULT_PITCH | FF_DONTCARE);
  return font;
}

HFONT PictureFont(const forms::Font& font) {
  static std::map<std::tuple<std::string, int, bool>, HFONT> fonts;
  const int em = forms::EmPixels(font);
  // Keyed by name, em pixels and weight, so fonts that differ only in size but share an em size
  // share one HFONT.
  HFONT& made = fonts[{font.name, em, font.bold}];
  if (made == nullptr) made = NewFont(font.name, em, font.bold, FIXED_PITCH | FF_MODERN);
  return made;
}

// 0 for any message that is not a button message.
int ButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: return forms::kLeftButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: return forms::kRightButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return forms::kMiddleButton;
    default: return 0;
  }
}

int ButtonsOf(WPARAM keyState) {
  int held = 0;
  if (keyState & MK_LBUTTON) held |= forms::kLeftButton;
  if (keyState & MK_RBUTTON) held |= forms::kRightButton;
  if (keyState & MK_MBUTTON) held |= forms::kMiddleButton;
  return held;
}

int ShiftOf(WPARAM keyState) {
  int shift = 0;
  if (keyState & MK_SHIFT) shift |= forms::kShiftMask;
  if (keyState & MK_CONTROL) shift |= forms::kCtrlMask;
  // A mouse message's key state carries no Alt bit, so Alt is read from the keyboard now.
  if (::GetKeyState(VK_MENU) < 0) shift |= forms::kAltMask;
  return shift;
}

int ShiftNow() {
  int shift = 0;
  if (::GetKeyState(VK_SHIFT) < 0) shift |= forms::kShiftMask;
  if (::GetKeyState(VK_CONTROL) < 0) shift |= forms::kCtrlMask;
  if (::GetKeyState(VK_MENU) < 0) shift |= forms::kAltMask;
  return shift;
}

}  // namespace bexel::win32ui
