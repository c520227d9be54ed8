/*
 * Builds the members and preview inputs that preview tests and benchmarks share. TaperedBeam is
 * the base: ColumnWithBothConnections copies it and overrides the column fields, and
 * TaperedBeamPreview and ColumnPreview wrap those parameters through Labelled. PlainBeamPreview
 * sets its own beam from default parameters. Every preview gets a count text of "4" and the same
 * section label settings.
 */
#include "support/preview_members.h"

#include <cmath>

namespace bexel::testing {

using namespace bexel::member;

MemberParameters TaperedBeam() {
  MemberParameters p;
  p.type = MemberType::Beam;
  // A slope of 1 in 10: atan(0.1) is about 5.71°.
  p.angle = std::atan(0.1);
  p.h1 = 400;
  p.h2 = 600;
  p.b1 = p.b2 = 200;
  p.tw = 6;
  p.tf1 = 10;
  p.tf2 = 12;
  p.length = 8000;
  // End 1 slopes by 10 and end 2 by -10; the ends also differ in rib pattern, Three against One.
  p.end1 = {.extension = 100, .width = 0, .thickness = 20, .slope = 10, .inset = 0, .ribs = RibPattern::Three};
  p.end2 = {.extension = 100, .width = 0, .thickness = 20, .slope = -10, .inset = 0, .ribs = RibPattern::One};
  p.plateMagnification = 2;
  return p;
}

MemberParameters ColumnWithBothConnections() {
  // Starts from the tapered beam, so it keeps depths 400 and 600, width 200, length 8000 and the
  // end extensions. Then it stands the member at π/2 and zeroes both end slopes.
  MemberParameters p = TaperedBeam();
  p.type = MemberType::Column;
  p.angle = kPi / 2;
  p.end1.slope = p.end2.slope = 0;
  p.end2.thickness = 16;
  p.left = {.on = true, .beamHeight = 600, .thickness = 20, .extension = 100, .hangsDown = true, .hangDownLength = 90};
  p.right = {.on = true, .beamHeight = 500, .thickness = 24, .extension = 80, .hangsDown = true, .hangDownLength = 60};
  return p;
}

namespace {

// Only the label settings and texts are filled here; other PreviewInputs fields keep their
// defaults.
PreviewInputs Labelled(const MemberParameters& p, const char* specText) {
  PreviewInputs in;
  in.member = p;
  in.specText = specText;
  in.countText = "4";
  in.labels.section = {
      .annotationEnabled = true, .annotationChecked = true, .annotationHeight = 350, .detailTextHeight = 100};
  return in;
}

}  // namespace

PreviewInputs PlainBeamPreview() {
  MemberParameters p;
  // Built from default parameters rather than TaperedBeam, so both ends use their default plates
  // apart from the extension of 100.
  p.type = MemberType::Beam;
  p.h1 = p.h2 = 400;
  p.b1 = p.b2 = 200;
  p.tw = 6;
  p.tf1 = p.tf2 = 10;
  p.length = 6000;
  p.end1.extension = p.end2.extension = 100;
  return Labelled(p, "H400X200X6X10");
}

PreviewInputs TaperedBeamPreview() {
  PreviewInputs in = Labelled(TaperedBeam(), "H400~600x200x6x10/12");
  // The slope mark is both enabled and checked; the slope of 10 matches TaperedBeam's 1 in 10.
  in.labels.slopeMarkEnabled = in.labels.slopeMarkChecked = true;
  in.labels.slope = 10;
  return in;
}

PreviewInputs ColumnPreview() { return Labelled(ColumnWithBothConnections(), "H400~600x200x6x10/12"); }

}  // namespace bexel::testing
