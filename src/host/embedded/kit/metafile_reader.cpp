/*
 * Reads a WMF byte string into contours in block units. ReadMetafile first lets Placement take an
 * optional placeable header, which fixes the picture frame. It then checks the standard header and
 * walks the records until EOF. Each record's parameters go to ReadRecord as a Parameters view
 * whose reads cannot leave the record. Window records update Placement. Polygon records become
 * contours through AddContour, which maps each point with Placement::ToBlock, so a polygon is
 * placed by the window records read before it.
 */
#include <cmath>
#include <cstdint>
#include <string>

#include "common/error.h"
#include "host/embedded/kit/metafile.h"
#include "host/embedded/kit/metafile_records.h"

namespace bexel::host::kit {
namespace {

constexpr double kMillimetresPerInch = 25.4;

[[noreturn]] void Reject(const std::string& why) {
  throw RuntimeError(ErrorNumber::InvalidCall, "不是有效的图元文件：" + why);
}

// Little-endian, with a bounds check on every read.
std::uint16_t U16(std::string_view bytes, std::size_t at) {
  if (at + 2 > bytes.size()) Reject("文件不完整");
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}
std::int16_t I16(std::string_view bytes, std::size_t at) { return static_cast<std::int16_t>(U16(bytes, at)); }
std::uint32_t U32(std::string_view bytes, std::size_t at) {
  // Low word first.
  return U16(bytes, at) | (static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16);
}

// A little-endian word whose bytes have been checked to be there.
std::int16_t SignedAt(const char* at) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(at[0]) | (static_cast<unsigned char>(at[1]) << 8));
}

// The parameter words of one record; every read is checked against the record's size.
class Parameters {
 public:
  explicit Parameters(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Words() const { return bytes_.size() / 2; }
  // Require proves the word lies inside the record, then the word is read from its byte offset.
  std::int16_t Signed(std::size_t word) const { return I16(Checked(word), 2 * word); }
  std::uint16_t Unsigned(std::size_t word) const { return U16(Checked(word), 2 * word); }
  void Require(std::size_t words) const {
    if (words > Words()) Reject("记录的长度不足");
  }
  // The words [first, first + count), checked once.
  const char* Span(std::size_t first, std::size_t count) const {
    Require(first + count);
    return bytes_.data() + 2 * first;
  }

 private:
  std::string_view Checked(std::size_t word) const {
    Require(word + 1);
    return bytes_;
  }
  std::string_view bytes_;
};

// Logical coordinates to block units: the window (SETWINDOWORG/EXT) spans the picture frame.
class Placement {
 public:
  // Reads the placeable header at the start of `bytes` when there is one; returns its size.
  std::size_t ReadPlaceableHeader(std::string_view bytes) {
    // Without the key the file is read as having no placeable header, and records start at 0.
    if (bytes.size() < 4 || U32(bytes, 0) != wmf::kPlaceableKey) return 0;
    if (bytes.size() < wmf::kPlaceableBytes) Reject("文件不完整");
    const double left = I16(bytes, 6), top = I16(bytes, 8), right = I16(bytes, 10), bottom = I16(bytes, 12);
    const double inch = U16(bytes, 14);
    if (right == left || bottom == top || inch == 0) Reject("边框或单位无效");
    orgX_ = left;
    orgY_ = top;
    extX_ = right - left;
    extY_ = bottom - top;
    // A logical unit is 25.4/inch millimetres, that is drawing units, times 0.5 block units. With
    // inch 254 a logical unit is 0.1 mm, or 0.05 block units, so a box 10000 wide gives a frame
    // 500 wide.
    const double blockPerLogical = kMillimetresPerInch / inch * kImportUnitsPerDrawingUnit;
    // The frame size is taken as positive; the direction comes from the signed window extent in
    // ToBlock.
    frameWidth_ = std::abs(extX_) * blockPerLogical;
    frameHeight_ = std::abs(extY_) * blockPerLogical;
    placeable_ = true;
    return wmf::kPlaceableBytes;
  }

  void SetOrigin(double x, double y) { orgX_ = x, orgY_ = y; }
  // With a placeable header the frame stays fixed and the window only rescales into it. Without
  // one, the frame follows the window, so one logical unit stays 0.5 block units.
  void SetExtent(double x, double y) {
    extX_ = x, extY_ = y;
    if (!placeable_) {
      frameWidth_ = std::abs(x) * kImportUnitsPerDrawingUnit;
      frameHeight_ = std::abs(y) * kImportUnitsPerDrawingUnit;
    }
  }

