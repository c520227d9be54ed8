/*
 * Maps the slope text to the member's angle in radians, the vertical texts being tested before any
 * number is read.
 */
#include "member/geometry/member_angle.h"

#include <cmath>
#include <string>

#include "common/geometry.h"
#include "common/numbers.h"
#include "common/slope_text.h"
#include "common/text_ops.h"

namespace bexel::member {

double MemberAngle(std::string_view slopeText, bool slopeChecked) {
  if (!slopeChecked) return 0;
  if (IsUpwardSlopeText(slopeText)) return kPi / 2;
  if (IsDownwardSlopeText(slopeText)) return 1.5 * kPi;
  const double s = CDbl(RemoveBlanks(slopeText));
  // s = 10 gives atan(0.1), about 0.0997 rad.
  return s == 0 ? 0 : std::atan(1 / s);
}

double KeptSlopeAngle(std::string_view slopeText, bool slopeChecked) {
  return MemberAngle(slopeText, slopeChecked && SlopeRulePasses(SlopeRule::Beam, slopeText));
}

// An exact comparison works because MemberAngle returns these very expressions.
bool IsQuarterTurn(double angle) { return angle == kPi / 2; }
bool IsThreeQuarterTurn(double angle) { return angle == 1.5 * kPi; }

}  // namespace bexel::member
