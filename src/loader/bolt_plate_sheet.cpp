/*
 * Turns the bolt-hole dialog's 27 text fields into a BoltPlateOrder, and that order into a
 * BoltPlateSheet of polylines, hole centres, dimensions and texts in drawing coordinates, without
 * calling the host. BoltPlateFromResult parses each field through Number, Choice or Numbers, and
 * each of these throws a RuntimeError naming the field index. LayOutBoltPlate builds one Frame
 * from the picked point, the angle and the magnification. Every shape is given in plate
 * millimetres and mapped through Frame::At, so rotation and scale are applied in one place.
 */
#include "loader/bolt_plate_sheet.h"

#include <algorithm>
#include <cmath>

#include "common/error.h"
#include "common/numbers.h"
#include "common/text_ops.h"
#include "loader/drawing_layers.h"

namespace bexel::loader {
namespace {

using Fields = std::vector<std::string>;

constexpr int kHoleSegments = 32;
constexpr const char* kGrades[] = {"4.8", "8.8", "10.9"};
constexpr const char* kJoints[] = {"柱梁", "梁梁", "屋脊"};

[[noreturn]] void BadField(std::size_t index, const std::string& value) {
  throw RuntimeError(ErrorNumber::TypeMismatch, "打孔结果第" + std::to_string(index) + "项无效：“" + value + "”");
}

// A text that ParseNumber rejects is reported against the field index, even when it is one piece
// of a list.
double Number(const std::string& text, std::size_t index) {
  const std::optional<double> value = ParseNumber(text);
  if (!value) BadField(index, text);
  return *value;
}

// Accepts only a whole number from 0 to count - 1: for count 3, "2" gives 2, while "3", "-1" and
// "1.5" throw.
int Choice(const Fields& f, std::size_t index, int count) {
  const double value = Number(f[index], index);
  if (value < 0 || value >= count || value != std::floor(value)) BadField(index, f[index]);
  return static_cast<int>(value);
}

// Splits one field and parses every piece: "12x300x600" with 'x' gives {12, 300, 600}; fewer than
// least pieces throws.
std::vector<double> Numbers(const Fields& f, std::size_t index, char separator, std::size_t least) {
  std::vector<double> values;
  for (const std::string& part : SplitText(f[index], separator)) values.push_back(Number(part, index));
  if (values.size() < least) BadField(index, f[index]);
  return values;
}

// Local plate coordinates: u across the plate from its centre line, v along it from the upper
// end; both in millimetres of the plate.
struct Frame {
  Point origin;
  double k;
  Point across, down;
  // Turns first, then scales by k: at θ = 0, across is (1, 0) and down is (0, -1), so with k = 2
  // the point u = 10, v = 5 lands at origin + (20, -10).
  Point At(double u, double v) const {
    return {origin.x + k * (u * across.x + v * down.x), origin.y + k * (u * across.y + v * down.y)};
  }
};

SheetPolyline Outline(const Frame& f, std::initializer_list<std::pair<double, double>> corners, const char* layer,
                      int colour = 256) {
  SheetPolyline p{{}, true, layer, colour};
  for (auto [u, v] : corners) p.points.push_back(f.At(u, v));
  return p;
}

void AddHole(BoltPlateSheet& sheet, const Frame& f, const BoltPlateOrder& o, double u, double v) {
  // The hole diameter is the bolt plus the allowance: 20 with 2 gives 22.
  const double d = o.bolt + o.holeAllowance;
  // A solid hole is a ring as wide as half the hole, drawn at half its radius.
  const double r = o.solid ? d / 4 : d / 2;
  // The ring width is scaled by k like the points; with d = 22 the ring lies at radius 5.5 and is
  // 11 wide, covering radius 0 to 11.
  SheetPolyline hole{{}, true, kHoleLayer, 256, o.solid ? f.k * d / 2 : 0};
  // A diamond has its four corners at r on each axis; a round hole is a 32-sided polygon.
  if (o.diamond) {
    for (auto [du, dv] : {std::pair{r, 0.0}, {0.0, r}, {-r, 0.0}, {0.0, -r}})
      hole.points.push_back(f.At(u + du, v + dv));
  } else {
    for (int i = 0; i < kHoleSegments; ++i) {
      const double a = 2 * kPi * i / kHoleSegments;
      hole.points.push_back(f.At(u + r * std::cos(a), v + r * std::sin(a)));
    }
  }
  sheet.polylines.push_back(std::move(hole));
  sheet.holes.push_back(f.At(u, v));
}

// Running sums turn spacings into distances from the plate end: {50, 80, 80} gives {50, 130, 210}.
std::vector<double> Positions(const std::vector<double>& spacings) {
  std::vector<double> p;
  double at = 0;
  for (double s : spacings) p.push_back(at += s);
  return p;
}

// A chain of rotated dimensions through the stations: extension lines from the plate edge at
// `from`, the dimension line at `offset`.
void Chain(BoltPlateSheet& sheet, const Frame& f, const std::vector<double>& stations, bool alongLength, double from,
           double offset, double rotation) {
  for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
    // Two equal stations in a row would give a zero-length dimension, so they are skipped.
    if (stations[i + 1] == stations[i]) continue;
    // alongLength decides whether the stations run along the plate (v) with from and offset across
    // it (u), or the other way round.
    auto at = [&](double s, double across) { return alongLength ? f.At(across, s) : f.At(s, across); };
    SheetDimension d;
    d.ext1 = at(stations[i], from);
    d.ext2 = at(stations[i + 1], from);
    d.line = at(stations[i + 1], offset);
    d.rotation = rotation;
    sheet.dimensions.push_back(d);
  }
}

std::string Plain(double value) { return NumberText(value); }

}  // namespace

