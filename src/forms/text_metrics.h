#pragma once
// Deterministic text metrics for pictures, so that the model, the tests and every back end
// agree on where printed text goes whatever fonts the machine has.
//
// The em is the point size at 96 dots per inch, rounded to whole pixels (9 pt: 12 px). As in
// the code page 936 fonts the dialogs use ("SimSun"), an ASCII character is half an em wide and
// any other character a full em. A text's width is that of its longest line, its height one
// em per line (an empty text is one line high).
#include <string>
#include <string_view>

namespace bexel::forms {

struct Font {
  std::string name = "SimSun";
  double size = 9;  // points
  bool bold = false;
  friend bool operator==(const Font&, const Font&) = default;
};

int EmPixels(const Font& font);
double TextPixelWidth(const Font& font, std::string_view text);
double TextPixelHeight(const Font& font, std::string_view text);

}  // namespace bexel::forms
