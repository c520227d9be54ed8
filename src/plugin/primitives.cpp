// The drawing primitives: one entity each, its properties set in a fixed order. A property the
// host refuses ends the primitive; the entity keeps what was set before (nothing is rolled back).
#include "common/error.h"
#include "forms/error_trap.h"
#include "plugin/cls_bexel.h"
#include "session/session.h"

namespace bexel::plugin {

namespace {

// Line type, line weight and colour follow the layer for every entity made here, except that lines
// and polylines take the colour passed in.
constexpr const char* kLinetype = "ByLayer";
constexpr int kLineweight = host::kLineweightByLayer;
constexpr const char* kDimensionLayer = "H_标注详";
constexpr const char* kDimensionStyle = "DIMN-H100";
constexpr int kDimensionColor = host::kColorByLayer;
// Zero width: the polyline is drawn without a constant width.
constexpr double kPolylineWidth = 0;

// Layer, line type, line weight, style and scale factor of every dimension, then an optional
// text position, then the colour.
void DressDimension(host::Dimension& dimension, const host::Coordinates* textPosition) {
  dimension.SetLayer(kDimensionLayer);
  dimension.SetLinetype(kLinetype);
  dimension.SetLineweight(kLineweight);
  dimension.SetStyleName(kDimensionStyle);
  // Read at every call, so the scale set by gh6ds3g5 before the primitive applies.
  dimension.SetScaleFactor(session::Session().gDimScale);
  if (textPosition != nullptr) dimension.SetTextPosition(*textPosition);
  dimension.SetColor(kDimensionColor);
}

}  // namespace

bool clsBexel::lac3df(const host::Coordinates& p1, const host::Coordinates& p2, const std::string& Layer,
                      std::int16_t Col) {
  return forms::Trap(ui_, kMessageTitle, false, [&] {
    // Uses the model space that shouhg38 or QiangLin stored in the session.
    auto line = session::ModelSpace().AddLine(p1, p2);
    line->SetLayer(Layer);
    line->SetColor(Col);
    line->SetLinetype(kLinetype);
    line->SetLineweight(kLineweight);
    return true;
  });
}

bool clsBexel::j1hkqlk(const host::Coordinates& Pts, const std::string& Layer, std::int16_t Col,
                       std::int16_t isClosed) {
  return forms::Trap(ui_, kMessageTitle, false, [&] {
    auto polyline = session::ModelSpace().AddLightWeightPolyline(Pts);
    polyline->SetLayer(Layer);
    polyline->SetColor(Col);
    polyline->SetLinetype(kLinetype);
    polyline->SetLineweight(kLineweight);
    polyline->SetConstantWidth(kPolylineWidth);
    // Any non-zero isClosed closes the polyline.
    polyline->SetClosed(isClosed != 0);
    return true;
  });
}

bool clsBexel::k1gjdfh(const host::Coordinates& p1, const host::Coordinates& p2, const host::Coordinates& p3,
                       double Ag) {
  return forms::Trap(ui_, kMessageTitle, false, [&] {
    // A rotated dimension at angle Ag, with no text position, so the host places the text.
    DressDimension(*session::ModelSpace().AddDimRotated(p1, p2, p3, Ag), nullptr);
    return true;
  });
}

bool clsBexel::rgaslkqt(const host::Coordinates& p1, const host::Coordinates& p2, const host::Coordinates& p3,
                        const host::Coordinates& p4, double Ag) {
  return forms::Trap(ui_, kMessageTitle, false, [&] {
    // Same as k1gjdfh, with p4 as the text position.
    DressDimension(*session::ModelSpace().AddDimRotated(p1, p2, p3, Ag), &p4);
    return true;
  });
}

bool clsBexel::kauqmdh(const host::Coordinates& p1, const host::Coordinates& p2, const host::Coordinates& p3) {
  return forms::Trap(ui_, kMessageTitle, false, [&] {
    // An aligned dimension through p1, p2 and p3, with no text position.
    DressDimension(*session::ModelSpace().AddDimAligned(p1, p2, p3), nullptr);
    return true;
  });
}

bool clsBexel::qwpzmasf(const host::Coordinates& p1, const host::Coordinates& p2, const host::Coordinates& p3,
                        const host::Coordinates& p4) {
  return forms::Trap(ui_, kMessageTitle, false, [&] {
    // Same as kauqmdh, with p4 as the text position.
    DressDimension(*session::ModelSpace().AddDimAligned(p1, p2, p3), &p4);
    return true;
  });
}

}  // namespace bexel::plugin
