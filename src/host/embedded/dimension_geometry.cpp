/*
 * Works out the lines and text of a rotated or aligned dimension in the XY plane. The direction is
 * the given rotation, or for an aligned dimension the angle from the first to the second extension
 * point. Its left-hand normal carries every offset across the dimension line. ComputeDimension
 * projects the first extension point onto the line through the dimension line point, then adds the
 * extension lines, the dimension line, ticks or arrows, and the formatted measurement text. Each
 * size taken from the style is multiplied by the effective scale, and z takes no part in the
 * projections.
 */
#include "host/embedded/dimension_geometry.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

namespace bexel::host::embedded {
namespace {

struct Vec {
  double x, y;
};

Point3 Along(const Point3& p, Vec v, double d) { return {p.x + v.x * d, p.y + v.y * d, p.z}; }
double Dot(const Point3& a, const Point3& b, Vec v) { return (b.x - a.x) * v.x + (b.y - a.y) * v.y; }

void AddTick(DimensionGeometry& g, const Point3& at, Vec u, Vec n, double size) {
  // The tick runs at 45 degrees between the line direction and its normal, centred on `at` with
  // `size` on each side. Since u and n are perpendicular unit vectors, the factor sqrt(0.5) keeps
  // the diagonal a unit vector.
  Vec d{(u.x + n.x) * std::sqrt(0.5), (u.y + n.y) * std::sqrt(0.5)};
  g.lines.push_back({Along(at, d, -size), Along(at, d, size)});
}

// An open arrowhead at `tip`, pointing along `toward`.
void AddArrow(DimensionGeometry& g, const Point3& tip, Vec toward, Vec n, double size) {
  Point3 back = Along(tip, toward, -size);
  // Draws two strokes from the tip to points one arrow length back and a sixth of that length out
  // to each side.
  g.lines.push_back({tip, Along(back, n, size / 6)});
  g.lines.push_back({tip, Along(back, n, -size / 6)});
}

void AddExtensionLine(DimensionGeometry& g, const Point3& origin, const Point3& onLine, Vec n, double offset,
                      double extension) {
  // This is the signed distance from the extension point across to the dimension line. The line
  // starts `offset` from the point and runs `extension` past the dimension line on the same side.
  // When the two nearly coincide, no line is drawn.
  double length = Dot(origin, onLine, n);
  if (std::abs(length) < 1e-12) return;
  double side = length > 0 ? 1 : -1;
  Point3 start = Along(origin, n, side * offset);
  Point3 end = Along(onLine, n, side * extension);
  g.lines.push_back({start, end});
}

}  // namespace

double DimensionDirection(const DimensionData& d) {
  if (!d.aligned) return d.rotation;
  double dx = d.ext2.x - d.ext1.x, dy = d.ext2.y - d.ext1.y;
  // Coincident extension points give the direction 0 rather than atan2's answer for (0,0).
  return dx == 0 && dy == 0 ? 0 : std::atan2(dy, dx);
}

Point3 DimensionLineEnd(const DimensionData& d, const Point3& through) {
  double a = DimensionDirection(d);
  Vec n{-std::sin(a), std::cos(a)};
  // Moves ext2 along the normal by its signed distance to `through`. This lands on the line
  // through `through` in the dimension's direction, on the perpendicular through ext2.
  Point3 end = Along(d.ext2, n, Dot(d.ext2, through, n));
  end.z = d.ext2.z;
  return end;
}

double MeasurementOf(const DimensionData& d) {
  double a = DimensionDirection(d);
  // The measurement is the distance between the extension points taken along the direction. For
  // example, points (0,0) and (3,4) measure 3 at rotation 0, but 5 when aligned.
  return std::abs(Dot(d.ext1, d.ext2, Vec{std::cos(a), std::sin(a)}));
}

double EffectiveScale(const DimensionData& d, const DimStyleValues& style) {
  double scale = d.scale.value_or(style.scale);
  return scale > 0 ? scale : 1;
}

std::string FormatMeasurement(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 8) decimals = 8;
  double factor = std::pow(10.0, decimals);
  // Halves round away from zero: 1.5 with 0 decimals gives 2, and -1.5 gives -2.
  double rounded = std::round(value * factor) / factor;  // halves away from zero
  // What "%.*f" writes, without going through printf: the rounded value's digits, which are
  // exact while they are far fewer than a double's.
  const double scaled = std::fabs(rounded) * factor;
  // On the integer path, 12.05 with 2 decimals gives digits 1205, whole "12" and fraction "5". The
  // fraction is padded to "05", giving "12.05".
  if (scaled < 1099511627776.0) {  // 2^40
    const auto digits = static_cast<std::uint64_t>(std::llround(scaled));
    std::string whole = std::to_string(digits / static_cast<std::uint64_t>(factor));
    // signbit keeps the minus on a negative value that rounded to zero, as printf does. For
    // example, -0.0004 with 2 decimals gives "-0.00".
    std::string text = std::signbit(rounded) ? "-" + whole : whole;
    if (decimals > 0) {
      std::string fraction = std::to_string(digits % static_cast<std::uint64_t>(factor));
      text += '.';
      text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
      text += fraction;
    }
    return text;
  }
  // Values at or above 2^40 once scaled go through printf instead.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  return buffer;
}

