#pragma once
// Members the preview benchmarks draw.
#include "member/geometry/member_parameters.h"

namespace bexel::bench {

// A beam 8000 long at 1 in 10, 400 deep at end 1 and 600 at end 2, with end plates and ribs.
preview::MemberParameters TaperedBeam();

}  // namespace bexel::bench
