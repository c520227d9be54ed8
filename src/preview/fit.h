#pragma once
// The fitted view of the member preview: how many drawing units the square picture spans and
// where the member's centre lies in it.
#include <cstdint>

#include "common/geometry.h"
#include "preview/member_parameters.h"

namespace bexel::preview {

inline constexpr int kPreviewPixels = 486;

// E: the largest of the length and the two end heights (depth, or flange width 1 for a gable
// column, plus twice the extension; a connection at end 2 puts the larger connection extension
// in place of the plate's), plus each negative inset and the larger connection extension;
// rounded to an integer after each step.
std::int32_t FitExtent(const MemberParameters& p);

// N = (E + E / W · 40) · viewScale, rounded: the view size with a margin of 40 pixels' worth.
std::int32_t FitViewSize(std::int32_t extent, double viewScale, int pictureWidth = kPreviewPixels);

// The member centre in a view of size N panned by (panX, panY): the view's middle, moved half
// a negative inset towards the other end so that a member lengthened by it stays centred.
Point PreviewCentre(double viewSize, double panX, double panY, const MemberParameters& p);

}  // namespace bexel::preview
