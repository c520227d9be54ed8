/*
 * Keeps the preview's section label and slope-mark outlines, and a turned copy of each, between
 * redraws. An outline is remade through an OutlineSource only when its text changes. Each Prepare
 * call forgets the matching turned copy before it remakes an outline, so the next Draw turns the
 * new points afresh. Prepare must therefore run before the Draw that shows its outline.
 */
#include "preview/outline_cache.h"

#include <cmath>
#include <utility>

#include "common/numbers.h"

namespace bexel::preview {

OutlineSource HostOutlines(forms::Ui& ui, std::string title) {
  // The title is moved into the lambda and lives as long as the source does; ui is captured by
  // reference only.
  return [&ui, title = std::move(title)](std::string_view text, double divisor, Outline& outline) {
    return TextOutline(text, divisor, outline, ui, title);
  };
}

bool PreviewOutlines::PrepareSection(std::string_view specText, const OutlineSource& source) {
  if (specText == sectionText_) return true;
  turnedSection_.Forget();
  if (!source(specText, kSectionDivisor, section_)) return false;
  sectionText_ = specText;
  return true;
}

bool PreviewOutlines::PrepareSlope(int slope, const OutlineSource& source) {
  const std::int16_t magnitude = CInt(std::fabs(static_cast<double>(slope)));
  // slope_ starts at 0, so a first slope of 0 (or one between -0.5 and 0.5 after rounding) returns
  // true without making either outline.
  if (magnitude == slope_) return true;
  // The "1" is made only while one_ holds no polyline. If it fails, slope_ stays as it was, so the
  // next call tries both outlines again.
  if (one_.Empty()) {
    turnedOne_.Forget();
    if (!source("1", kSlopeDivisor, one_)) return false;
  }
  turnedSlopeNumber_.Forget();
  if (!source(std::to_string(magnitude), kSlopeDivisor, slopeNumber_)) return false;
  slope_ = magnitude;
  return true;
}

void PreviewOutlines::DrawSection(forms::PictureBox& picture, const OutlinePlacement& placement) {
  turnedSection_.Draw(picture, section_, placement);
}

void PreviewOutlines::DrawOne(forms::PictureBox& picture, const OutlinePlacement& placement) {
  turnedOne_.Draw(picture, one_, placement);
}

void PreviewOutlines::DrawSlopeNumber(forms::PictureBox& picture, const OutlinePlacement& placement) {
  turnedSlopeNumber_.Draw(picture, slopeNumber_, placement);
}

}  // namespace bexel::preview
