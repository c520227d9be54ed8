#include "host/embedded/kit/metafile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "common/error.h"
#include "support/temp_root.h"

namespace bexel::host::kit {
namespace {

std::uint16_t WordAt(const std::string& bytes, std::size_t word) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * word]) |
                                    (static_cast<unsigned char>(bytes[2 * word + 1]) << 8));
}

// A metafile put together word by word, for files other programs write.
std::string Bytes(const std::vector<int>& words) {
  std::string out;
  for (const int w : words) {
    out.push_back(static_cast<char>(w & 0xFF));
    out.push_back(static_cast<char>((w >> 8) & 0xFF));
  }
  return out;
}

const std::vector<int> kHeader = {1, 9, 0x0300, 0, 0, 0, 0, 0, 0};  // memory metafile, sizes unused
const std::vector<int> kEof = {3, 0, 0};

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void ExpectPoints(const Contour& c, const std::vector<Point>& expected, double tolerance) {
  ASSERT_EQ(c.points.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(c.points[i].x, expected[i].x, tolerance) << i;
    EXPECT_NEAR(c.points[i].y, expected[i].y, tolerance) << i;
  }
}

// clang-format off
const std::vector<Contour> kShapes = {
    {{{0, 0}, {400, 0}, {400, 300}, {0, 300}}, true},
    {{{100, 50}, {200, 250}, {300, 50}}, true},
    {{{-50, -20}, {450, 320}}, false},  // reaches beyond the window
};
// clang-format on
const Box kWindow{{0, 0}, {400, 300}};

TEST(Metafile, ContoursComeBackInBlockUnitsFromTheTopLeftCorner) {
  const auto contours = ReadMetafile(WriteMetafile(kShapes, kWindow));
  ASSERT_EQ(contours.size(), 3U);
  const double tolerance = 400.0 / 30000;  // one logical unit
  const auto block = [](Point p) { return Point{(p.x - 0) * 0.5, (p.y - 300) * 0.5}; };
  for (std::size_t i = 0; i < 3; ++i) {
    std::vector<Point> expected;
    for (const auto& p : kShapes[i].points) expected.push_back(block(p));
    ExpectPoints(contours[i], expected, tolerance);
    EXPECT_EQ(contours[i].closed, kShapes[i].closed);
  }
}

TEST(Metafile, TheHeadersDescribeTheFile) {
  const std::string file = WriteMetafile(kShapes, kWindow);
  ASSERT_EQ(file.size() % 2, 0U);
  EXPECT_EQ(WordAt(file, 0) | (WordAt(file, 1) << 16), 0x9AC6CDD7U);
  std::uint16_t checksum = 0;
  for (std::size_t w = 0; w < 10; ++w) checksum ^= WordAt(file, w);
  EXPECT_EQ(WordAt(file, 10), checksum);
  const auto left = static_cast<std::int16_t>(WordAt(file, 3)), top = static_cast<std::int16_t>(WordAt(file, 4));
  const auto right = static_cast<std::int16_t>(WordAt(file, 5)), bottom = static_cast<std::int16_t>(WordAt(file, 6));
  const int inch = WordAt(file, 7);
  EXPECT_NEAR((right - left) / (inch / 25.4), 400, 0.1);  // millimetres, like the drawing
  EXPECT_NEAR((bottom - top) / (inch / 25.4), 300, 0.1);
  EXPECT_GT(right - left, 25000);  // fine enough for a preview
  // Metafile header: type, header size, version, file size in words.
  EXPECT_EQ(WordAt(file, 11), 1);
  EXPECT_EQ(WordAt(file, 12), 9);
  EXPECT_EQ(WordAt(file, 13), 0x0300);
  EXPECT_EQ(WordAt(file, 14) | (WordAt(file, 15) << 16), file.size() / 2 - 11);
  // The last record is the end-of-file record.
  EXPECT_EQ(file.substr(file.size() - 6), Bytes(kEof));
}

TEST(Metafile, ManyPointsAreSplitOverRecordsAndAllComeBack) {
  std::vector<Contour> shapes(3);
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < 5000; ++i) {
      const double a = 2 * M_PI * i / 5000;
      shapes[c].points.push_back({500 + (100 + 100 * c) * std::cos(a), 500 + (100 + 100 * c) * std::sin(a)});
    }
  }
  const auto contours = ReadMetafile(WriteMetafile(shapes, {{0, 0}, {1000, 1000}}));
  ASSERT_EQ(contours.size(), 3U);
  for (int c = 0; c < 3; ++c) EXPECT_GT(contours[c].points.size(), 2000U);  // some collapse onto one logical point
}

