#pragma once
// Text outlines for the preview, made by the host: a temporary text in the style "DIM-FONT" is
// exported as a metafile and imported back as a block of polylines, whose vertices become the
// outline. Outlines are centred on (0, 0); a text comes out with its capital letters about
// divisor / 2 units tall.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/geometry.h"
#include "forms/picture_box.h"
#include "forms/ui.h"

namespace bexel::preview {

inline constexpr double kSectionDivisor = 600;  // the section label
inline constexpr double kSlopeDivisor = 200;    // the texts of the slope mark

struct OutlinePlacement {
  Point anchor;
  double scale = 1;
  double rotation = 0;
};

// An outline point as drawn: rotated, scaled, moved to the anchor, rounded to whole units.
Point PlaceOutlinePoint(Point outline, const OutlinePlacement& placement);

struct OutlinePoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const OutlinePoint&, const OutlinePoint&) = default;
};

// The polylines of a text: all vertices one polyline after the other, and each polyline's
// vertex count. A closed polyline ends on its first vertex again.
struct Outline {
  std::vector<OutlinePoint> points;
  std::vector<std::int32_t> counts;

  bool Empty() const { return counts.empty(); }
};

// The temporary metafile's name without its extension: the install folder and "\fhg23rt59",
// doubled backslashes reduced to one.
std::string OutlineFileName();

// Makes the outline of `text` through the session's document and model space (texts on
// gTextLayer in gTextColor, width factor gTextScale). On success fills `outline` and leaves no
// entity, block, selection set or file behind. When the host refuses a step, its description
// is shown in an information box titled `title`, everything made so far is removed again,
// `outline` is left as it was and the result is false.
bool TextOutline(std::string_view text, double divisor, Outline& outline, forms::Ui& ui, std::string_view title);

// Draws each polyline in the picture's fore colour, its points placed by `placement`, as one
// polyline shape (forms::PolylineShape) each.
void DrawOutline(forms::PictureBox& picture, const Outline& outline, const OutlinePlacement& placement);

// An outline's points turned and scaled for the rotation and scale it was last drawn with, kept
// so that a redraw that only moves it (a pan, a zoom, another member length) adds the anchor and
// rounds. Draws what DrawOutline draws, to the last bit.
class TurnedOutline {
 public:
  void Draw(forms::PictureBox& picture, const Outline& outline, const OutlinePlacement& placement);
  // The outline drawn next is another one: turn it afresh.
  void Forget() { turned_.clear(); }

 private:
  double rotation_ = 0;
  double scale_ = 0;
  std::vector<Point> turned_;  // empty: nothing kept
  double reach_ = 0;           // the largest coordinate of turned_ in magnitude
};

}  // namespace bexel::preview
