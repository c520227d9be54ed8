// Rotated and aligned dimensions.
#include <cmath>

#include "host/embedded/dimension_geometry.h"
#include "host/embedded/drawing.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/refusal.h"

namespace bexel::host::embedded {

DimensionEntity::~DimensionEntity() = default;

template <class I>
std::string DimensionImpl<I>::ObjectName() const {
  return data.aligned ? "AcDbAlignedDimension" : "AcDbRotatedDimension";
}
template <class I>
std::string DimensionImpl<I>::StyleName() const {
  this->CheckAlive();
  return data.style;
}
template <class I>
void DimensionImpl<I>::SetStyleName(const std::string& style) {
  // CheckDimStyle refuses an unknown name and returns the style's stored spelling, so the
  // dimension keeps the style's own case rather than the caller's.
  data.style = this->drawing().CheckDimStyle(style).name;
  this->NoteChange();
}
template <class I>
double DimensionImpl<I>::ScaleFactor() const {
  // Without its own scale the dimension reports its style's. value_or evaluates its argument
  // first, so the style is looked up, and an unknown style refused, even when the dimension has
  // its own scale.
  return data.scale.value_or(this->drawing().CheckDimStyle(data.style).values.scale);
}
template <class I>
void DimensionImpl<I>::SetScaleFactor(double scale) {
  this->CheckAlive();
  // 0 is the host's "work the scale out from the layout"; in model space it draws at 1.
  if (!std::isfinite(scale) || scale < 0) Refuse("比例因子无效：不能为负");
  // NaN and infinities are refused along with negatives. A 0 is kept as given, and EffectiveScale
  // turns it into 1 only when drawing.
  data.scale = scale;
  this->NoteChange();
}
template <class I>
double DimensionImpl<I>::LinearScaleFactor() const {
  this->CheckAlive();
  return data.linearScale.value_or(1);
}
template <class I>
void DimensionImpl<I>::SetLinearScaleFactor(double factor) {
  this->CheckAlive();
  // Unlike the overall scale, 0 is refused here. An unset linear scale reads as 1.
  if (!std::isfinite(factor) || factor <= 0) Refuse("线性比例因子无效：必须大于零");
  data.linearScale = factor;
  this->NoteChange();
}
template <class I>
host::Coordinates DimensionImpl<I>::TextPosition() const {
  const DimStyleInfo& style = this->drawing().CheckDimStyle(data.style);
  // The position is always computed: one set by SetTextPosition comes back unchanged, otherwise
  // this is the default place that ComputeDimension works out under the current style values.
  return ToCoordinates(ComputeDimension(data, style.values).text.middle);
}
template <class I>
void DimensionImpl<I>::SetTextPosition(const host::Coordinates& point) {
  this->CheckAlive();
  data.textPosition = ToPoint(point);
  this->NoteChange();
}
template <class I>
host::Coordinates DimensionImpl<I>::ExtLine1Point() const {
  this->CheckAlive();
  return ToCoordinates(data.ext1);
}
template <class I>
host::Coordinates DimensionImpl<I>::ExtLine2Point() const {
  this->CheckAlive();
  return ToCoordinates(data.ext2);
}
template <class I>
host::Coordinates DimensionImpl<I>::DimLinePoint() const {
  this->CheckAlive();
  return ToCoordinates(data.dimLinePoint);
}
template <class I>
double DimensionImpl<I>::Measurement() const {
  this->CheckAlive();
  return MeasurementOf(data);
}

template <class I>
void DimensionImpl<I>::ExtentPoints(std::vector<Point3>& points) const {
  const Drawing& drawing = this->drawing();
  const auto* style = &drawing.CheckDimStyle(data.style);
  DimensionGeometry g = ComputeDimension(data, style->values);
  for (const auto& [a, b] : g.lines) {
    points.push_back(a);
    points.push_back(b);
  }
  points.push_back(g.text.middle);
}

template <class I>
void DimensionImpl<I>::ScaleBy(const Point3& base, double factor) {
  // Only the defining points and any explicit text position move about `base`. The rotation and
  // the scale factors stay, so text height and arrow sizes are unchanged.
  data.ext1 = ScaleAbout(data.ext1, base, factor);
  data.ext2 = ScaleAbout(data.ext2, base, factor);
  data.dimLinePoint = ScaleAbout(data.dimLinePoint, base, factor);
  if (data.textPosition) data.textPosition = ScaleAbout(*data.textPosition, base, factor);
}

double DimRotatedImpl::Rotation() const {
  CheckAlive();
  return data.rotation;
}

// These explicit instantiations emit the member templates defined here for both dimension kinds.
template class DimensionImpl<host::DimRotated>;
template class DimensionImpl<host::DimAligned>;

}  // namespace bexel::host::embedded
