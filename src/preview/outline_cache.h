#pragma once
// The outlines the preview keeps between redraws: the section label's, the slope mark's "1"
// and its slope number. Each is made again only when its text changes, because making one
// is a round trip through the host drawing and a file.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "forms/ui.h"
#include "preview/text_outline.h"

namespace bexel::preview {

// Makes the outline of a text at a divisor; false after a failure that was already reported.
using OutlineSource = std::function<bool(std::string_view text, double divisor, Outline& outline)>;

// The host's outlines (TextOutline), failures shown in information boxes titled `title`.
// The source keeps a reference to `ui`, which must outlive it.
OutlineSource HostOutlines(forms::Ui& ui, std::string title);

class PreviewOutlines {
 public:
  // The section label's outline for `specText`, made when the text differs from the one held.
  // False when making it failed; the next call tries again.
  bool PrepareSection(std::string_view specText, const OutlineSource& source);
  // The slope mark's outlines: "1" once, and the number |slope| whenever |slope| differs from
  // the one held (so a slope that only changes its sign makes nothing). False on failure.
  bool PrepareSlope(int slope, const OutlineSource& source);

  const Outline& Section() const { return section_; }
  const Outline& One() const { return one_; }
  const Outline& SlopeNumber() const { return slopeNumber_; }

  // Draw the outlines held, as DrawOutline does, keeping each one turned for its placement's
  // rotation and scale between redraws.
  void DrawSection(forms::PictureBox& picture, const OutlinePlacement& placement);
  void DrawOne(forms::PictureBox& picture, const OutlinePlacement& placement);
  void DrawSlopeNumber(forms::PictureBox& picture, const OutlinePlacement& placement);

 private:
  Outline section_;
  std::string sectionText_;
  Outline one_;
  Outline slopeNumber_;
  std::int16_t slope_ = 0;
  TurnedOutline turnedSection_;
  TurnedOutline turnedOne_;
  TurnedOutline turnedSlopeNumber_;
};

}  // namespace bexel::preview
