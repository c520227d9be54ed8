#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "common/error.h"
#include "host/embedded/kit/metafile.h"
#include "host/embedded/kit/metafile_records.h"

namespace bexel::host::kit {
namespace {

constexpr double kLogicalAcross = 30000;  // logical units across the window's larger side
constexpr double kMillimetresPerInch = 25.4;
constexpr std::size_t kMaxPointsPerRecord = 8000;
constexpr std::size_t kMaxPolygonPoints = 32767;

using Words = std::vector<std::uint16_t>;
using LogicalPoint = std::pair<std::int16_t, std::int16_t>;

std::uint16_t Word(long value) { return static_cast<std::uint16_t>(value & 0xFFFF); }

// How drawing coordinates become logical ones: the window's top-left corner is (left, top),
// `perUnit` logical units to one drawing unit, y downwards.
// std::lround without the library call, for the thousands of coordinates of a text: the whole
// part and the exact remainder decide, halves away from zero. Values beyond 2^30 (a long may
// have 32 bits; the 16-bit check refuses them anyway) go to std::lround.
long RoundHalfAway(double v) {
  if (!(std::fabs(v) < 1073741824.0)) return std::lround(v);
  const auto whole = static_cast<long>(v);             // towards zero
  const double rest = v - static_cast<double>(whole);  // exact
  // Without branches: a remainder at or beyond a half is as likely as not, and a mispredicted
  // jump per coordinate would cost more than the rounding.
  return whole + static_cast<long>(rest >= 0.5) - static_cast<long>(rest <= -0.5);
}

struct Mapping {
  Box window;
  double perUnit = 1;
  long left = 0, top = 0, width = 1, height = 1;
  std::uint16_t unitsPerInch = 1;

  long X(double x) const { return left + RoundHalfAway((x - window.min.x) * perUnit); }
  long Y(double y) const { return top + RoundHalfAway((window.max.y - y) * perUnit); }
};

bool Fits16(double v) { return v >= INT16_MIN && v <= INT16_MAX; }

Mapping MapWindow(Box window) {
  const double w = window.max.x - window.min.x, h = window.max.y - window.min.y;
  const double side = std::max(w, h);
  if (!std::isfinite(w) || !std::isfinite(h) || w < 0 || h < 0 || !(side > 0)) {
    throw RuntimeError(ErrorNumber::InvalidCall, "图元文件的输出范围无效");
  }
  Mapping m;
  m.window = window;
  // A whole number of logical units per inch (one drawing unit is a millimetre), as large as
  // the window allows.
  const double inch = std::clamp(std::floor(kMillimetresPerInch * kLogicalAcross / side), 1.0, 65535.0);
  m.unitsPerInch = static_cast<std::uint16_t>(inch);
  m.perUnit = inch / kMillimetresPerInch;
  const double width = std::max(1.0, std::round(w * m.perUnit)), height = std::max(1.0, std::round(h * m.perUnit));
  if (width > INT16_MAX || height > INT16_MAX) {
    throw RuntimeError(ErrorNumber::Overflow, "图形范围过大，无法输出图元文件");
  }
  m.width = static_cast<long>(width);
  m.height = static_cast<long>(height);
  m.left = -(m.width / 2);
  m.top = -(m.height / 2);
  return m;
}

// The contours in logical units, side by side in one buffer: a run is one contour's points.
struct Run {
  std::size_t first = 0;
  std::size_t count = 0;
};

class LogicalShapes {
 public:
  std::vector<LogicalPoint> points;
  std::vector<Run> polygons;   // closed contours
  std::vector<Run> polylines;  // open ones

  // Consecutive repeated points are dropped, and the closing point of a closed contour; a
  // contour left with fewer than two points is left out.
  void Add(const Contour& contour, const Mapping& m) {
    const std::size_t first = points.size();
    for (const auto& p : contour.points) {
      const double x = static_cast<double>(m.X(p.x)), y = static_cast<double>(m.Y(p.y));
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !Fits16(x) || !Fits16(y)) {
        throw RuntimeError(ErrorNumber::Overflow, "图形超出图元文件的坐标范围");
      }
      const LogicalPoint q{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
      if (points.size() == first || points.back() != q) points.push_back(q);
    }
    if (contour.closed && points.size() - first > 1 && points[first] == points.back()) points.pop_back();
    const std::size_t count = points.size() - first;
    if (count > kMaxPolygonPoints) throw RuntimeError(ErrorNumber::Overflow, "轮廓的点数过多，无法写入图元文件");
    if (count < 2) {
      points.resize(first);
      return;
    }
    (contour.closed ? polygons : polylines).push_back({first, count});
  }
};

class RecordWriter {
 public:
  explicit RecordWriter(const LogicalShapes& shapes) : shapes_(shapes) {
    records_.reserve(64 + 2 * shapes.points.size() + 4 * (shapes.polygons.size() + shapes.polylines.size()));
  }

  void Add(wmf::Function function, std::initializer_list<std::uint16_t> parameters) {
    Begin(function, parameters.size());
    records_.insert(records_.end(), parameters.begin(), parameters.end());
  }

