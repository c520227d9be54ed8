/*
 * Measures text from the em alone: at 9 pt the em is lround(9 × 96 / 72) = 12 px, so "ab中" is 6 +
 * 6 + 12 = 24 px wide.
 */
#include "forms/text_metrics.h"

#include <algorithm>
#include <cmath>

#include "common/utf8.h"

namespace bexel::forms {

int EmPixels(const Font& font) { return static_cast<int>(std::lround(font.size * 96.0 / 72.0)); }

double TextPixelWidth(const Font& font, std::string_view text) {
  const double em = EmPixels(font);
  double widest = 0;
  double line = 0;
  for (const char32_t c : DecodeUtf8(text)) {
    if (c == U'\n') {
      widest = std::max(widest, line);
      line = 0;
    } else if (c != U'\r') {
      line += c < 0x80 ? em / 2 : em;
    }
  }
  return std::max(widest, line);
}

double TextPixelHeight(const Font& font, std::string_view text) {
  const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
  return static_cast<double>(lines) * EmPixels(font);
}

}  // namespace bexel::forms
