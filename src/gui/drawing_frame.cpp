/*
 * Keeps the last picture of the scene and on each Render returns it as is, shifts it by whole
 * device pixels and paints only the uncovered strips, or paints it whole. Only the view and pixel
 * ratio are compared, so a change to the scene or its layers needs Reset.
 */
#include "gui/drawing_frame.h"

#include <QPainter>
#include <cmath>

namespace bexel::gui {
namespace {

// Moves off whole pixels by less than this (rounding of the view's centre) count as whole.
constexpr double kWholePixel = 1e-6;

// Exact float comparison: any change, even a rounding one, means the kept picture no longer fits.
bool SameView(const viewer::ViewTransform& a, const viewer::ViewTransform& b) {
  return a.scale() == b.scale() && a.width() == b.width() && a.height() == b.height() && a.center().x == b.center().x &&
         a.center().y == b.center().y;
}

}  // namespace

void DrawingFrame::Reset() {
  valid_ = false;
  painter_.Reset();
}

const QImage& DrawingFrame::Render(const viewer::Scene& scene, const viewer::ViewTransform& view, bool panning,
                                   double pixelRatio) {
  // A moved picture will do only while panning. Once the pan ends, exact_ is false and this falls
  // through to a whole repaint.
  if (valid_ && ratio_ == pixelRatio && SameView(shown_, view) && (exact_ || panning)) return image_;
  if (valid_ && panning && ratio_ == pixelRatio && Moved(scene, view)) return image_;
  // Device pixels, rounded up: 801 wide at ratio 1.5 gives 1202.
  const QSize size(static_cast<int>(std::ceil(view.width() * pixelRatio)),
                   static_cast<int>(std::ceil(view.height() * pixelRatio)));
  if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
  image_.setDevicePixelRatio(pixelRatio);
  {
    QPainter painter(&image_);
    painter_.Paint(painter, scene, view);
  }
  shown_ = view;
  ratio_ = pixelRatio;
  valid_ = exact_ = true;
  return image_;
}

bool DrawingFrame::Moved(const viewer::Scene& scene, const viewer::ViewTransform& view) {
  if (view.scale() != shown_.scale() || view.width() != shown_.width() || view.height() != shown_.height())
    return false;
  // Where the kept frame's centre is now, in device pixels from the frame's centre.
  const Point at = view.ToScreen(shown_.center());
  // At ratio 2, a pan of 3 pixels to the right gives dx = 6.
  const double dx = (at.x - view.width() / 2) * ratio_, dy = (at.y - view.height() / 2) * ratio_;
  const double wholeX = std::round(dx), wholeY = std::round(dy);
  if (std::fabs(dx - wholeX) > kWholePixel || std::fabs(dy - wholeY) > kWholePixel) return false;
  const int sx = static_cast<int>(wholeX), sy = static_cast<int>(wholeY);
  const int w = image_.width(), h = image_.height();
  // A shift of the whole frame or more leaves nothing to keep.
  if (std::abs(sx) >= w || std::abs(sy) >= h) return false;
  if (spare_.size() != image_.size()) spare_ = QImage(image_.size(), QImage::Format_RGB32);
  // Both images are set to ratio 1 and the painter uses Source mode, so this is a plain copy of
  // pixels, offset in device pixels.
  spare_.setDevicePixelRatio(1);
  {
    QPainter painter(&spare_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    image_.setDevicePixelRatio(1);
    painter.drawImage(QPoint(sx, sy), image_);
  }
  spare_.setDevicePixelRatio(ratio_);
  {
    QPainter painter(&spare_);
    // The uncovered strips, in pixels: a band across the whole frame for each direction moved.
    const double r = ratio_;
    const double fw = view.width(), fh = view.height();
    // Back in logical pixels: sx = 6 at ratio 2 is a strip 3 wide at the left. A diagonal move
    // paints both a column and a row.
    const double bx = sx / r, by = sy / r;
    if (sx > 0) painter_.Paint(painter, scene, view, QRectF(0, 0, bx, fh));
    if (sx < 0) painter_.Paint(painter, scene, view, QRectF(fw + bx, 0, -bx, fh));
    if (sy > 0) painter_.Paint(painter, scene, view, QRectF(0, 0, fw, by));
    if (sy < 0) painter_.Paint(painter, scene, view, QRectF(0, fh + by, fw, -by));
  }
  std::swap(image_, spare_);
  image_.setDevicePixelRatio(ratio_);
  shown_ = view;
  // Marks the picture as moved, so Render repaints it whole once panning stops.
  exact_ = false;
  return true;
}

}  // namespace bexel::gui
