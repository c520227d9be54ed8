#pragma once
// The purlin dialog's decisions from its values: the mode the points select, the angle of the
// line, the T-plate swap, the plate count with its caption, the running sums of the wall-girt
// spacings and the row image names.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/geometry.h"
#include "purlin/settings_record.h"

namespace bexel::purlin {

enum ProfileType : int { kTypeC = 0, kTypeZ = 1, kTypeT = 2 };

// Wall-girt mode: a T plate, a vertical line, or a line steeper than 45°.
bool SelectsWallMode(bool plateType, Point start, Point end);

// mAngle: π/2 for a vertical line, arctan |dy/dx| negated when the line falls to the right or
// rises to the left, and for a horizontal line 0 (to the right) or π (to the left).
float PurlinAngle(Point start, Point end);

// The angle label of purlin mode ("角度:" and degrees with two decimals and "°").
std::string AngleCaption(float angle);
inline constexpr std::string_view kWallAngleCaption = "角度:90°";

// The T plate's line: starts at the lower point and runs vertically from it.
struct PlateLine {
  Point start;
  Point end;
};
PlateLine VerticalFromLower(Point start, Point end);

// The captions of the point labels and the total length in whole millimetres.
std::string PointCaption(std::string_view prefix, Point at);
std::int32_t WholeLength(Point start, Point end);

// The purlin count: plates from D0 on at spacing D along the length L, and what is left.
struct PlateCount {
  std::int32_t count = 0;
  std::int32_t remainder = 0;
  std::string caption;  // "布墙檩6根,余1300。"
};
PlateCount CountPlates(std::int32_t length, double firstDistance, std::int16_t spacing);

// The running sums of the spacing rows: "" for a blank row, otherwise the sum of the rows up to
// it (blank rows count 0), rounded after each addition (halves to even). A row that is no
// number, or would take the sum beyond 32 bits, shows no sum and adds nothing.
std::array<std::string, kRowCount> RunningSums(const std::array<std::string, kRowCount>& rows);

// The picture of a wall-girt row by type, facing and mirror ("CS", "ZXJ", "TS", ...).
std::string RowImageName(int type, bool facingUp, bool mirrored);

}  // namespace bexel::purlin