DimensionGeometry ComputeDimension(const DimensionData& d, const DimStyleValues& style) {
  const double s = EffectiveScale(d, style);
  const double a = DimensionDirection(d);
  const Vec u{std::cos(a), std::sin(a)};
  const Vec n{-u.y, u.x};
  DimensionGeometry g;
  g.lines.reserve(7);  // two extension lines, the dimension line, two ticks or four arrow lines
  g.measurement = MeasurementOf(d);
  g.dimLine2 = d.dimLinePoint;
  // Projects ext1 onto the line through dimLinePoint parallel to the direction. The dimension line
  // then runs from that point to dimLinePoint itself, which serves as its second end.
  g.dimLine1 = Along(d.ext1, n, Dot(d.ext1, d.dimLinePoint, n));
  g.dimLine1.z = d.dimLinePoint.z;

  AddExtensionLine(g, d.ext1, g.dimLine1, n, style.extOffset * s, style.extExtension * s);
  AddExtensionLine(g, d.ext2, g.dimLine2, n, style.extOffset * s, style.extExtension * s);
  g.lines.push_back({g.dimLine1, g.dimLine2});
  // A positive tick size draws ticks. Otherwise arrows are drawn, but none at all when the
  // measurement is zero.
  if (style.tickSize > 0) {
    AddTick(g, g.dimLine1, u, n, style.tickSize * s);
    AddTick(g, g.dimLine2, u, n, style.tickSize * s);
  } else if (g.measurement > 0) {
    // The arrows point outwards. The sign of the dimension line's run along u decides which way
    // each end faces.
    double along = Dot(g.dimLine1, g.dimLine2, u) >= 0 ? 1 : -1;
    AddArrow(g, g.dimLine1, Vec{-u.x * along, -u.y * along}, n, style.arrowSize * s);
    AddArrow(g, g.dimLine2, Vec{u.x * along, u.y * along}, n, style.arrowSize * s);
  }

  // The text reads from left to right or from bottom to top.
  double textAngle = a;
  // A direction pointing left, or straight down within 1e-9, is turned by pi; for example 180
  // degrees gives text at 0, and -90 gives 90. remainder then brings the angle into the range -pi
  // to pi.
  if (u.x < -1e-9 || (std::abs(u.x) <= 1e-9 && u.y < 0)) textAngle += std::numbers::pi;
  textAngle = std::remainder(textAngle, 2 * std::numbers::pi);
  const Vec up{-std::sin(textAngle), std::cos(textAngle)};
  g.text.text = FormatMeasurement(g.measurement * d.linearScale.value_or(1), style.decimals);
  g.text.height = style.textHeight * s;
  g.text.rotation = textAngle;
  if (d.textPosition) {
    g.text.middle = *d.textPosition;
  } else {
    Point3 mid{(g.dimLine1.x + g.dimLine2.x) / 2, (g.dimLine1.y + g.dimLine2.y) / 2, g.dimLine2.z};
    // Any nonzero textAbove lifts the centre by the gap plus half the text height along the text's
    // up direction. Otherwise the centre sits on the midpoint of the dimension line.
    double lift = style.textAbove != 0 ? style.textGap * s + g.text.height / 2 : 0;
    g.text.middle = Along(mid, up, lift);
  }
  return g;
}

}  // namespace bexel::host::embedded
