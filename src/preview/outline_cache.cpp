#include "preview/outline_cache.h"

#include <cmath>
#include <utility>

#include "common/numbers.h"

namespace bexel::preview {

OutlineSource HostOutlines(forms::Ui& ui, std::string title) {
  return [&ui, title = std::move(title)](std::string_view text, double divisor, Outline& outline) {
    return TextOutline(text, divisor, outline, ui, title);
  };
}

bool PreviewOutlines::PrepareSection(std::string_view specText, const OutlineSource& source) {
  if (specText == sectionText_) return true;
  if (!source(specText, kSectionDivisor, section_)) return false;
  sectionText_ = specText;
  return true;
}

bool PreviewOutlines::PrepareSlope(int slope, const OutlineSource& source) {
  const std::int16_t magnitude = CInt(std::fabs(static_cast<double>(slope)));
  if (magnitude == slope_) return true;
  if (one_.Empty() && !source("1", kSlopeDivisor, one_)) return false;
  if (!source(std::to_string(magnitude), kSlopeDivisor, slopeNumber_)) return false;
  slope_ = magnitude;
  return true;
}

}  // namespace bexel::preview
