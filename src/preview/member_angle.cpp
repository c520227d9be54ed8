/*
 * Turns the member dialog's slope text into the member's angle in radians and recognises the two
 * vertical slopes. Blanks are removed before any comparison. The quarter-turn tests compare
 * exactly against the values MemberAngle returns for the vertical texts.
 */
#include "preview/member_angle.h"

#include <cmath>
#include <string>

#include "common/geometry.h"
#include "common/numbers.h"

namespace bexel::preview {

namespace {

// Only the ASCII space is removed; tabs and full-width spaces stay.
std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

bool IsUp(const std::string& t) { return t == "90度" || t == "90°"; }
bool IsDown(const std::string& t) { return t == "270度" || t == "270°"; }

}  // namespace

bool IsVerticalSlopeText(std::string_view slopeText) {
  const std::string t = WithoutBlanks(slopeText);
  return IsUp(t) || IsDown(t);
}

double MemberAngle(std::string_view slopeText, bool slopeChecked) {
  if (!slopeChecked) return 0;
  const std::string t = WithoutBlanks(slopeText);
  // Both spellings, "度" and "°", count as vertical.
  if (IsUp(t)) return kPi / 2;
  if (IsDown(t)) return 1.5 * kPi;
  // Any other text is read as a slope number by CDbl.
  const double s = CDbl(t);
  // The angle whose tangent is 1/s: slope 10 gives atan(0.1) ≈ 0.0997 rad. A slope of 0 gives 0
  // and is never divided by.
  return s == 0 ? 0 : std::atan(1 / s);
}

// The exact comparison holds because MemberAngle returns kPi / 2 and 1.5 * kPi by the same
// expressions.
bool IsQuarterTurn(double angle) { return angle == kPi / 2; }
bool IsThreeQuarterTurn(double angle) { return angle == 1.5 * kPi; }

}  // namespace bexel::preview
