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
using LogicalPolygon = std::vector<LogicalPoint>;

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
  return whole + (rest >= 0.5 ? 1 : rest <= -0.5 ? -1 : 0);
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

LogicalPolygon ToLogical(const Contour& contour, const Mapping& m) {
  LogicalPolygon out;
  out.reserve(contour.points.size());
  for (const auto& p : contour.points) {
    const double x = static_cast<double>(m.X(p.x)), y = static_cast<double>(m.Y(p.y));
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !Fits16(x) || !Fits16(y)) {
      throw RuntimeError(ErrorNumber::Overflow, "图形超出图元文件的坐标范围");
    }
    const LogicalPoint q{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    if (out.empty() || out.back() != q) out.push_back(q);
  }
  if (contour.closed && out.size() > 1 && out.front() == out.back()) out.pop_back();
  if (out.size() > kMaxPolygonPoints) throw RuntimeError(ErrorNumber::Overflow, "轮廓的点数过多，无法写入图元文件");
  return out;
}

class RecordWriter {
 public:
  void Add(wmf::Function function, const Words& parameters) {
    const std::size_t size = 3 + parameters.size();
    records_.push_back(Word(static_cast<long>(size)));
    records_.push_back(Word(static_cast<long>(size >> 16)));
    records_.push_back(function);
    records_.insert(records_.end(), parameters.begin(), parameters.end());
    maxRecord_ = std::max(maxRecord_, size);
  }

  void AddPoints(Words& parameters, const LogicalPolygon& polygon) {
    for (const auto& [x, y] : polygon) {
      parameters.push_back(static_cast<std::uint16_t>(x));
      parameters.push_back(static_cast<std::uint16_t>(y));
    }
  }

  void AddPolyPolygon(const std::vector<LogicalPolygon>& polygons) {
    Words parameters{Word(static_cast<long>(polygons.size()))};
    for (const auto& polygon : polygons) parameters.push_back(Word(static_cast<long>(polygon.size())));
    for (const auto& polygon : polygons) AddPoints(parameters, polygon);
    Add(wmf::kPolyPolygon, parameters);
  }

  void AddPolyline(const LogicalPolygon& polyline) {
    Words parameters{Word(static_cast<long>(polyline.size()))};
    AddPoints(parameters, polyline);
    Add(wmf::kPolyline, parameters);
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
    std::string bytes;
    bytes.reserve(2 * (placeable.size() + total));
    for (const Words* part : std::initializer_list<const Words*>{&placeable, &header, &records_}) {
      for (const auto w : *part) {
        bytes.push_back(static_cast<char>(w & 0xFF));
        bytes.push_back(static_cast<char>(w >> 8));
      }
    }
    return bytes;
  }

 private:
  Words records_;
  std::size_t maxRecord_ = 0;
};

void WritePolygons(RecordWriter& out, const std::vector<LogicalPolygon>& polygons) {
  std::vector<LogicalPolygon> batch;
  std::size_t points = 0;
  for (const auto& polygon : polygons) {
    if (!batch.empty() && points + polygon.size() > kMaxPointsPerRecord) {
      out.AddPolyPolygon(batch);
      batch.clear();
      points = 0;
    }
    batch.push_back(polygon);
    points += polygon.size();
  }
  if (!batch.empty()) out.AddPolyPolygon(batch);
}

}  // namespace

std::string WriteMetafile(const std::vector<Contour>& shapes, Box window) {
  const Mapping m = MapWindow(window);
  std::vector<LogicalPolygon> polygons, polylines;
  for (const auto& shape : shapes) {
    auto logical = ToLogical(shape, m);
    if (logical.size() < 2) continue;
    (shape.closed ? polygons : polylines).push_back(std::move(logical));
  }
  RecordWriter out;
  out.Add(wmf::kSetMapMode, {wmf::kMapModeAnisotropic});
  out.Add(wmf::kSetWindowOrg, {Word(m.top), Word(m.left)});
  out.Add(wmf::kSetWindowExt, {Word(m.height), Word(m.width)});
  out.Add(wmf::kSetPolyFillMode, {wmf::kFillWinding});
  out.Add(wmf::kCreatePenIndirect, {wmf::kPenSolid, 0, 0, 0, 0});  // style, width (x, y), black
  out.Add(wmf::kCreateBrushIndirect, {wmf::kBrushNull, 0, 0, 0});  // style, colour, hatch
  out.Add(wmf::kSelectObject, {0});
  out.Add(wmf::kSelectObject, {1});
  WritePolygons(out, polygons);
  for (const auto& polyline : polylines) out.AddPolyline(polyline);
  out.Add(wmf::kEof, {});
  return out.Finish(m, 2);
}

}  // namespace bexel::host::kit
