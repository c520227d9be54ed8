#pragma once
// Small conversions between the dialog models and GDI: colours, twip geometry, the fonts of
// the dialogs and of the texts printed into pictures, and the mouse buttons and shift keys.
#include "forms/color.h"
#include "forms/control.h"
#include "forms/text_metrics.h"
#include "win32ui/windows_api.h"

namespace bexel::win32ui {

// An RGB colour as it stands; a system colour from the system's scheme.
COLORREF ColorRefOf(forms::Color color);
// A solid brush of that colour, kept for the rest of the process (one per colour).
HBRUSH BrushOf(forms::Color color);

int TwipsToPixels(int twips);
// The control's rectangle in its container, in pixels.
RECT PixelRect(const forms::Control& control);

// The dialogs' font: SimSun at 9 points, the captions' font of the models.
HFONT DialogFont();
// The font of a picture's printed text at the em size of the models' text metrics; kept for
// the rest of the process (one per font).
HFONT PictureFont(const forms::Font& font);

// Mouse buttons and shift keys numbered as the models number them, from a mouse message's
// key state or from the keyboard now.
int ButtonOf(UINT message);
int ButtonsOf(WPARAM keyState);
int ShiftOf(WPARAM keyState);
int ShiftNow();

}  // namespace bexel::win32ui
