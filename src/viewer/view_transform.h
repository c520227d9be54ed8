#pragma once
// Where the drawing lies on the screen: the drawing point at the centre of the view, the scale
// in pixels per drawing unit and the size of the view in pixels. Screen y grows downwards,
// drawing y upwards.
#include "common/geometry.h"

namespace bexel::viewer {

struct Box {
  Point min{1, 1};
  Point max{0, 0};  // min above max: an empty box
  bool Empty() const { return min.x > max.x || min.y > max.y; }
  void Add(Point p);
  void Add(const Box& other);
  bool Intersects(const Box& other) const;
  bool Contains(Point p) const;
};

class ViewTransform {
 public:
  ViewTransform() = default;
  ViewTransform(Point center, double scale, double width, double height)
      : center_(center), scale_(scale), width_(width), height_(height) {}

  Point ToScreen(Point drawing) const;
  Point ToDrawing(Point screen) const;
  // The part of the drawing the view shows.
  Box Visible() const;

  // Zooms by `factor` (above 1: closer) keeping the drawing point under `screen` where it is.
  void ZoomAbout(Point screen, double factor);
  // Moves the drawing by that many pixels on the screen.
  void Pan(double dx, double dy);
  // Shows the whole box with a margin; an empty box keeps the view, a point box keeps the scale.
  void Fit(const Box& box);
  void Resize(double width, double height);

  Point center() const { return center_; }
  double scale() const { return scale_; }
  double width() const { return width_; }
  double height() const { return height_; }

 private:
  Point center_{0, 0};
  double scale_ = 1;
  double width_ = 1024;
  double height_ = 768;
};

}  // namespace bexel::viewer
