#pragma once
// Where a text entity's glyphs lie: its outline shape in the style's font, its insertion
// point worked out from the alignment point, and the corners of its box.
#include <array>
#include <vector>

#include "host/embedded/entity_kinds.h"
#include "host/embedded/kit/glyph_outlines.h"

namespace bexel::host::embedded {

class Drawing;

// The font file that stands behind a text style's font name: the named file when it exists
// as a path, otherwise the host's default font (other programs substitute fonts the same way).
std::string FontFileOf(const Drawing& drawing, const std::string& style);

// The shape of the text laid out from its insertion point (start of the baseline).
kit::TextShape ShapeAtInsertion(const Drawing& drawing, const TextData& text);
// The start of the baseline: the insertion point of a left aligned text, otherwise worked out
// from the alignment point and the extent of the glyphs.
Point3 InsertionOf(const Drawing& drawing, const TextData& text);
// The four corners of the text's box in the drawing (rotated with the text).
std::array<Point3, 4> CornersOf(const Drawing& drawing, const TextData& text);

}  // namespace bexel::host::embedded
