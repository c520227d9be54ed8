#pragma once
// The limits of the bolt-row spacings of an end plate after the high-strength bolt spacing
// rules of the steel design code: d00 from the plate end to the edge row, d01 from the edge row
// to the next, d02 ... d12 between further rows. The same limits hold above and below.
#include <string>
#include <string_view>

namespace bexel::boltholes {

inline constexpr int kSpacingRows = 13;  // d00 ... d12

struct SpacingLimit {
  long lo = 0;  // inclusive
  long hi = 0;
  std::string_view formula;  // the rule as the message states it
};

// Row `row` (0 ... 12) for the hole diameter dh = M + Da and the plate thickness t. Products
// round to the nearest integer, halves to the even neighbour (3 x 24.5 = 73.5 gives 74).
SpacingLimit LimitOf(int row, double holeDiameter, double plateThickness);

// "+d00", "-d07": the caption of a row of the upper (+) or lower (-) group.
std::string RowName(bool upper, int row);

// The message of a spacing outside its limits (lines joined by CR LF).
std::string SpacingMessage(bool upper, int row, const SpacingLimit& limit);

}  // namespace bexel::boltholes
