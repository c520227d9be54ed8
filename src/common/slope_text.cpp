/*
 * Checks slope texts after removing every space, so "9 0度" counts as "90度": vertical texts are
 * compared with their two spellings, and numbers go to the one-decimal rule. SlopeRulePasses picks
 * the check by rule.
 */
#include "common/slope_text.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "common/numbers.h"
#include "common/text_ops.h"

namespace bexel {
namespace {

// The range -DBL_MAX..DBL_MAX only demands a numeric text with at most one decimal. CDbl runs only
// after that passes, so it never sees text that is not numeric: "0.4" fails, while "0" and "-0.5"
// pass.
bool IsOneDecimalSlope(const std::string& t) {
  if (!OneDecimalInRange(t, -DBL_MAX, DBL_MAX)) return false;
  const double value = CDbl(t);
  return value == 0 || std::fabs(value) >= 0.5;
}

}  // namespace

bool IsUpwardSlopeText(std::string_view slopeText) {
  const std::string t = RemoveBlanks(slopeText);
  return t == "90度" || t == "90°";
}

bool IsDownwardSlopeText(std::string_view slopeText) {
  const std::string t = RemoveBlanks(slopeText);
  return t == "270度" || t == "270°";
}

bool IsVerticalSlopeText(std::string_view slopeText) {
  return IsUpwardSlopeText(slopeText) || IsDownwardSlopeText(slopeText);
}

bool SlopeRulePasses(SlopeRule rule, std::string_view slopeText) {
  const std::string t = RemoveBlanks(slopeText);
  switch (rule) {
    case SlopeRule::Beam: return IsVerticalSlopeText(t) || IsOneDecimalSlope(t);
    case SlopeRule::Column: return IsVerticalSlopeText(t);
    case SlopeRule::ColumnBeam: return IsOneDecimalSlope(t);
  }
  return false;
}

}  // namespace bexel
