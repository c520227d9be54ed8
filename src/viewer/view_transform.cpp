/*
 * Maps between screen pixels and drawing units and keeps the boxes both use. ToScreen subtracts
 * the centre, multiplies by the scale, offsets by half the view and flips y; ToDrawing undoes each
 * step. Zoom, pan and fit change only centre and scale, and the scale stays within [1e-9, 1e9].
 */
#include "viewer/view_transform.h"

#include <algorithm>

namespace bexel::viewer {
namespace {

// Scales beyond these lose the drawing in rounding; the zoom stops there.
constexpr double kLeastScale = 1e-9;
constexpr double kGreatestScale = 1e9;
constexpr double kFitMargin = 0.95;

}  // namespace

void Box::Add(Point p) {
  // The default corners of an empty box would widen it wrongly, so the first point becomes both
  // corners.
  if (Empty()) {
    min = max = p;
    return;
  }
  min = {std::min(min.x, p.x), std::min(min.y, p.y)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

void Box::Add(const Box& other) {
  // An empty box's default min would otherwise be added as if it were a point.
  if (other.Empty()) return;
  Add(other.min);
  Add(other.max);
}

bool Box::Intersects(const Box& other) const {
  return !Empty() && !other.Empty() && min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
         other.min.y <= max.y;
}

bool Box::Contains(Point p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

Point ViewTransform::ToScreen(Point drawing) const {
  // For example, with centre (10,0), scale 2 and a 1024×768 view, drawing point (20,5) goes to
  // screen (532,374).
  return {(drawing.x - center_.x) * scale_ + width_ / 2, height_ / 2 - (drawing.y - center_.y) * scale_};
}

Point ViewTransform::ToDrawing(Point screen) const {
  return {center_.x + (screen.x - width_ / 2) / scale_, center_.y - (screen.y - height_ / 2) / scale_};
}

Box ViewTransform::Visible() const {
  Box box;
  box.Add(ToDrawing({0, 0}));
  box.Add(ToDrawing({width_, height_}));
  return box;
}

void ViewTransform::ZoomAbout(Point screen, double factor) {
  const Point fixed = ToDrawing(screen);
  scale_ = std::clamp(scale_ * factor, kLeastScale, kGreatestScale);
  const Point moved = ToDrawing(screen);
  // Moving the centre by how far the point under `screen` drifted puts that point back under the
  // cursor.
  center_ = {center_.x + fixed.x - moved.x, center_.y + fixed.y - moved.y};
}

void ViewTransform::Pan(double dx, double dy) { center_ = {center_.x - dx / scale_, center_.y + dy / scale_}; }

void ViewTransform::Fit(const Box& box) {
  if (box.Empty()) return;
  center_ = {(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2};
  const double w = box.max.x - box.min.x, h = box.max.y - box.min.y;
  // A point box is centred on but keeps the scale.
  if (w <= 0 && h <= 0) return;
  // A side of zero length (a vertical line) must not limit the scale, so the other side decides.
  // For example, a 200×100 box in a 1024×768 view gives 5.12 × 0.95 = 4.864.
  const double sx = w > 0 ? width_ / w : kGreatestScale;
  const double sy = h > 0 ? height_ / h : kGreatestScale;
  scale_ = std::clamp(std::min(sx, sy) * kFitMargin, kLeastScale, kGreatestScale);
}

void ViewTransform::Resize(double width, double height) {
  width_ = std::max(1.0, width);
  height_ = std::max(1.0, height);
}

}  // namespace bexel::viewer
