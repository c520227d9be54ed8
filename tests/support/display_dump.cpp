/*
 * Writes a display list as text, one line per shape, and hashes such text. DumpDisplayList first
 * writes the back colour, then walks the items in order. It writes an "S" line with the six values
 * of the coordinate system each time an item's system differs from the one before. The Writer
 * visitor then writes the shape as "L", "B", "D" or "T" plus its numbers and colour, and a
 * polyline becomes one "L" per pair of neighbouring vertices. TextHash folds any such text into a
 * 64-bit FNV-1a value.
 */
#include "support/display_dump.h"

#include <cstdio>
#include <variant>

namespace bexel::testing {
namespace {

// "%.17g" gives enough significant digits for any double to read back to the same bits, so equal
// dumps mean equal coordinates. The leading space separates fields.
void Number(std::string& out, double value) {
  char text[32];
  std::snprintf(text, sizeof text, " %.17g", value);
  out += text;
}

// A system colour is written as "s" and its index; any other colour as "#rrggbb" in lowercase hex,
// two digits per channel.
void Colour(std::string& out, forms::Color color) {
  char text[32];
  if (color.IsSystem()) {
    std::snprintf(text, sizeof text, " s%d", static_cast<int>(color.Which()));
  } else {
    std::snprintf(text, sizeof text, " #%02x%02x%02x", color.Red(), color.Green(), color.Blue());
  }
  out += text;
}

void LineText(std::string& out, Point from, Point to, forms::Color color) {
  out += 'L';
  Number(out, from.x);
  Number(out, from.y);
  Number(out, to.x);
  Number(out, to.y);
  Colour(out, color);
  out += '\n';
}

struct Writer {
  std::string& out;
  const forms::DisplayList& list;

  void operator()(const forms::LineShape& line) const { LineText(out, line.from, line.to, line.color); }
  void operator()(const forms::PolylineShape& polyline) const {
    // A polyline with fewer than two vertices writes nothing. Three vertices give two "L" lines
    // that share the middle point.
    const auto v = list.Vertices(polyline);
    for (std::size_t i = 1; i < v.size(); ++i) LineText(out, v[i - 1], v[i], polyline.color);
  }
  void operator()(const forms::BoxShape& box) const {
    out += 'B';
    Number(out, box.corner.x);
    Number(out, box.corner.y);
    Number(out, box.opposite.x);
    Number(out, box.opposite.y);
    Colour(out, box.color);
    out += '\n';
  }
  void operator()(const forms::DotShape& dot) const {
    out += 'D';
    Number(out, dot.at.x);
    Number(out, dot.at.y);
    Colour(out, dot.color);
    out += '\n';
  }
  void operator()(const forms::TextShape& text) const {
    out += 'T';
    Number(out, text.at.x);
    Number(out, text.at.y);
    Colour(out, text.color);
    out += ' ' + text.font.name;
    Number(out, text.font.size);
    out += ' ' + text.text + '\n';
  }
};

}  // namespace

std::string DumpDisplayList(const forms::DisplayList& list) {
  std::string out;
  Colour(out, list.backColor);
  out += '\n';
  // The sentinel is the largest size_t, which no real system index matches, so the first item
  // always writes an "S" line. After that, one is written only when the index changes.
  std::size_t system = static_cast<std::size_t>(-1);
  for (const forms::DisplayItem& item : list.items) {
    if (item.system != system) {
      system = item.system;
      // at() throws std::out_of_range when an item names a system the list does not hold.
      const forms::CoordinateSystem& s = list.systems.at(system);
      out += 'S';
      for (const double v : {s.left, s.top, s.width, s.height, s.pixelWidth, s.pixelHeight}) Number(out, v);
      out += '\n';
    }
    std::visit(Writer{out, list}, item.shape);
  }
  return out;
}

std::uint64_t TextHash(std::string_view text) {
  // The FNV-1a 64-bit offset basis. Each byte is XORed in first and then multiplied by the FNV
  // prime, with the product wrapping modulo 2^64.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // The cast to unsigned char keeps bytes above 0x7F, such as those of UTF-8 text, from
    // sign-extending into the high bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace bexel::testing