// The records of a written file: closed contours in POLYPOLYGON records of at most 8000
// points, then each open one in a POLYLINE record; the header names the largest record.
TEST(Metafile, RecordsHoldTheContoursWithinTheirLimits) {
  std::vector<Contour> shapes;
  for (int c = 0; c < 3; ++c) {
    Contour ring;
    for (int i = 0; i < 3000; ++i) {
      const double a = 2 * M_PI * i / 3000;
      ring.points.push_back({500 + (200 + 100 * c) * std::cos(a), 500 + (200 + 100 * c) * std::sin(a)});
    }
    shapes.push_back(ring);
  }
  // clang-format off
  shapes.push_back({{{10, 10}, {10, 10}, {20, 10}, {20, 20}, {10, 10}}, true});  // repeats and its start again: 3 points
  shapes.push_back({{{0, 0}, {0, 0}}, false});                                   // one point: left out
  shapes.push_back({{{30, 30}, {40, 40}, {40, 40}, {30, 30}}, false});           // open: its last point stays
  // clang-format on
  const std::string file = WriteMetafile(shapes, {{0, 0}, {1000, 1000}});

  struct Record {
    std::uint16_t function;
    std::vector<std::size_t> counts;  // points per polygon, or of the polyline
  };
  std::vector<Record> records;
  std::size_t largest = 0;
  for (std::size_t at = 11 + 9; at < file.size() / 2;) {
    const std::size_t size = WordAt(file, at) | (WordAt(file, at + 1) << 16);
    ASSERT_GE(size, 3U);
    ASSERT_LE(at + size, file.size() / 2);
    largest = std::max(largest, size);
    Record record{WordAt(file, at + 2), {}};
    if (record.function == 0x0538) {
      for (std::size_t i = 0; i < WordAt(file, at + 3); ++i) record.counts.push_back(WordAt(file, at + 4 + i));
    } else if (record.function == 0x0325) {
      record.counts.push_back(WordAt(file, at + 3));
    }
    if (!record.counts.empty()) records.push_back(record);
    at += size;
  }
  EXPECT_EQ(WordAt(file, 17) | (WordAt(file, 18) << 16), largest);

  std::vector<std::size_t> polygons;
  std::size_t polyPolygons = 0;
  for (const Record& r : records) {
    if (r.function != 0x0538) continue;
    ++polyPolygons;
    std::size_t points = 0;
    for (const std::size_t n : r.counts) points += n;
    EXPECT_LE(points, 8000U);
    polygons.insert(polygons.end(), r.counts.begin(), r.counts.end());
  }
  EXPECT_EQ(polyPolygons, 2U);
  ASSERT_EQ(polygons.size(), 4U);
  EXPECT_EQ(polygons[3], 3U);
  ASSERT_EQ(records.back().function, 0x0325);
  EXPECT_EQ(records.back().counts, std::vector<std::size_t>{3});
  EXPECT_EQ(records.size(), polyPolygons + 1);
}

TEST(Metafile, WriterRefusesWhatTheFileCannotHold) {
  EXPECT_THROW(WriteMetafile(kShapes, {{0, 0}, {0, 0}}), RuntimeError);
  EXPECT_THROW(WriteMetafile(kShapes, {{0, 0}, {NAN, 1}}), RuntimeError);
  EXPECT_THROW(WriteMetafile(kShapes, {{10, 10}, {0, 0}}), RuntimeError);
  EXPECT_THROW(WriteMetafile({{{{0, 0}, {1e6, 0}}, false}}, kWindow), RuntimeError);
  EXPECT_THROW(WriteMetafile(kShapes, {{0, 0}, {1e7, 1e7}}), RuntimeError);
  EXPECT_NO_THROW(WriteMetafile({}, {{0, 0}, {1, 0}}));  // a flat window is fine
}

TEST(Metafile, ReadsSimpleFilesOfOtherPrograms) {
  // No placeable header; window origin (100, 200), y upwards (negative extent); a polygon, a
  // polyline, a pen record to skip, and a POLYPOLYGON of a two-point and a one-point polygon.
  const std::string file = Bytes(Join({
      kHeader,
      {5, 0, 0x020B, 200, 100},                          // SETWINDOWORG y, x
      {5, 0, 0x020C, -1000, 1000},                       // SETWINDOWEXT y, x
      {8, 0, 0x02FA, 0, 1, 0, 0, 0},                     // CREATEPENINDIRECT
      {10, 0, 0x0324, 3, 100, 200, 300, 200, 300, 400},  // POLYGON
      {8, 0, 0x0325, 2, 100, 200, 140, 220},             // POLYLINE
      {12, 0, 0x0538, 2, 2, 1, 0, 0, 10, 10, 5, 5},      // POLYPOLYGON
      kEof,
  }));
  const auto contours = ReadMetafile(file);
  ASSERT_EQ(contours.size(), 3U);
  ExpectPoints(contours[0], {{0, 0}, {100, 0}, {100, 100}}, 1e-12);
  EXPECT_TRUE(contours[0].closed);
  ExpectPoints(contours[1], {{0, 0}, {20, 10}}, 1e-12);
  EXPECT_FALSE(contours[1].closed);
  ExpectPoints(contours[2], {{-50, -100}, {-45, -95}}, 1e-12);
}

