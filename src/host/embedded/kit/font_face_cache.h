#pragma once
// Loaded font faces, one per font file, kept for the life of the program (single-threaded
// use, like everything the host does on its user-interface thread).
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace bexel::host::kit {

struct FontFace {
  FT_Face face = nullptr;
  double capHeight = 0;  // height of a capital letter, in font units
};

// The face of `fontFile` (the first face of a collection). Raises a RuntimeError when the
// file is missing or is no font FreeType can read.
const FontFace& LoadFontFace(const std::string& fontFile);

}  // namespace bexel::host::kit
