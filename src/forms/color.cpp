/*
 * Resolves system colours to fixed classic-scheme RGB values and returns RGB colours unchanged.
 */
#include "forms/color.h"

namespace bexel::forms {

Color ClassicRgb(Color color) {
  if (!color.IsSystem()) return color;
  switch (color.Which()) {
    case SystemColor::Window: return Color::Rgb(255, 255, 255);
    case SystemColor::ButtonFace: return Color::Rgb(212, 208, 200);
    case SystemColor::WindowText:
    // Both text colours leave the switch and become black.
    case SystemColor::ButtonText: break;
  }
  return Color::Rgb(0, 0, 0);
}

}  // namespace bexel::forms
