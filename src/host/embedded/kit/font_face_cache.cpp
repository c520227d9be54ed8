/*
 * Opens each font file once through FreeType and keeps its face, with the face's capital height,
 * in a map that lives as long as the function-local static cache. The FreeType library is started
 * on the first miss, and the faces and library are released when the program ends.
 */
#include "host/embedded/kit/font_face_cache.h"

#include <filesystem>
#include <map>

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include "common/error.h"

namespace bexel::host::kit {
namespace {

// The height of "H" as drawn, else the capital height the font declares, else 0.7 em.
double CapHeightOf(FT_Face face) {
  const FT_UInt index = FT_Get_Char_Index(face, 'H');
  // Unscaled loading keeps the box in font units; an index of 0 means the font has no "H".
  if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) == 0 &&
      face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    if (box.yMax > box.yMin) return static_cast<double>(box.yMax - box.yMin);
  }
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // The OS/2 table holds sCapHeight only from version 2 on.
  if (os2 != nullptr && os2->version >= 2 && os2->sCapHeight > 0) return os2->sCapHeight;
  return 0.7 * face->units_per_EM;
}

class FaceCache {
 public:
  FaceCache() = default;
  FaceCache(const FaceCache&) = delete;
  FaceCache& operator=(const FaceCache&) = delete;
  ~FaceCache() {
    for (auto& [file, font] : faces_) FT_Done_Face(font.face);
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }

  const FontFace& Get(const std::string& fontFile) {
    if (const auto found = faces_.find(fontFile); found != faces_.end()) return found->second;
    // Reset to null on failure, so the next call tries to start the library again.
    if (library_ == nullptr && FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      throw RuntimeError(ErrorNumber::PathFileAccess, "无法初始化字体库");
    }
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(fontFile, ignored)) {
      throw RuntimeError(ErrorNumber::FileNotFound, "找不到字体文件：" + fontFile);
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library_, fontFile.c_str(), 0, &face) != 0) {
      throw RuntimeError(ErrorNumber::PathFileAccess, "无法读取字体文件：" + fontFile);
    }
    // Without outlines or units per em, the cap height could be 0, and GlyphOutlines divides by
    // it.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
      FT_Done_Face(face);
      throw RuntimeError(ErrorNumber::PathFileAccess, "字体文件没有轮廓字形：" + fontFile);
    }
    // Map entries stay in place as the map grows, so references handed out earlier remain valid.
    return faces_.emplace(fontFile, FontFace{face, CapHeightOf(face)}).first->second;
  }

 private:
  FT_Library library_ = nullptr;
  std::map<std::string, FontFace> faces_;
};

}  // namespace

const FontFace& LoadFontFace(const std::string& fontFile) {
  static FaceCache cache;
  return cache.Get(fontFile);
}

}  // namespace bexel::host::kit