BoltPlateOrder BoltPlateFromResult(const Fields& f) {
  // The count is checked first so that every index used below exists.
  if (f.size() != 27) {
    throw RuntimeError(ErrorNumber::InvalidCall, "打孔结果应有27项，实有" + std::to_string(f.size()) + "项");
  }
  BoltPlateOrder o;
  o.plateSpec = f[0];
  o.sectionSpec = f[1];
  const std::vector<double> plate = Numbers(f, 0, 'x', 3);
  const std::vector<double> section = Numbers(f, 1, 'x', 4);
  o.thickness = plate[0];
  o.width = plate[1];
  o.length = plate[2];
  o.sectionHeight = section[0];
  o.sectionWidth = section[1];
  o.web = section[2];
  o.flange = section[3];
  o.b1 = Number(f[2], 2);
  o.b2 = Number(f[3], 3);
  // Only the text after the first comma of field 4 is the angle; a field with no comma is refused.
  const std::size_t comma = f[4].find(',');
  if (comma == std::string::npos) BadField(4, f[4]);
  o.angle = Number(f[4].substr(comma + 1), 4);
  o.magnification = Number(f[5], 5);
  // Magnification and text height must be positive because the layout divides by both.
  if (o.magnification <= 0) BadField(5, f[5]);
  o.joint = Choice(f, 6, 3);
  o.position = Choice(f, 7, 3);
  o.diamond = Choice(f, 8, 2) == 1;
  o.solid = Choice(f, 9, 3) == 1;
  // Fields 10 to 12 are the upper, middle and lower stiffener flags, where 1 means drawn.
  for (int i = 0; i < 3; ++i) o.stiffeners[i] = Choice(f, 10 + static_cast<std::size_t>(i), 3) == 1;
  o.grade = kGrades[Choice(f, 13, 3)];
  o.bolt = Number(f[14], 14);
  o.friction = f[15];
  o.holeAllowance = Number(f[16], 16);
  o.number = f[17];
  o.textHeight = Number(f[18], 18);
  if (o.textHeight <= 0) BadField(18, f[18]);
  o.upper = Numbers(f, 19, ',', 1);
  o.lower = Numbers(f, 20, ',', 1);
  o.stiffenerThickness = Number(f[21], 21);
  o.stiffenerLength = Number(f[22], 22);
  o.shelf = Number(f[23], 23);
  o.cornerCut = Number(f[24], 24);
  return o;
}

