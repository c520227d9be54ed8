/*
 * Implements the picture box over a coordinate system, a current position and a display list of
 * items, vertices and coordinate systems that every drawing call appends to. Each item keeps the
 * index of the system in force when it was drawn; SystemChanged overwrites the last system or
 * appends one, and Erase cuts the list back to the current system alone. Record stores a shape and
 * sends a Picture notice, while Store only stores it, so KeepRuns can send one notice for many
 * shapes.
 */
#include "forms/picture_box.h"

#include <algorithm>
#include <cmath>

#include "common/error.h"

namespace bexel::forms {

PictureBox::PictureBox(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
  InitColors(kButtonFaceColor, kWindowTextColor);
  // The display list's background is copied here and again on each BackColor change in
  // AfterChange.
  display_.backColor = BackColor();
  ScaleReset();
}

int PictureBox::PixelWidth() const {
  // Width is in twips and is rounded to the nearest pixel; for example, at 15 twips a pixel a
  // Width of 1507 gives 100.47, which rounds to 100.
  return static_cast<int>(std::lround(static_cast<double>(Width()) / kTwipsPerPixel));
}

int PictureBox::PixelHeight() const {
  return static_cast<int>(std::lround(static_cast<double>(Height()) / kTwipsPerPixel));
}

void PictureBox::Scale(Point topLeft, Point bottomRight) {
  // The check runs before any state changes, so a rejected call leaves the old scale. Negative
  // extents are kept: Scale((0, 10), (10, 0)) gives a height of -10.
  if (bottomRight.x == topLeft.x || bottomRight.y == topLeft.y) Raise(ErrorNumber::InvalidCall);
  userScale_ = true;
  system_.left = topLeft.x;
  system_.top = topLeft.y;
  system_.width = bottomRight.x - topLeft.x;
  system_.height = bottomRight.y - topLeft.y;
  SystemChanged();
}

void PictureBox::ScaleReset() {
  userScale_ = false;
  // With left and top at 0 and the extents equal to the pixel size, one unit is one pixel; the
  // last two fields hold the pixel size that text metrics are converted by.
  system_ = CoordinateSystem{0,
                             0,
                             static_cast<double>(PixelWidth()),
                             static_cast<double>(PixelHeight()),
                             static_cast<double>(PixelWidth()),
                             static_cast<double>(PixelHeight())};
  SystemChanged();
}

void PictureBox::SetScaleLeft(double left) {
  // Any user setting marks the scale as the user's, so a resize keeps these units instead of
  // resetting them to pixels.
  userScale_ = true;
  system_.left = left;
  SystemChanged();
}

void PictureBox::SetScaleTop(double top) {
  userScale_ = true;
  system_.top = top;
  SystemChanged();
}

void PictureBox::SetScaleWidth(double width) {
  // A zero width is rejected as in Scale, while a negative one is kept and flips the axis.
  if (width == 0) Raise(ErrorNumber::InvalidCall);
  userScale_ = true;
  system_.width = width;
  SystemChanged();
}

void PictureBox::SetScaleHeight(double height) {
  if (height == 0) Raise(ErrorNumber::InvalidCall);
  userScale_ = true;
  system_.height = height;
  SystemChanged();
}

void PictureBox::SetTextFont(Font font) {
  if (font == font_) return;
  font_ = std::move(font);
  Notify(Property::Font);
}

void PictureBox::Cls() {
  // Cls keeps the coordinate system: Erase starts the system list again from the current one.
  currentX_ = 0;
  currentY_ = 0;
  Erase();
}

void PictureBox::Line(Point from, Point to) { Line(from, to, ForeColor()); }

void PictureBox::Line(Point from, Point to, Color color) {
  currentX_ = to.x;
  currentY_ = to.y;
  Record(LineShape{from, to, color});
}

void PictureBox::Polyline(std::span<const Point> points) {
  // An empty span leaves the position alone; a single point moves it but records no shape.
  if (points.empty()) return;
  currentX_ = points.back().x;
  currentY_ = points.back().y;
  if (points.size() < 2) return;
  // The shape refers to its points by offset and count into the shared vertex array.
  const std::size_t first = display_.vertices.size();
  display_.vertices.insert(display_.vertices.end(), points.begin(), points.end());
  Record(PolylineShape{first, points.size(), ForeColor()});
}

void PictureBox::Polylines(std::span<const Point> points, std::span<const std::int32_t> counts) {
  const std::size_t base = display_.vertices.size();
  // Every point is appended first, then KeepRuns compacts the runs in place.
  display_.vertices.insert(display_.vertices.end(), points.begin(), points.end());
  KeepRuns(base, counts);
}

void PictureBox::KeepRuns(std::size_t base, std::span<const std::int32_t> counts) {
  std::vector<Point>& vertices = display_.vertices;
  const std::size_t total = vertices.size() - base;
  // Each run of two or more points becomes a shape over its points; runs of one point (which
  // draw nothing) and the points past the runs are squeezed out, so the kept runs lie one after
  // the other.
  std::size_t read = 0;
  std::size_t write = base;
  bool drawn = false;
  for (const std::int32_t count : counts) {
    // A negative count becomes 0, and a count past the remaining points is cut: counts {3, 5} over
    // 6 points give runs of 3 and 3.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), total - read);
    if (n == 0) continue;
    const Point last = vertices[base + read + n - 1];
    currentX_ = last.x;
    currentY_ = last.y;
    if (n >= 2) {
      // Write never passes base + read, so the copy moves points to earlier or equal slots and
      // forward copying is enough.
      if (write != base + read) {
        std::copy(vertices.begin() + static_cast<std::ptrdiff_t>(base + read),
                  vertices.begin() + static_cast<std::ptrdiff_t>(base + read + n),
                  vertices.begin() + static_cast<std::ptrdiff_t>(write));
      }
      // Store rather than Record, so the single notice at the end covers every run.
      Store(PolylineShape{write, n, ForeColor()});
      write += n;
      drawn = true;
    }
    read += n;
  }
  // For example, counts {3, 1, 2} over 6 points keep the first run at base, drop the lone point
  // (which still moved the current position), move the last run down one slot and leave base + 5
  // vertices.
  vertices.resize(write);
  // One notice for the lot: what is drawn is the same as from one Polyline a run.
  if (drawn) Notify(Property::Picture);
}

void PictureBox::FilledBox(Point corner, Point opposite, Color color) {
  currentX_ = opposite.x;
  currentY_ = opposite.y;
  Record(BoxShape{corner, opposite, color});
}

void PictureBox::PSet(Point at) { PSet(at, ForeColor()); }

void PictureBox::PSet(Point at, Color color) {
  currentX_ = at.x;
  currentY_ = at.y;
  Record(DotShape{at, color});
}

void PictureBox::Print(std::string_view text) {
  const Point at{currentX_, currentY_};
  const double height = TextHeight(text);
  // The line break returns to ScaleLeft rather than 0. When y runs upwards the height is negative,
  // so the position still moves down the surface.
  currentX_ = system_.left;
  currentY_ = at.y + height;
  if (!text.empty()) Record(TextShape{at, std::string(text), ForeColor(), font_});
}

double PictureBox::TextWidth(std::string_view text) const {
  const double pixels = TextPixelWidth(font_, text);
  // Pixels become units at width units per pixel: 40 pixels with a width of 200 over 100 pixels
  // give 80. A zero pixel width gives 0 instead of a division by zero.
  return system_.pixelWidth == 0 ? 0 : pixels * system_.width / system_.pixelWidth;
}

double PictureBox::TextHeight(std::string_view text) const {
  const double pixels = TextPixelHeight(font_, text);
  return system_.pixelHeight == 0 ? 0 : pixels * system_.height / system_.pixelHeight;
}

void PictureBox::SetMousePointer(PointerShape pointer) {
  if (pointer == pointer_) return;
  pointer_ = pointer;
  Notify(Property::MousePointer);
}

void PictureBox::SetPictureName(std::string name) {
  if (name == pictureName_) return;
  pictureName_ = std::move(name);
  Notify(Property::Picture);
}

void PictureBox::AfterChange(Property property) {
  if (property == Property::BackColor) {
    display_.backColor = BackColor();
    Erase();
  } else if (property == Property::Geometry) {
    // A user scale keeps its units and only takes the new pixel size, so the same range stretches
    // over the resized surface; otherwise the units are reset to pixels.
    if (userScale_) {
      system_.pixelWidth = PixelWidth();
      system_.pixelHeight = PixelHeight();
      SystemChanged();
    } else {
      ScaleReset();
    }
  }
}

MouseEvent PictureBox::CentreEvent(int button) const {
  // The centre of the surface in user units: left 10 and width 100 give x 60.
  return MouseEvent{button, 0, system_.left + system_.width / 2, system_.top + system_.height / 2};
}

void PictureBox::Record(Shape shape) {
  Store(std::move(shape));
  Notify(Property::Picture);
}

void PictureBox::Store(Shape shape) {
  // The last system is the one in force, so the item is tagged with its index.
  display_.items.push_back(DisplayItem{std::move(shape), display_.systems.size() - 1});
}

// Shapes keep the system they were drawn in: a new system replaces the current one only while
// nothing has been drawn in it.
void PictureBox::SystemChanged() {
  const std::size_t current = display_.systems.size() - 1;
  // Items are appended in order, so checking the newest one is enough to know whether the current
  // system is in use.
  const bool used = !display_.items.empty() && display_.items.back().system == current;
  if (used) {
    display_.systems.push_back(system_);
  } else {
    display_.systems.back() = system_;
  }
  Notify(Property::Picture);
}

void PictureBox::Erase() {
  display_.items.clear();
  display_.vertices.clear();
  // Leaves exactly one system, so the index Store takes next (size - 1) is 0 and valid.
  display_.systems.assign(1, system_);
  Notify(Property::Picture);
}

}  // namespace bexel::forms
