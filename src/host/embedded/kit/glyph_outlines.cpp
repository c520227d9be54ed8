#include "host/embedded/kit/glyph_outlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <unordered_map>

#include <ft2build.h>
#include FT_OUTLINE_H

#include "common/error.h"
#include "common/utf8.h"
#include "host/embedded/kit/font_face_cache.h"

namespace bexel::host::kit {
namespace {

// Curves are cut into chords that stay within this fraction of an em of the curve: well
// below a pixel even when one glyph fills a preview of 500 pixels.
constexpr double kFlatnessPerEm = 1.0 / 2000;
constexpr int kMaxSegmentsPerCurve = 64;

Point ToPoint(const FT_Vector* v) { return {static_cast<double>(v->x), static_cast<double>(v->y)}; }

// Collects the contours of one glyph outline in font units, curves as chords.
class Flattener {
 public:
  explicit Flattener(double tolerance) : tolerance_(tolerance) {}

  std::vector<Contour> Decompose(FT_Outline* outline) {
    static const FT_Outline_Funcs kFuncs = {&MoveTo, &LineTo, &ConicTo, &CubicTo, 0, 0};
    contours_.clear();
    if (FT_Outline_Decompose(outline, &kFuncs, this) != 0) {
      throw RuntimeError(ErrorNumber::InvalidCall, "字形轮廓无效");
    }
    for (auto& contour : contours_) DropClosingPoint(contour);
    std::erase_if(contours_, [](const Contour& c) { return c.points.size() < 2; });
    return std::move(contours_);
  }

 private:
  static Flattener& Self(void* user) { return *static_cast<Flattener*>(user); }

  static int MoveTo(const FT_Vector* to, void* user) {
    Self(user).contours_.push_back({{ToPoint(to)}, true});
    return 0;
  }
  static int LineTo(const FT_Vector* to, void* user) {
    Self(user).Add(ToPoint(to));
    return 0;
  }
  static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    Self(user).Quadratic(ToPoint(control), ToPoint(to));
    return 0;
  }
  static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    Self(user).Cubic(ToPoint(c1), ToPoint(c2), ToPoint(to));
    return 0;
  }

  void Add(Point p) {
    if (contours_.empty()) contours_.push_back({});
    auto& points = contours_.back().points;
    if (points.empty() || !(points.back() == p)) points.push_back(p);
  }
  Point Last() const {
    return contours_.empty() || contours_.back().points.empty() ? Point{} : contours_.back().points.back();
  }

  // Chords needed so that a curve whose second differences reach `bend` stays within tolerance.
  int Segments(double bend, double factor) const {
    const double n = std::ceil(std::sqrt(factor * bend / tolerance_));
    return std::clamp(static_cast<int>(std::isfinite(n) ? n : 1), 1, kMaxSegmentsPerCurve);
  }

  void Quadratic(Point c, Point to) {
    const Point from = Last();
    const int n = Segments(std::hypot(from.x - 2 * c.x + to.x, from.y - 2 * c.y + to.y), 0.25);
    for (int i = 1; i <= n; ++i) {
      const double t = static_cast<double>(i) / n, s = 1 - t;
      Add({s * s * from.x + 2 * s * t * c.x + t * t * to.x, s * s * from.y + 2 * s * t * c.y + t * t * to.y});
    }
  }

  void Cubic(Point c1, Point c2, Point to) {
    const Point from = Last();
    const double bend = std::max(std::hypot(from.x - 2 * c1.x + c2.x, from.y - 2 * c1.y + c2.y),
                                 std::hypot(c1.x - 2 * c2.x + to.x, c1.y - 2 * c2.y + to.y));
    const int n = Segments(bend, 0.75);
    for (int i = 1; i <= n; ++i) {
      const double t = static_cast<double>(i) / n, s = 1 - t;
      const double a = s * s * s, b = 3 * s * s * t, d = 3 * s * t * t, e = t * t * t;
      Add({a * from.x + b * c1.x + d * c2.x + e * to.x, a * from.y + b * c1.y + d * c2.y + e * to.y});
    }
  }

  static void DropClosingPoint(Contour& contour) {
    auto& points = contour.points;
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  }

  double tolerance_;
  std::vector<Contour> contours_;
};

void CheckShape(const TextShape& shape) {
  if (!std::isfinite(shape.height) || shape.height <= 0) {
    throw RuntimeError(ErrorNumber::InvalidCall, "文字高度必须大于零");
  }
  if (!std::isfinite(shape.widthFactor) || shape.widthFactor <= 0) {
    throw RuntimeError(ErrorNumber::InvalidCall, "文字宽度因子必须大于零");
  }
  if (!std::isfinite(shape.rotation) || !std::isfinite(shape.anchor.x) || !std::isfinite(shape.anchor.y)) {
    throw RuntimeError(ErrorNumber::InvalidCall, "文字位置或角度无效");
  }
  if (shape.alignment != kAlignLeft && shape.alignment != kAlignMiddle) {
    throw RuntimeError(ErrorNumber::InvalidCall, "不支持的文字对齐方式");
  }
}

// A glyph's contours in font units (its origin at 0, 0) and its advance.
struct GlyphShape {
  std::vector<Contour> contours;
  double advance = 0;
};

// The shapes of the glyphs laid out so far, by face and glyph index: a text is laid out several
// times while it is measured, aligned and exported, and its glyphs repeat from text to text.
// Faces stay loaded for the life of the program (font_face_cache.h), so a face's address names
// it. Held to a few thousand glyphs; past that it starts again.
class GlyphShapes {
 public:
  const GlyphShape& Get(FT_Face face, FT_UInt index) {
    const Key key{face, index};
    if (const auto found = shapes_.find(key); found != shapes_.end()) return found->second;
    GlyphShape shape = Load(face, index);
    constexpr std::size_t kMostKept = 4096;
    if (shapes_.size() >= kMostKept) shapes_.clear();
    return shapes_.emplace(key, std::move(shape)).first->second;
  }

