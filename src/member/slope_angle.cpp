/*
 * Turns the slope text, with its blanks removed, into an angle: each vertical spelling maps to π/2
 * or 3π/2, and a number x maps to atan(1/x).
 */
#include "member/slope_angle.h"

#include <cmath>
#include <string>

#include "common/geometry.h"
#include "common/numbers.h"
#include "member/text_ops.h"

namespace bexel::member {
namespace {

bool IsUp(const std::string& t) { return t == "90度" || t == "90°"; }
bool IsDown(const std::string& t) { return t == "270度" || t == "270°"; }

}  // namespace

bool IsVerticalSlopeText(std::string_view text) {
  const std::string t = RemoveBlanks(text);
  return IsUp(t) || IsDown(t);
}

std::optional<double> SlopeAngle(std::string_view text) {
  const std::string t = RemoveBlanks(text);
  if (IsUp(t)) return kPi / 2;
  if (IsDown(t)) return 3 * kPi / 2;
  const std::optional<double> x = ParseNumber(t);
  if (!x) return std::nullopt;
  // Zero is handled before the division 1/x. For "20" the angle is atan(0.05), about 0.04996 rad,
  // and a negative x gives a negative angle.
  if (*x == 0) return 0.0;
  return std::atan(1 / *x);
}

}  // namespace bexel::member
