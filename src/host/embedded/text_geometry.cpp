/*
 * Works out where a text entity's glyphs lie in the drawing. FontFileOf picks the font a style
 * stands for. ShapeAtInsertion and LocalBox lay the glyphs out as left aligned text from the start
 * of the baseline. InsertionOf turns the alignment point of a non-left text into that baseline
 * start: it measures the glyph box unrotated, finds the reference point in it and steps back from
 * the alignment point along the text's rotation. CornersOf then rotates the local box corners
 * about that start.
 */
#include "host/embedded/text_geometry.h"

#include <cmath>
#include <filesystem>

#include "host/embedded/drawing.h"

namespace bexel::host::embedded {
namespace {

// Alignment codes whose reference point is centred horizontally; codes 3 (aligned) and 5 (fit)
// count as centred here.
bool IsCenter(int a) { return a == 1 || a == 3 || a == 4 || a == 5 || a == 7 || a == 10 || a == 13; }
// Alignment codes referenced at the right edge of the box; codes in neither set use x = 0, the
// baseline start.
bool IsRight(int a) { return a == 2 || a == 8 || a == 11 || a == 14; }

// The alignment point in the text's own frame (baseline start at 0, 0), from its box.
Point ReferenceOf(const TextData& text, const kit::Box& box) {
  // Example: alignment 7 with a box from x 0 to 10 and height 2.5 gives the reference point (5,
  // 2.5), top centre.
  const int a = text.alignment;
  double x = IsCenter(a) ? (box.min.x + box.max.x) / 2 : IsRight(a) ? box.max.x : 0;
  double y = 0;
  // Code 4 uses the middle of the glyph box. Codes 6–8 use the nominal text height as the top and
  // 9–11 half of it. Codes 12–14 use the lowest glyph extent. Any other code stays on the
  // baseline, y = 0.
  if (a == kAlignmentMiddle)
    y = (box.min.y + box.max.y) / 2;
  else if (a >= 6 && a <= 8)
    y = text.height;
  else if (a >= 9 && a <= 11)
    y = text.height / 2;
  else if (a >= 12 && a <= 14)
    y = box.min.y;
  return {x, y};
}

// Rotates the local offset (x, y) by `rotation` and adds it to origin, keeping origin's z.
// Example: rotation π/2 and offset (1, 0) land at origin + (0, 1).
Point3 Place(const Point3& origin, double rotation, double x, double y) {
  const double c = std::cos(rotation), s = std::sin(rotation);
  return {origin.x + c * x - s * y, origin.y + s * x + c * y, origin.z};
}

// The box of the glyphs in the text's own frame.
kit::Box LocalBox(const Drawing& drawing, const TextData& text) {
  kit::TextShape shape = ShapeAtInsertion(drawing, text);
  // The anchor and rotation are cleared so the box comes out in the text's own frame; CornersOf
  // applies both afterwards.
  shape.anchor = {0, 0};
  shape.rotation = 0;
  return kit::TextBox(shape);
}

}  // namespace

std::string FontFileOf(const Drawing& drawing, const std::string& style) {
  const TextStyleInfo& info = drawing.CheckTextStyle(style);
  std::error_code error;
  // The style's font is used only when it is an absolute path naming a regular file. The
  // error_code overload makes a filesystem failure count as missing instead of throwing.
  if (!info.fontFile.empty() && std::filesystem::path(info.fontFile).is_absolute() &&
      std::filesystem::is_regular_file(info.fontFile, error)) {
    return info.fontFile;
  }
  return kit::DefaultFontFile();
}

kit::TextShape ShapeAtInsertion(const Drawing& drawing, const TextData& text) {
  kit::TextShape shape;
  shape.text = text.text;
  shape.fontFile = FontFileOf(drawing, text.style);
  shape.height = text.height;
  shape.widthFactor = text.widthFactor;
  shape.rotation = text.rotation;
  // Left alignment because the anchor set below is the baseline start, not the alignment point.
  shape.alignment = kit::kAlignLeft;
  Point3 insertion = InsertionOf(drawing, text);
  shape.anchor = {insertion.x, insertion.y};
  return shape;
}

Point3 InsertionOf(const Drawing& drawing, const TextData& text) {
  if (text.alignment == kAlignmentLeft) return text.insertion;
  kit::TextShape shape;
  shape.text = text.text;
  shape.fontFile = FontFileOf(drawing, text.style);
  shape.height = text.height;
  shape.widthFactor = text.widthFactor;
  // The glyph box is measured without the insertion or rotation; Place applies the rotation
  // afterwards.
  kit::Box box = kit::TextBox(shape);
  Point ref = ReferenceOf(text, box);
  // The reference offset is negated to step from the alignment point back to the baseline start.
  // Example: reference (5, 2.5), rotation 0 and alignment point (100, 50) give the insertion (95,
  // 47.5).
  return Place(text.alignmentPoint, text.rotation, -ref.x, -ref.y);
}

std::array<Point3, 4> CornersOf(const Drawing& drawing, const TextData& text) {
  kit::Box box = LocalBox(drawing, text);
  Point3 origin = InsertionOf(drawing, text);
  // Corners in the local order bottom-left, bottom-right, top-right, top-left, each rotated about
  // the insertion point.
  return {Place(origin, text.rotation, box.min.x, box.min.y), Place(origin, text.rotation, box.max.x, box.min.y),
          Place(origin, text.rotation, box.max.x, box.max.y), Place(origin, text.rotation, box.min.x, box.max.y)};
}

}  // namespace bexel::host::embedded