  // One POLYPOLYGON record of the polygons [begin, end).
  void AddPolyPolygon(std::size_t begin, std::size_t end) {
    std::size_t points = 0;
    for (std::size_t i = begin; i < end; ++i) points += shapes_.polygons[i].count;
    Begin(wmf::kPolyPolygon, 1 + (end - begin) + 2 * points);
    records_.push_back(Word(static_cast<long>(end - begin)));
    for (std::size_t i = begin; i < end; ++i) records_.push_back(Word(static_cast<long>(shapes_.polygons[i].count)));
    for (std::size_t i = begin; i < end; ++i) AddPoints(shapes_.polygons[i]);
  }

  void AddPolyline(const Run& polyline) {
    Begin(wmf::kPolyline, 1 + 2 * polyline.count);
    records_.push_back(Word(static_cast<long>(polyline.count)));
    AddPoints(polyline);
  }

  // The whole file: placeable header, metafile header, the records.
  std::string Finish(const Mapping& m, std::uint16_t objects) const {
    Words placeable{Word(wmf::kPlaceableKey),
                    Word(wmf::kPlaceableKey >> 16),
                    0,
                    Word(m.left),
                    Word(m.top),
                    Word(m.left + m.width),
                    Word(m.top + m.height),
                    m.unitsPerInch,
                    0,
                    0};
    std::uint16_t checksum = 0;
    for (const auto w : placeable) checksum ^= w;
    placeable.push_back(checksum);
    const std::size_t total = wmf::kHeaderWords + records_.size();
    const Words header{wmf::kMemoryMetafile,
                       wmf::kHeaderWords,
                       wmf::kVersion300,
                       Word(static_cast<long>(total)),
                       Word(static_cast<long>(total >> 16)),
                       objects,
                       Word(static_cast<long>(maxRecord_)),
                       Word(static_cast<long>(maxRecord_ >> 16)),
                       0};
    std::string bytes(2 * (placeable.size() + total), '\0');
    char* out = bytes.data();
    for (const Words* part : std::initializer_list<const Words*>{&placeable, &header, &records_}) {
      for (const auto w : *part) {
        *out++ = static_cast<char>(w & 0xFF);
        *out++ = static_cast<char>(w >> 8);
      }
    }
    return bytes;
  }

 private:
  void Begin(wmf::Function function, std::size_t parameters) {
    const std::size_t size = 3 + parameters;
    records_.push_back(Word(static_cast<long>(size)));
    records_.push_back(Word(static_cast<long>(size >> 16)));
    records_.push_back(function);
    maxRecord_ = std::max(maxRecord_, size);
  }

  void AddPoints(const Run& run) {
    const std::size_t at = records_.size();
    records_.resize(at + 2 * run.count);
    std::uint16_t* to = records_.data() + at;
    for (std::size_t i = run.first; i < run.first + run.count; ++i) {
      *to++ = static_cast<std::uint16_t>(shapes_.points[i].first);
      *to++ = static_cast<std::uint16_t>(shapes_.points[i].second);
    }
  }

  const LogicalShapes& shapes_;
  Words records_;
  std::size_t maxRecord_ = 0;
};

// The polygons in as few POLYPOLYGON records as the limit of points per record allows.
void WritePolygons(RecordWriter& out, const std::vector<Run>& polygons) {
  std::size_t begin = 0;
  std::size_t points = 0;
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    if (i > begin && points + polygons[i].count > kMaxPointsPerRecord) {
      out.AddPolyPolygon(begin, i);
      begin = i;
      points = 0;
    }
    points += polygons[i].count;
  }
  if (begin < polygons.size()) out.AddPolyPolygon(begin, polygons.size());
}

}  // namespace

std::string WriteMetafile(const std::vector<Contour>& shapes, Box window) {
  const Mapping m = MapWindow(window);
  LogicalShapes logical;
  std::size_t points = 0;
  for (const auto& shape : shapes) points += shape.points.size();
  logical.points.reserve(points);
  for (const auto& shape : shapes) logical.Add(shape, m);
  RecordWriter out(logical);
  out.Add(wmf::kSetMapMode, {wmf::kMapModeAnisotropic});
  out.Add(wmf::kSetWindowOrg, {Word(m.top), Word(m.left)});
  out.Add(wmf::kSetWindowExt, {Word(m.height), Word(m.width)});
  out.Add(wmf::kSetPolyFillMode, {wmf::kFillWinding});
  out.Add(wmf::kCreatePenIndirect, {wmf::kPenSolid, 0, 0, 0, 0});  // style, width (x, y), black
  out.Add(wmf::kCreateBrushIndirect, {wmf::kBrushNull, 0, 0, 0});  // style, colour, hatch
  out.Add(wmf::kSelectObject, {0});
  out.Add(wmf::kSelectObject, {1});
  WritePolygons(out, logical.polygons);
  for (const auto& polyline : logical.polylines) out.AddPolyline(polyline);
  out.Add(wmf::kEof, {});
  return out.Finish(m, 2);
}

}  // namespace bexel::host::kit
