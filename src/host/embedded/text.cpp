// Text entities.
#include <cmath>
#include <numbers>

#include "common/utf8.h"
#include "host/embedded/drawing.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/refusal.h"
#include "host/embedded/text_geometry.h"

namespace bexel::host::embedded {

// Refuses CR or LF, since a single-line text cannot break, and refuses bytes that are not UTF-8.
// It returns the same string so that a setter can check and assign in one expression.
const std::string& CheckTextString(const std::string& text) {
  if (text.find_first_of("\r\n") != std::string::npos) Refuse("文字内容无效：单行文字不能换行");
  if (!IsValidUtf8(text)) Refuse("文字内容无效：不是有效的 UTF-8 文本");
  return text;
}

double TextRotation(double radians) {
  constexpr double kTurn = 2 * std::numbers::pi;
  // CheckFinite refuses NaN and infinities. fmod keeps the sign of its dividend, so the result
  // lies in (−2π, 2π); for example, −π/2 stays −π/2 and the next line lifts it to 3π/2.
  double turn = std::fmod(CheckFinite(radians, "旋转角度"), kTurn);
  if (turn < 0) turn += kTurn;
  return turn < kTurn ? turn : 0;  // a tiny negative angle would round up to a full turn
}

std::string TextImpl::TextString() const {
  CheckAlive();
  return data.text;
}
void TextImpl::SetTextString(const std::string& text) {
  CheckAlive();
  data.text = CheckTextString(text);
  NoteChange();
}
double TextImpl::Height() const {
  CheckAlive();
  return data.height;
}
void TextImpl::SetHeight(double height) {
  CheckAlive();
  data.height = CheckPositive(height, "文字高度");
  NoteChange();
}
double TextImpl::ScaleFactor() const {
  CheckAlive();
  return data.widthFactor;
}
void TextImpl::SetScaleFactor(double factor) {
  CheckAlive();
  data.widthFactor = CheckPositive(factor, "宽度因子");
  NoteChange();
}
double TextImpl::Rotation() const {
  CheckAlive();
  return data.rotation;
}
void TextImpl::SetRotation(double radians) {
  CheckAlive();
  data.rotation = TextRotation(radians);
  NoteChange();
}
std::string TextImpl::StyleName() const {
  CheckAlive();
  return data.style;
}
void TextImpl::SetStyleName(const std::string& style) {
  // Stores the name as the drawing's style record gives it, not the argument as passed; an unknown
  // style is refused by CheckTextStyle before anything changes.
  data.style = drawing().CheckTextStyle(style).name;
  NoteChange();
}
int TextImpl::Alignment() const {
  CheckAlive();
  return data.alignment;
}

void TextImpl::SetAlignment(int alignment) {
  CheckAlive();
  // Valid codes are the range 0 to 14.
  if (alignment < kAlignmentLeft || alignment > kAlignmentBottomRight) Refuse("对齐方式无效");
  // On leaving left alignment, the current insertion point becomes the alignment point, so the
  // reference point starts where the baseline used to begin.
  if (data.alignment == kAlignmentLeft && alignment != kAlignmentLeft) data.alignmentPoint = data.insertion;
  // On returning to left alignment, the derived insertion is computed and stored first.
  // InsertionOf reads data.alignment, so this must run before the assignment below, or it would
  // return the stale stored insertion.
  if (data.alignment != kAlignmentLeft && alignment == kAlignmentLeft) data.insertion = InsertionOf(drawing(), data);
  data.alignment = alignment;
  NoteChange();
}

// For a non-left text this is derived from the alignment point, the font and the glyph extent, so
// it moves whenever those change.
host::Coordinates TextImpl::InsertionPoint() const { return ToCoordinates(InsertionOf(drawing(), data)); }

host::Coordinates TextImpl::TextAlignmentPoint() const {
  CheckAlive();
  return ToCoordinates(data.alignment == kAlignmentLeft ? data.insertion : data.alignmentPoint);
}

void TextImpl::SetTextAlignmentPoint(const host::Coordinates& point) {
  CheckAlive();
  Point3 p = ToPoint(point);
  if (data.alignment == kAlignmentLeft) Refuse("左对齐的文字没有对齐点，请先设置对齐方式");
  data.alignmentPoint = p;
  NoteChange();
}

std::optional<host::TrueColor> TextImpl::TrueColor() const {
  CheckAlive();
  return data.trueColor;
}
void TextImpl::SetTrueColor(const host::TrueColor& color) {
  CheckAlive();
  data.trueColor = color;
  NoteChange();
}

// Appends the four rotated box corners and keeps whatever the vector already holds.
void TextImpl::ExtentPoints(std::vector<Point3>& points) const {
  for (const Point3& corner : CornersOf(drawing(), data)) points.push_back(corner);
}

// The insertion point, the alignment point and the height all scale about `base`; for example,
// factor 2 takes a height of 2.5 to 5. The width factor is a ratio and stays as it is.
void TextImpl::ScaleBy(const Point3& base, double factor) {
  data.insertion = ScaleAbout(data.insertion, base, factor);
  data.alignmentPoint = ScaleAbout(data.alignmentPoint, base, factor);
  data.height *= factor;
}

}  // namespace bexel::host::embedded
