/*
 * Changes a ViewState for the zoom scroll bar, the restore button, wheel turns and drags. Zoom is
 * held as powers of 0.9 (scroll bar) or steps of 1.1 (wheel), clamped to kMinViewScale and
 * kMaxViewScale. The pan is kept in drawing units. A drag needs StartDrag before DragTo, because
 * DragTo reads the origin that StartDrag stores.
 */
#include "preview/view_state.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "preview/fit.h"

namespace bexel::preview {

namespace {

constexpr double kWheelStep = 0.1;  // the pointer offset a step moves the view by
constexpr double kZoomFactor = 1.1;
constexpr double kLnPointNine = -0.10536052;
constexpr double kHalfPicture = kPreviewPixels / 2.0;

}  // namespace

void ScrollZoom(ViewState& view, int value, int max) {
  // Example: with max 80, value 40 gives exponent 0 and scale 1, while value 60 gives 0.9^20,
  // about 0.12.
  view.ViewScale = static_cast<float>(std::pow(0.9, value - max / 2.0));
}

void RestoreView(ViewState& view) {
  view.ViewScale = 1.0f;
  view.ViewPanX = 0;
  view.ViewPanY = 0;
}

// CInt rounds halves to even, so max 81 gives 40.5, which rounds to 40.
int RestoredScrollValue(int max) { return CInt(max / 2.0); }

ScreenRect PictureOnScreen(const forms::Form& form, const forms::PictureBox& picture) {
  const forms::ScreenPoint origin = form.ClientOrigin();
  // The picture's Left, Top, Width and Height are in twips; dividing them by kTwipsPerPixel gives
  // screen pixels, which are then added to the form's client origin.
  return {origin.x + static_cast<double>(picture.Left()) / forms::kTwipsPerPixel,
          origin.y + static_cast<double>(picture.Top()) / forms::kTwipsPerPixel,
          static_cast<double>(picture.Width()) / forms::kTwipsPerPixel,
          static_cast<double>(picture.Height()) / forms::kTwipsPerPixel};
}

bool WheelZoom(ViewState& view, const WheelTurn& turn, const ScreenRect& picture, double scaleWidth) {
  if (turn.x < picture.left || turn.x > picture.left + picture.width) return false;
  if (turn.y < picture.top || turn.y > picture.top + picture.height) return false;
  // The pointer's offset from the picture centre in drawing units, times the step.
  const double units = kWheelStep * scaleWidth / kPreviewPixels;
  // The centre is taken as kHalfPicture from the left and top edges, not from picture.width, so
  // the offset assumes a picture kPreviewPixels wide.
  const double dx = (turn.x - picture.left - kHalfPicture) * units;
  const double dy = (turn.y - picture.top - kHalfPicture) * units;
  // The scale is a single: each step is rounded to it before it is compared with the limit.
  if (turn.delta < 0) {
    view.ViewScale = static_cast<float>(view.ViewScale * kZoomFactor);
    // Past the limit, the scale snaps to it and the pans stay as they were, so further turns at
    // the limit do not move the view.
    if (view.ViewScale > 8.2252598) {
      view.ViewScale = kMaxViewScale;
    } else {
      view.ViewPanX += dx;
      view.ViewPanY -= dy;
    }
  } else {
    view.ViewScale = static_cast<float>(view.ViewScale / kZoomFactor);
    if (view.ViewScale < 0.01478) {
      view.ViewScale = kMinViewScale;
    } else {
      view.ViewPanX -= dx;
      view.ViewPanY += dy;
    }
  }
  return true;
}

// Example: scale 1 gives 40, kMinViewScale gives about 80 and kMaxViewScale about 20.
int ScrollValueFor(float scale) { return CInt(std::log(scale) / kLnPointNine + 40); }

void StartDrag(ViewState& view, double x, double y) {
  // DragTo subtracts this origin from the new pointer position, which gives the pan at drag start
  // plus the pointer's travel.
  view.DragOriginX = x - view.ViewPanX;
  view.DragOriginY = y - view.ViewPanY;
}

double PanLimit(double scaleWidth, std::int32_t length) {
  // Example: scaleWidth 5000 with length 6000 gives 11000, while scaleWidth 8000 gives 8000.
  return scaleWidth <= length ? scaleWidth + length : scaleWidth;
}

void DragTo(ViewState& view, double x, double y, double scaleWidth, std::int32_t limitLength) {
  const double b = PanLimit(scaleWidth, limitLength);
  // Each axis is clamped separately to the same bound ±b.
  view.ViewPanX = std::clamp(x - view.DragOriginX, -b, b);
  view.ViewPanY = std::clamp(y - view.DragOriginY, -b, b);
}

}  // namespace bexel::preview
