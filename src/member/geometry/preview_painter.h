#pragma once
// Paints the member elevation into the preview picture, in the picture's current user units.
#include <vector>

#include "forms/color.h"
#include "forms/picture_box.h"
#include "member/geometry/colours.h"
#include "member/geometry/elevation.h"

namespace bexel::member {

forms::Color ToColor(Colour colour);

void PaintSegments(forms::PictureBox& picture, const std::vector<Segment>& segments);

// Every segment in its colour, then the white working-point dots.
void PaintElevation(forms::PictureBox& picture, const MemberElevation& elevation);

}  // namespace bexel::member