TEST(Metafile, APlaceableFrameMapsTheWindowOntoItsSize) {
  // Frame 2 inches wide and 1 inch high at 1000 units per inch; the window is 100 by 50 units.
  std::vector<int> placeable = {0xCDD7, 0x9AC6, 0, 0, 0, 2000, 1000, 1000, 0, 0, 0};
  const std::string file = Bytes(Join({
      placeable,
      kHeader,
      {5, 0, 0x020C, 50, 100},
      {8, 0, 0x0325, 2, 0, 0, 100, 50},
      kEof,
  }));
  const auto contours = ReadMetafile(file);
  ASSERT_EQ(contours.size(), 1U);
  ExpectPoints(contours[0], {{0, 0}, {25.4, -12.7}}, 1e-9);  // 50.8 mm by 25.4 mm, at half size
}

TEST(Metafile, ReaderRejectsGarbageAndEveryCutOfAFile) {
  const std::string file = WriteMetafile(kShapes, kWindow);
  for (std::size_t length = 0; length < file.size(); ++length) {
    EXPECT_THROW(ReadMetafile(std::string_view(file).substr(0, length)), RuntimeError) << length;
  }
  // clang-format off
  const std::string bad[] = {
      "garbage that is long enough to hold a header",
      Bytes(Join({{3, 9, 0x0300, 0, 0, 0, 0, 0, 0}, kEof})),                  // unknown type
      Bytes(Join({{1, 9, 0x0200, 0, 0, 0, 0, 0, 0}, kEof})),                  // unknown version
      Bytes(Join({kHeader, {2, 0, 0x0324}, kEof})),                           // record shorter than its header
      Bytes(Join({kHeader, {5, 0, 0x0324, 3, 0}, kEof})),                     // points past the record
      Bytes(Join({kHeader, {5, 0, 0x0324, -1, 0}, kEof})),                    // negative count
      Bytes(Join({kHeader, {6, 0, 0x0538, 3, 1, 1}, kEof})),                  // counts past the record
      Bytes(Join({kHeader, {7, 0, 0x0538, 1, 60000, 0, 0}, kEof})),           // points past the record
      Bytes(Join({kHeader, {0xFFFF, 0xFFFF, 0x0324}, kEof})),                 // size past the end
      Bytes(Join({kHeader, {5, 0, 0x020C, 0, 0}, {8, 0, 0x0325, 2, 0, 0, 1, 1}, kEof})),  // a zero window
      Bytes(Join({{0xCDD7, 0x9AC6, 0, 0, 0, 0, 0, 1000, 0, 0, 0}, kHeader, kEof})),  // an empty frame
  };
  // clang-format on
  for (const auto& b : bad) EXPECT_THROW(ReadMetafile(b), RuntimeError) << b.size();
}

// An independent reader, when the machine has one: libwmf's converter to SVG. It draws
// closed contours as one path of closed sub-paths and the open one as a polyline, scaled onto
// the picture with y downwards.
TEST(Metafile, AnotherProgramReadsTheFile) {
  if (std::system("command -v wmf2svg >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "wmf2svg (Debian libwmf-bin) is not installed";
  testing::TempRoot root;
  const auto wmf = root.path() / "shapes.wmf", svg = root.path() / "shapes.svg";
  const std::vector<Contour> shapes = {kShapes[0], kShapes[1], {{{100, 100}, {300, 200}}, false}};
  std::ofstream(wmf, std::ios::binary) << WriteMetafile(shapes, kWindow);
  const std::string command = "wmf2svg -o '" + svg.string() + "' '" + wmf.string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(svg);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  double width = 0, height = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + text.find("<svg width="), "<svg width=\"%lf\" height=\"%lf\"", &width, &height),
            2)
      << text;
  ASSERT_EQ(std::sscanf(text.c_str() + text.find("<polyline points="), "<polyline points=\"%lf,%lf %lf,%lf", &x1, &y1,
                        &x2, &y2),
            4)
      << text;
  EXPECT_NEAR(width / height, 4.0 / 3, 0.01);
  EXPECT_NEAR(x1 / width, 0.25, 0.01);
  EXPECT_NEAR(y1 / height, 2.0 / 3, 0.01);
  EXPECT_NEAR(x2 / width, 0.75, 0.01);
  EXPECT_NEAR(y2 / height, 1.0 / 3, 0.01);
  EXPECT_EQ(std::count(text.begin(), text.end(), 'Z'), 2) << text;
}

}  // namespace
}  // namespace bexel::host::kit
