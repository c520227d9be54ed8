#pragma once
// Vector outlines of a line of text in a TrueType/OpenType font, in drawing units: what the
// host's metafile export writes for a text entity and what its bounding box is computed from.
#include <string>
#include <vector>

#include "common/geometry.h"

namespace bexel::host::kit {

struct Contour {
  std::vector<bexel::Point> points;
  bool closed = true;  // a closed contour does not repeat its first point at the end
};

struct TextShape {
  std::string text;        // UTF-8
  std::string fontFile;    // a TrueType/OpenType file (.ttf, .ttc, .otf)
  double height = 1;       // text height in drawing units: the height of a capital letter
  double widthFactor = 1;  // horizontal stretch
  double rotation = 0;     // radians
  bexel::Point anchor;     // alignment 0: start of the baseline; alignment 4: centre of the text
  int alignment = 0;       // 0 left, 4 middle (the text's own middle: centre of its width and height)
};

inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignMiddle = 4;

// The glyph contours of the text, curves flattened finely enough for a preview of some
// hundred pixels. Glyphs are laid out by their advances and the font's kerning pairs; a
// character the font lacks shows the font's missing-glyph shape. Raises a RuntimeError when
// the font cannot be loaded, or for a height, width factor or alignment the text cannot have.
std::vector<Contour> GlyphOutlines(const TextShape& shape);

struct Box {
  bexel::Point min, max;
};

// Bounding box of the outlines (rotated); an empty/blank text gives a zero box at the anchor.
Box TextBox(const TextShape& shape);

// WenQuanYi Micro Hei in Debian's font folders, else another CJK font found there; raises a
// RuntimeError when there is none. Once found, the same file is given for the rest of the run.
std::string DefaultFontFile();

}  // namespace bexel::host::kit
