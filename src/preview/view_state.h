#pragma once
// A preview's view: how far it is zoomed and panned, and the operations of the zoom
// scroll bar, the restore button, the mouse wheel and dragging. The operations only change the
// state; the dialog redraws afterwards and keeps its scroll bar in step.
#include <cstdint>
#include <string_view>

namespace bexel::forms {
class Form;
class PictureBox;
}  // namespace bexel::forms

namespace bexel::preview {

// 0.9^40 and 0.9^-20: the smallest and the largest zoom factor.
inline constexpr float kMinViewScale = 0.01478f;
inline constexpr float kMaxViewScale = 8.2252598f;

struct ViewState {
  float ViewScale = 1.0f;  // applied to the fitted view size: larger shows a smaller member
  double ViewPanX = 0;     // member centre from the picture centre, in drawing units
  double ViewPanY = 0;
  double DragOriginX = 0;  // pointer at the drag start minus the pan at that moment
  double DragOriginY = 0;
  bool ScrollSyncEnabled = false;  // the zoom scroll bar's Change acts only while set
  bool ViewOnlyRedraw = false;     // a redraw for zoom or pan: no weights

  // Scale exactly 1 and no pan: the restore button has nothing to do.
  bool IsFitted() const { return ViewScale == 1.0f && ViewPanX == 0 && ViewPanY == 0; }
};

// The scroll bar moved to `value`: the scale becomes 0.9^(value − max/2).
void ScrollZoom(ViewState& view, int value, int max);

// Back to the fitted view (scale 1, no pan). The scroll bar goes to max/2 rounded.
void RestoreView(ViewState& view);
int RestoredScrollValue(int max);

// The picture's rectangle on the screen in pixels.
struct ScreenRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// Where a picture of the form lies on the screen: the form's client origin plus the picture's
// place in it.
ScreenRect PictureOnScreen(const forms::Form& form, const forms::PictureBox& picture);

// A wheel turn with the pointer at (x, y) screen pixels; a negative delta (towards the user)
// widens the view by 1.1, any other narrows it by 1.1.
struct WheelTurn {
  double x = 0;
  double y = 0;
  int delta = 0;
};

// Zooms one step about the pointer when it lies on the picture, its edges included; returns
// whether it did. `scaleWidth` is the picture's current scale width (the view size). A step
// that would pass a limit sets the limit and leaves the pans as they were.
bool WheelZoom(ViewState& view, const WheelTurn& turn, const ScreenRect& picture, double scaleWidth);

// The scroll bar value that shows `scale`: ln(scale) / ln(0.9) + 40, halves to even.
int ScrollValueFor(float scale);

// A drag starts at (x, y) in picture units.
void StartDrag(ViewState& view, double x, double y);

// The pan limit B for a view of `scaleWidth` units: scaleWidth + length while the view is not
// wider than the length, otherwise scaleWidth.
double PanLimit(double scaleWidth, std::int32_t length);

// The pointer dragged to (x, y) in picture units: the pans follow it, each within ±PanLimit.
void DragTo(ViewState& view, double x, double y, double scaleWidth, std::int32_t limitLength);

}  // namespace bexel::preview