BoltPlateSheet LayOutBoltPlate(const BoltPlateOrder& o, Point origin) {
  const double theta = o.angle;
  // down is across turned a quarter turn clockwise, so v grows away from the upper end.
  const Frame f{origin, o.magnification, {std::cos(theta), std::sin(theta)}, {std::sin(theta), -std::cos(theta)}};
  const double W = o.width, L = o.length, H = o.sectionHeight, B = o.sectionWidth;
  BoltPlateSheet sheet;
  // Example: a text height of 5 gives a dimension scale of 2.
  sheet.dimensionScale = o.textHeight / 2.5;  // the style's text is 2.5 high
  sheet.linearScale = 1 / o.magnification;

  // The plate, the section behind it and the stiffeners.
  sheet.polylines.push_back(Outline(f, {{-W / 2, 0}, {W / 2, 0}, {W / 2, L}, {-W / 2, L}}, kPlateLayer));
  // Where the section sits along the plate: with L = 600 and H = 400, positions 0, 1 and 2 give
  // top 0, 100 and 200.
  const double top = o.position == 0 ? 0 : o.position == 1 ? (L - H) / 2 : L - H;
  const double bottom = top + H, tf = o.flange, tw = o.web;
  sheet.polylines.push_back(Outline(f,
                                    {{-B / 2, top},
                                     {B / 2, top},
                                     {B / 2, top + tf},
                                     {tw / 2, top + tf},
                                     {tw / 2, bottom - tf},
                                     {B / 2, bottom - tf},
                                     {B / 2, bottom},
                                     {-B / 2, bottom},
                                     {-B / 2, bottom - tf},
                                     {-tw / 2, bottom - tf},
                                     {-tw / 2, top + tf},
                                     {-B / 2, top + tf}},
                                    kHiddenLayer));
  const double ts = o.stiffenerThickness / 2, ls = o.stiffenerLength;
  // The upper stiffener is drawn only when there is plate above the section, and it is cut off at
  // the plate end.
  if (o.stiffeners[0] && top > 0) {
    sheet.polylines.push_back(Outline(
        f, {{-ts, std::max(0.0, top - ls)}, {ts, std::max(0.0, top - ls)}, {ts, top}, {-ts, top}}, kHiddenLayer, 4));
  }
  if (o.stiffeners[1]) {
    // The middle stiffeners reach ls out from the web, but never past the flange edge at B / 2.
    const double mid = (top + bottom) / 2, reach = std::min(B / 2, tw / 2 + ls);
    for (double side : {1.0, -1.0}) {
      sheet.polylines.push_back(Outline(
          f, {{side * tw / 2, mid - ts}, {side * reach, mid - ts}, {side * reach, mid + ts}, {side * tw / 2, mid + ts}},
          kHiddenLayer, 4));
    }
  }
  if (o.stiffeners[2] && bottom < L) {
    sheet.polylines.push_back(
        Outline(f, {{-ts, bottom}, {ts, bottom}, {ts, std::min(L, bottom + ls)}, {-ts, std::min(L, bottom + ls)}},
                kHiddenLayer, 4));
  }
  // The shelf plate under the lower end, its outer corners cut.
  const bool shelf = o.joint == 0 && o.shelf > 0;
  if (shelf) {
    // The cut is at most half the width, so the two cut corners cannot cross.
    const double cut = std::min(o.cornerCut, W / 2);
    sheet.polylines.push_back(
        Outline(f, {{-W / 2, L}, {W / 2, L}, {W / 2 - cut, L + o.shelf}, {-W / 2 + cut, L + o.shelf}}, kPlateLayer, 2));
  }

  // The holes: two per row, b1 either side of the centre line.
  const std::vector<double> upper = Positions(o.upper), lower = Positions(o.lower);
  for (double p : upper) {
    for (double u : {-o.b1, o.b1}) AddHole(sheet, f, o, u, p);
  }
  for (double p : lower) {
    // Lower rows are measured up from the lower end.
    for (double u : {-o.b1, o.b1}) AddHole(sheet, f, o, u, L - p);
  }

  // Dimensions: the hole groups chained and the length beside the plate, the hole columns
  // chained and the width above it. `gap` is the dimension lines' spacing in plate millimetres.
  const double gap = 2.5 * o.textHeight / o.magnification;
  const double lengthRotation = theta - kPi / 2;
  std::vector<double> stations{0};
  stations.insert(stations.end(), upper.begin(), upper.end());
  std::vector<double> lowerStations;
  // The lower positions are reversed and turned into distances from the upper end, so the stations
  // ascend: with L = 600, upper {50, 130} and lower {50, 130}, the stations are {0, 50, 130, 470,
  // 550, 600}.
  for (auto it = lower.rbegin(); it != lower.rend(); ++it) lowerStations.push_back(L - *it);
  stations.insert(stations.end(), lowerStations.begin(), lowerStations.end());
  stations.push_back(L);
  // Along the length, the hole chain sits one gap beside the edge u = W / 2 and the overall length
  // two gaps; across the width, both chains lie above the upper end, where v is negative.
  Chain(sheet, f, stations, true, W / 2, W / 2 + gap, lengthRotation);
  Chain(sheet, f, {0, L}, true, W / 2, W / 2 + 2 * gap, lengthRotation);
  Chain(sheet, f, {-W / 2, -o.b1, o.b1, W / 2}, false, 0, -gap, theta);
  Chain(sheet, f, {-W / 2, W / 2}, false, 0, -2 * gap, theta);

  // The title under the plate.
  const int bolts = 2 * static_cast<int>(upper.size() + lower.size());
  // The title starts 1.5 gaps below the lower end, or below the shelf when a shelf is drawn.
  const double below = L + (shelf ? o.shelf : 0) + 1.5 * gap;
  const std::string section = "H" + o.sectionSpec;
  // At θ = π the text is turned to read at 0.
  const double reading = std::cos(theta) < -1e-9 ? theta - kPi : theta;  // never upside down
  sheet.texts.push_back({"端板" + o.number + "  -" + o.plateSpec + "  (" + section + "，" + kJoints[o.joint] + ")",
                         f.At(0, below), o.textHeight, reading});
  // The bolt line sits 1.6 text heights below the title line.
  sheet.texts.push_back({std::to_string(bolts) + "-M" + Plain(o.bolt) + " " + o.grade + "级高强螺栓，孔径" +
                             Plain(o.bolt + o.holeAllowance) + "，摩擦系数" + o.friction,
                         f.At(0, below + 1.6 * o.textHeight / o.magnification), o.textHeight, reading});
  return sheet;
}

}  // namespace bexel::loader