  void CheckWindow() const {
    // A zero extent would be a division by zero in ToBlock.
    if (extX_ == 0 || extY_ == 0) Reject("窗口范围为零");
  }
  // After CheckWindow.
  Point ToBlock(double x, double y) const {
    // With origin (0,0), extent (1000,1000) and a 50 by 50 frame, the point (500,200) maps to
    // (25,-10). y is negated so the metafile's downward y points up.
    return {(x - orgX_) / extX_ * frameWidth_, -(y - orgY_) / extY_ * frameHeight_};
  }

 private:
  bool placeable_ = false;
  // Before any window record, one logical unit maps to 0.5 block units.
  double orgX_ = 0, orgY_ = 0, extX_ = 1, extY_ = 1;
  double frameWidth_ = kImportUnitsPerDrawingUnit, frameHeight_ = kImportUnitsPerDrawingUnit;
};

void AddContour(std::vector<Contour>& out, const Parameters& p, std::size_t first, std::size_t count, bool closed,
                const Placement& placement) {
  // The bounds are checked before short polygons are dropped, so a one-point polygon whose point
  // runs past the record still rejects the file.
  const char* words = p.Span(first, 2 * count);
  if (count < 2) return;
  // The window is checked only when a contour is actually kept.
  placement.CheckWindow();
  Contour& contour = out.emplace_back(Contour{{}, closed});
  contour.points.resize(count);
  // Each point is two words, x then y, so four bytes.
  for (std::size_t i = 0; i < count; ++i, words += 4) {
    contour.points[i] = placement.ToBlock(SignedAt(words), SignedAt(words + 2));
  }
}

void ReadRecord(std::uint16_t function, const Parameters& p, Placement& placement, std::vector<Contour>& out) {
  switch (function) {
    // The record stores y in word 0 and x in word 1, hence the reversed order.
    case wmf::kSetWindowOrg: placement.SetOrigin(p.Signed(1), p.Signed(0)); break;
    case wmf::kSetWindowExt: placement.SetExtent(p.Signed(1), p.Signed(0)); break;
    case wmf::kPolygon:
    case wmf::kPolyline: {
      const std::int16_t count = p.Signed(0);
      if (count < 0) Reject("点数为负");
      AddContour(out, p, 1, static_cast<std::size_t>(count), function == wmf::kPolygon, placement);
      break;
    }
    case wmf::kPolyPolygon: {
      // Layout: the polygon count, then one point count per polygon, then all the points. For two
      // polygons of 3 and 4 points, the counts are words 1 and 2, the first polygon is words 3 to
      // 8 and the second is words 9 to 16.
      const std::size_t polygons = p.Unsigned(0);
      std::size_t first = 1 + polygons;
      // Proves the count array fits before any count is read.
      p.Require(first);
      for (std::size_t i = 0; i < polygons; ++i) {
        const std::size_t count = p.Unsigned(1 + i);
        AddContour(out, p, first, count, true, placement);
        first += 2 * count;
      }
      break;
    }
    default: break;  // pens, brushes, modes and anything else do not change the shapes
  }
}

}  // namespace

std::vector<Contour> ReadMetafile(std::string_view bytes) {
  Placement placement;
  const std::size_t start = placement.ReadPlaceableHeader(bytes);
  // The standard header follows the placeable header, if there is one.
  if (bytes.size() < start + wmf::kHeaderBytes) Reject("文件不完整");
  const std::uint16_t type = U16(bytes, start), headerWords = U16(bytes, start + 2), version = U16(bytes, start + 4);
  if ((type != wmf::kMemoryMetafile && type != wmf::kDiskMetafile) || headerWords != wmf::kHeaderWords ||
      (version != wmf::kVersion300 && version != wmf::kVersion100)) {
    Reject("文件头无效");
  }
  std::vector<Contour> out;
  // Records start after the header's own size in words.
  std::size_t at = start + 2 * headerWords;
  while (true) {
    // A file that runs out without an EOF record is rejected here.
    if (bytes.size() - at < wmf::kRecordHeaderBytes) Reject("文件不完整");
    const std::uint32_t words = U32(bytes, at);
    const std::uint16_t function = U16(bytes, at + 4);
    // The size and function fill three words, so a record cannot be shorter. A zero size would
    // also never move `at` forward.
    if (words < 3) Reject("记录的长度无效");
    // Compared in words, so 2 * words cannot overflow.
    if (words > (bytes.size() - at) / 2) Reject("文件不完整");
    // Anything after the EOF record is ignored.
    if (function == wmf::kEof) return out;
    const std::size_t length = 2 * static_cast<std::size_t>(words);
    // The parameters are the record's words after its size and function.
    ReadRecord(function, Parameters(bytes.substr(at + wmf::kRecordHeaderBytes, length - wmf::kRecordHeaderBytes)),
               placement, out);
    at += length;
  }
}

}  // namespace bexel::host::kit
