/*
 * Tests the kit routines that lay text out in a font: GlyphOutlines returns the closed contours of
 * the glyphs of a TextShape, and TextBox the box those glyphs fill. They check that capital
 * letters match the text height on the baseline, that Chinese characters and symbols get real
 * glyphs, that curves are flattened finely, and that width factor, alignment and rotation move and
 * stretch the box as expected. Blank text gives an empty result at the anchor, while bad fonts and
 * bad shape fields throw.
 */
#include "host/embedded/kit/glyph_outlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/error.h"
#include "support/temp_root.h"

namespace bexel::host::kit {
namespace {

// The default font at height 10; every other field keeps the TextShape default.
TextShape Shape(std::string text, double height = 10) {
  TextShape shape;
  shape.text = std::move(text);
  shape.fontFile = DefaultFontFile();
  shape.height = height;
  return shape;
}

double Width(const Box& b) { return b.max.x - b.min.x; }
double Height(const Box& b) { return b.max.y - b.min.y; }

// A capital H spans exactly the text height from y 0, and its box starts right of x 0. Each
// contour is closed implicitly, so the first point is not repeated at the end.
TEST(GlyphOutlines, ACapitalLetterIsAsTallAsTheTextHeightAndStandsOnTheBaseline) {
  const auto contours = GlyphOutlines(Shape("H", 10));
  ASSERT_FALSE(contours.empty());
  const Box box = TextBox(Shape("H", 10));
  EXPECT_NEAR(Height(box), 10, 1e-9);
  EXPECT_NEAR(box.min.y, 0, 1e-9);
  EXPECT_GT(box.min.x, 0);  // the left side bearing
  for (const auto& contour : contours) {
    EXPECT_TRUE(contour.closed);
    EXPECT_GE(contour.points.size(), 3U);
    EXPECT_FALSE(contour.points.front() == contour.points.back());
  }
}

TEST(GlyphOutlines, ChineseCharactersAndSymbolsHaveTheirOwnGlyphs) {
  // Outlines of a code point no font has, so each text below can be checked against the
  // missing-glyph shape.
  const auto missing = GlyphOutlines(Shape("\U0010FFFD"));  // no font has it: the missing-glyph shape
  for (const char* text : {"度", "钢", "～", "°", "~", "x", "/"}) {
    const auto contours = GlyphOutlines(Shape(text));
    ASSERT_FALSE(contours.empty()) << text;
    EXPECT_GT(Width(TextBox(Shape(text))), 0) << text;
    const bool sameAsMissing =
        !missing.empty() && contours.size() == missing.size() && contours.front().points == missing.front().points;
    EXPECT_FALSE(sameAsMissing) << text;
  }
}

// At height 100 the letter O gives an outer and an inner ring. Each ring has at least 32 points,
// and every edge, including the closing one from last to first point, is shorter than 10, a tenth
// of the height.
TEST(GlyphOutlines, CurvesAreFlattenedFinely) {
  const auto contours = GlyphOutlines(Shape("O", 100));
  ASSERT_EQ(contours.size(), 2U);  // outer and inner ring
  for (const auto& contour : contours) {
    EXPECT_GE(contour.points.size(), 32U);
    for (std::size_t i = 0; i < contour.points.size(); ++i) {
      const auto& a = contour.points[i];
      const auto& b = contour.points[(i + 1) % contour.points.size()];
      EXPECT_LT(std::hypot(b.x - a.x, b.y - a.y), 10);
    }
  }
}

TEST(GlyphOutlines, LayoutFollowsWidthFactorAlignmentAndRotation) {
  const std::string text = "H400~300x200x6x10/12 度";
  const Box plain = TextBox(Shape(text));
  // The text has 22 characters at height 10, so wider than 100 means the glyphs advance instead of
  // stacking.
  EXPECT_GT(Width(plain), 10 * 10);  // the glyphs follow each other

  TextShape wide = Shape(text);
  wide.widthFactor = 2;
  // Width factor 2 doubles the box width exactly and leaves its height alone.
  EXPECT_NEAR(Width(TextBox(wide)), 2 * Width(plain), 1e-9);
  EXPECT_NEAR(Height(TextBox(wide)), Height(plain), 1e-9);

  TextShape middle = Shape(text);
  // Middle alignment centres the box on the anchor, 100, 50, in both directions without changing
  // its size.
  middle.alignment = kAlignMiddle;
  middle.anchor = {100, 50};
  const Box centred = TextBox(middle);
  EXPECT_NEAR((centred.min.x + centred.max.x) / 2, 100, 1e-9);
  EXPECT_NEAR((centred.min.y + centred.max.y) / 2, 50, 1e-9);
  EXPECT_NEAR(Width(centred), Width(plain), 1e-9);

  // acos(0) is pi/2; the quarter turn swaps width and height and keeps the centre on the anchor.
  middle.rotation = std::acos(0.0);  // a quarter turn about the anchor
  const Box turned = TextBox(middle);
  EXPECT_NEAR(Width(turned), Height(plain), 1e-9);
  EXPECT_NEAR(Height(turned), Width(plain), 1e-9);
  EXPECT_NEAR((turned.min.x + turned.max.x) / 2, 100, 1e-9);
  EXPECT_NEAR((turned.min.y + turned.max.y) / 2, 50, 1e-9);
}

// Empty text and text of spaces alike give no contours and a box shrunk to the anchor, even with
// middle alignment.
TEST(GlyphOutlines, ABlankTextHasNoOutlinesAndAZeroBoxAtTheAnchor) {
  for (const char* text : {"", "   "}) {
    TextShape shape = Shape(text);
    shape.anchor = {3, 4};
    shape.alignment = kAlignMiddle;
    EXPECT_TRUE(GlyphOutlines(shape).empty());
    const Box box = TextBox(shape);
    EXPECT_EQ(box.min, (Point{3, 4}));
    EXPECT_EQ(box.max, (Point{3, 4}));
  }
}

TEST(GlyphOutlines, BadFontsAndShapesAreErrors) {
  testing::TempRoot root;
  const auto notAFont = root.path() / "not-a-font.ttf";
  std::ofstream(notAFont) << "this is no font";
  TextShape shape = Shape("H");
  // A missing file, a file of plain text, and a directory.
  for (const std::string& file : {(root.path() / "missing.ttf").string(), notAFont.string(), root.path().string()}) {
    shape.fontFile = file;
    EXPECT_THROW(GlyphOutlines(shape), RuntimeError) << file;
  }
  // Each shape starts from the default and changes one field, so each case has exactly one bad
  // value: zero or NaN height, negative width factor, alignment 7, infinite anchor.
  const auto bad = [](auto change) {
    TextShape s = Shape("H");
    change(s);
    return s;
  };
  // clang-format off
  const TextShape shapes[] = {
      bad([](TextShape& s) { s.height = 0; }),
      bad([](TextShape& s) { s.height = NAN; }),
      bad([](TextShape& s) { s.widthFactor = -1; }),
      bad([](TextShape& s) { s.alignment = 7; }),
      bad([](TextShape& s) { s.anchor.x = INFINITY; }),
  };
  // clang-format on
  for (const auto& s : shapes) EXPECT_THROW(GlyphOutlines(s), RuntimeError);
}

// Bytes that are not valid UTF-8 do not stop the layout: the H still gives outlines.
TEST(GlyphOutlines, InvalidUtf8StillLaysOut) { EXPECT_FALSE(GlyphOutlines(Shape("H\xFF\xC3")).empty()); }

}  // namespace
}  // namespace bexel::host::kit
