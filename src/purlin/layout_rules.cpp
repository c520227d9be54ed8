/*
 * Pure functions that turn two points and the dialog's texts into the dialog's decisions: wall or
 * purlin mode, the line angle and its caption, the vertical T-plate line, point captions and whole
 * lengths, the plate count and its caption, the running sums of the rows and the row image names.
 * None of them touch the dialog, so the same inputs always give the same results.
 */
#include "purlin/layout_rules.h"

#include <cmath>

#include "common/error.h"
#include "common/numbers.h"

namespace bexel::purlin {

bool SelectsWallMode(bool plateType, Point start, Point end) {
  // A vertical line is checked first so the slope below never divides by zero.
  if (start.x == end.x) return true;
  // (0,0)–(1000,1500) has |slope| 1.5 > 1 and selects wall mode; exactly 45° stays purlin mode.
  return plateType || std::fabs((end.y - start.y) / (end.x - start.x)) > 1;
}

float PurlinAngle(Point start, Point end) {
  const double dx = end.x - start.x;
  const double dy = end.y - start.y;
  if (dx == 0) return static_cast<float>(kPi / 2);
  if (dy != 0) {
    const double angle = std::atan(std::fabs(dy / dx));
    // (0,0)–(1000,−1000) falls to the right, so the angle is −π/4.
    return static_cast<float>((dx > 0) != (dy > 0) ? -angle : angle);
  }
  return end.x > start.x ? 0.0f : static_cast<float>(kPi);
}

std::string AngleCaption(float angle) { return "角度:" + FormatFixed(angle * 180.0 / kPi, 2) + "°"; }

PlateLine VerticalFromLower(Point start, Point end) {
  // Swapping makes start the lower point; end then takes start's x.
  if (end.y < start.y) std::swap(start, end);
  end.x = start.x;
  return {start, end};
}

std::string PointCaption(std::string_view prefix, Point at) {
  return std::string(prefix) + FormatFixed(at.x, 0) + "," + FormatFixed(at.y, 0);
}

std::int32_t WholeLength(Point start, Point end) { return CLng(Distance(start, end)); }

PlateCount CountPlates(std::int32_t length, double firstDistance, std::int16_t spacing) {
  PlateCount result;
  // A first distance beyond the length places nothing, and the whole length is left over.
  if (firstDistance > length) {
    result.remainder = length;
  } else {
    const std::int32_t rest = CLng(length - firstDistance);
    if (spacing == 0) Raise(ErrorNumber::DivisionByZero);
    // A first plate at D0 plus one more per whole spacing in the rest; the remainder is what falls
    // short of the next spacing.
    result.count = rest / spacing + 1;
    result.remainder = rest % spacing;
  }
  result.caption = "布墙檩" + std::to_string(result.count) + "根,余" + std::to_string(result.remainder) + "。";
  return result;
}

std::array<std::string, kRowCount> RunningSums(const std::array<std::string, kRowCount>& rows) {
  std::array<std::string, kRowCount> sums;
  std::int32_t sum = 0;
  for (int i = 0; i < kRowCount; ++i) {
    const std::optional<double> value = ParseNumber(rows[static_cast<std::size_t>(i)]);
    // A row that is no number (yet) shows no sum and adds nothing, like a blank one.
    if (!value) continue;
    // Rows "1200", "abc", "1500" give sums "1200", "", "2700". A row that would push the sum past
    // 32 bits is skipped and the sum is kept.
    const double next = std::nearbyint(sum + *value);
    if (!(std::fabs(next) <= 2147483647.0)) continue;
    sum = CLng(next);
    sums[static_cast<std::size_t>(i)] = std::to_string(sum);
  }
  return sums;
}

std::string RowImageName(int type, bool facingUp, bool mirrored) {
  // Any type that is not Z or T gets the C images.
  const char* letter = type == kTypeZ ? "Z" : type == kTypeT ? "T" : "C";
  std::string name = std::string(letter) + (facingUp ? "S" : "X");
  // T rows never take the mirrored "J" suffix: "TS" stays "TS".
  if (mirrored && type != kTypeT) name += "J";
  return name;
}

}  // namespace bexel::purlin