 private:
  struct Key {
    FT_Face face;
    FT_UInt index;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<const void*>()(key.face) ^ (static_cast<std::size_t>(key.index) * 0x9E3779B97F4A7C15ull);
    }
  };

  static GlyphShape Load(FT_Face face, FT_UInt index) {
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0) {
      throw RuntimeError(ErrorNumber::InvalidCall, "无法读取字形");
    }
    FT_GlyphSlot glyph = face->glyph;
    GlyphShape shape;
    if (glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      shape.contours = Flattener(face->units_per_EM * kFlatnessPerEm).Decompose(&glyph->outline);
    }
    shape.advance = static_cast<double>(glyph->metrics.horiAdvance);
    return shape;
  }

  std::unordered_map<Key, GlyphShape, KeyHash> shapes_;
};

// The glyph contours of the whole text in font units, the baseline start at the origin.
std::vector<Contour> LayOut(const FontFace& font, const std::u32string& text) {
  static GlyphShapes shapes;
  FT_Face face = font.face;
  std::vector<Contour> all;
  double pen = 0;
  FT_UInt previous = 0;
  for (const char32_t code : text) {
    if (code < 0x20) continue;
    const FT_UInt index = FT_Get_Char_Index(face, code >= kStrayByteBase ? 0xFFFD : code);
    if (previous != 0 && index != 0 && FT_HAS_KERNING(face)) {
      FT_Vector kern{};
      if (FT_Get_Kerning(face, previous, index, FT_KERNING_UNSCALED, &kern) == 0) pen += static_cast<double>(kern.x);
    }
    const GlyphShape& glyph = shapes.Get(face, index);
    for (const Contour& contour : glyph.contours) {
      Contour& placed = all.emplace_back(contour);
      for (auto& p : placed.points) p.x += pen;
    }
    pen += glyph.advance;
    previous = index;
  }
  return all;
}

Box BoundsOf(const std::vector<Contour>& contours, Point fallback) {
  if (contours.empty()) return {fallback, fallback};
  Box box{contours.front().points.front(), contours.front().points.front()};
  for (const auto& contour : contours) {
    for (const auto& p : contour.points) {
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
  }
  return box;
}

}  // namespace

std::vector<Contour> GlyphOutlines(const TextShape& shape) {
  CheckShape(shape);
  const FontFace& font = LoadFontFace(shape.fontFile);
  auto contours = LayOut(font, DecodeUtf8Lenient(shape.text));
  const double scale = shape.height / font.capHeight;
  const auto scaled = [&](Point p) { return Point{p.x * scale * shape.widthFactor, p.y * scale}; };
  // A left aligned text is scaled and placed in one pass; a centred one is scaled first, for
  // the middle of its box.
  Point origin;
  const bool centred = shape.alignment == kAlignMiddle;
  if (centred) {
    for (auto& contour : contours) {
      for (auto& p : contour.points) p = scaled(p);
    }
    const Box box = BoundsOf(contours, {});
    origin = {(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2};
  }
  const double c = std::cos(shape.rotation), s = std::sin(shape.rotation);
  for (auto& contour : contours) {
    for (auto& p : contour.points) {
      const Point q = centred ? p : scaled(p);
      const double x = q.x - origin.x, y = q.y - origin.y;
      p = {shape.anchor.x + c * x - s * y, shape.anchor.y + s * x + c * y};
    }
  }
  return contours;
}

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameShape(const TextShape& a, const TextShape& b) {
  return a.text == b.text && a.fontFile == b.fontFile && SameBits(a.height, b.height) &&
         SameBits(a.widthFactor, b.widthFactor) && SameBits(a.rotation, b.rotation) &&
         SameBits(a.anchor.x, b.anchor.x) && SameBits(a.anchor.y, b.anchor.y) && a.alignment == b.alignment;
}

// The boxes of the last few shapes: measuring and aligning a text asks for the same box again
// and again (the insertion point, the corners, the export), and a box is a whole layout.
class RecentBoxes {
 public:
  const Box* Find(const TextShape& shape) const {
    for (const auto& [kept, box] : boxes_) {
      if (SameShape(kept, shape)) return &box;
    }
    return nullptr;
  }
  void Keep(const TextShape& shape, Box box) {
    constexpr std::size_t kKept = 4;
    if (boxes_.size() == kKept) boxes_.erase(boxes_.begin());
    boxes_.emplace_back(shape, box);
  }

 private:
  std::vector<std::pair<TextShape, Box>> boxes_;
};

}  // namespace

Box TextBox(const TextShape& shape) {
  static RecentBoxes recent;
  if (const Box* box = recent.Find(shape)) return *box;
  const Box box = BoundsOf(GlyphOutlines(shape), shape.anchor);
  recent.Keep(shape, box);
  return box;
}

std::string DefaultFontFile() {
  // clang-format off
  static constexpr std::array kCandidates = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/arphic/uming.ttc",
      "/usr/share/fonts/truetype/arphic/ukai.ttc",
      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
  };
  // clang-format on
  // Looked up until one is found, then kept: fonts are not swapped while the program runs, and
  // each text that is laid out asks for it. A lookup that throws leaves the static to be
  // initialised by the next call.
  static const std::string found = [] {
    std::error_code ignored;
    for (const char* file : kCandidates) {
      if (std::filesystem::is_regular_file(file, ignored)) return std::string(file);
    }
    throw RuntimeError(ErrorNumber::FileNotFound, "找不到中文字体（请安装 fonts-wqy-microhei）");
  }();
  return found;
}

}  // namespace bexel::host::kit
