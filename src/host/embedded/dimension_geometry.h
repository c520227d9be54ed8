#pragma once
// The picture of a linear dimension, worked out from its points and its style: extension
// lines, the dimension line, ticks or arrowheads and the measurement text. The DXF writer puts
// it into the dimension's geometry block; the bounding box is taken from it.
#include <string>
#include <utility>
#include <vector>

#include "host/embedded/dimension_style.h"
#include "host/embedded/entity_kinds.h"

namespace bexel::host::embedded {

struct DimensionText {
  std::string text;     // the measurement
  Point3 middle;        // centre of the text
  double rotation = 0;  // radians, so that the text never reads upside down
  double height = 0;
};

struct DimensionGeometry {
  double measurement = 0;
  Point3 dimLine1, dimLine2;  // ends of the dimension line
  std::vector<std::pair<Point3, Point3>> lines;
  DimensionText text;
};

// The direction of the dimension line.
double DimensionDirection(const DimensionData& dimension);
// The point where the dimension line meets the second extension line, for a line through `through`.
Point3 DimensionLineEnd(const DimensionData& dimension, const Point3& through);
double MeasurementOf(const DimensionData& dimension);
// The scale the dimension is drawn at: its own, else its style's; 0 draws at 1.
double EffectiveScale(const DimensionData& dimension, const DimStyleValues& style);
std::string FormatMeasurement(double value, int decimals);

DimensionGeometry ComputeDimension(const DimensionData& dimension, const DimStyleValues& style);

}  // namespace bexel::host::embedded
