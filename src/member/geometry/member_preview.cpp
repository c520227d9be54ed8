/*
 * Runs one preview redraw in a fixed order: the view size is fitted, the picture's coordinates
 * set, the centre found, the elevation built and painted, then the weights and the two texts. The
 * returned points and weights come from that elevation and the same centre.
 */
#include "member/geometry/member_preview.h"

#include "member/geometry/elevation.h"
#include "member/geometry/member_fit.h"
#include "member/geometry/preview_painter.h"
#include "preview/text_outline.h"

namespace bexel::member {

namespace {

bool DrawSectionLabel(forms::PictureBox& picture, const PreviewInputs& inputs, const MemberElevation& elevation,
                      preview::PreviewOutlines& outlines, const preview::OutlineSource& source) {
  const auto placement = PlaceSectionLabel(inputs.member, elevation, inputs.labels.section);
  // A label that is switched off counts as drawn.
  if (!placement) return true;
  if (!outlines.PrepareSection(inputs.specText, source)) return false;
  outlines.DrawSection(picture, *placement);
  return true;
}

bool DrawSlopeMark(forms::PictureBox& picture, const PreviewInputs& inputs, const MemberElevation& elevation,
                   preview::PreviewOutlines& outlines, const preview::OutlineSource& source) {
  const PreviewLabelOptions& labels = inputs.labels;
  if (!labels.slopeMarkEnabled || !labels.slopeMarkChecked) return true;
  const SlopeMark mark =
      PlaceSlopeMark(elevation.points.At("P1"), labels.slope, labels.detail, labels.section.detailTextHeight);
  // The triangle is painted before its outlines are prepared, so a failure leaves it without its
  // texts.
  PaintSegments(picture, mark.lines);
  if (!outlines.PrepareSlope(labels.slope, source)) return false;
  outlines.DrawOne(picture, mark.one);
  outlines.DrawSlopeNumber(picture, mark.number);
  return true;
}

}  // namespace

PreviewOutcome DrawMemberPreview(forms::PictureBox& picture, const PreviewInputs& inputs,
                                 const preview::ViewState& view, preview::PreviewOutlines& outlines,
                                 const preview::OutlineSource& source) {
  const MemberParameters& p = inputs.member;
  const double n = preview::FitViewSize(FitExtent(p), view.ViewScale);
  picture.Scale({0, n}, {n, 0});
  const Point centre = PreviewCentre(n, view.ViewPanX, view.ViewPanY, p);

  // The elevation uses the same n and centre that set the coordinates, so it lands inside the
  // fitted view.
  const MemberElevation elevation = BuildElevation(p, centre, n);
  PaintElevation(picture, elevation);

  PreviewOutcome outcome;
  outcome.points = elevation.points;
  if (!view.ViewOnlyRedraw) {
    // ComputeWeights builds its own true-size elevation about the same centre.
    outcome.weights = WeightTexts(ComputeWeights(p, centre).total, p.length, inputs.countText);
  }
  // A label whose outline cannot be made (an unwritable install folder, say) is left out: the
  // source reported it once, and the member stays drawn and usable without its texts.
  const bool section = DrawSectionLabel(picture, inputs, elevation, outlines, source);
  // Both labels are tried before the results are combined, so a failed section label does not stop
  // the slope mark.
  const bool slope = DrawSlopeMark(picture, inputs, elevation, outlines, source);
  outcome.labelsDrawn = section && slope;
  return outcome;
}

}  // namespace bexel::member
