#include "preview/member_angle.h"

#include <cmath>
#include <string>

#include "common/geometry.h"
#include "common/numbers.h"

namespace bexel::preview {

double MemberAngle(std::string_view slopeText, bool slopeChecked) {
  if (!slopeChecked) return 0;
  std::string text;
  for (char c : slopeText) {
    if (c != ' ') text += c;
  }
  if (text == "90度" || text == "90°") return kPi / 2;
  if (text == "270度" || text == "270°") return 1.5 * kPi;
  const double s = CDbl(text);
  return s == 0 ? 0 : std::atan(1 / s);
}

bool IsQuarterTurn(double angle) { return angle == kPi / 2; }
bool IsThreeQuarterTurn(double angle) { return angle == 1.5 * kPi; }

}  // namespace bexel::preview
