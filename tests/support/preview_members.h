#pragma once
// Members the preview tests and benchmarks draw: the three the redraw benchmarks time, each with
// the texts its preview shows.
#include "member/geometry/member_parameters.h"
#include "member/geometry/member_preview.h"

namespace bexel::testing {

// A beam 8000 long at 1 in 10, 400 deep at end 1 and 600 at end 2, with end plates and ribs.
member::MemberParameters TaperedBeam();

// A column 8000 long, standing, with both connections hanging down, a cap plate and end plates.
member::MemberParameters ColumnWithBothConnections();

// The previews: a plain beam 400 × 200 × 6 × 10, 6000 long, with its section label; the tapered
// beam with its label and the slope mark at 1 in 10; the column with its label.
member::PreviewInputs PlainBeamPreview();
member::PreviewInputs TaperedBeamPreview();
member::PreviewInputs ColumnPreview();

}  // namespace bexel::testing
