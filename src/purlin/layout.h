#pragma once
// The purlin and wall-girt layouts as values: block references with their scales and rotation,
// and the chained dimensions beside them, in the order they are drawn.
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "common/geometry.h"
#include "purlin/settings_record.h"

namespace bexel::purlin {

inline constexpr const char* kPlateLayer = "H-0墙檩";
inline constexpr const char* kDimensionLayer = "H-标注QL";
inline constexpr const char* kDimensionStyle = "DIMN-H100";
inline constexpr int kDimensionColor = 10;

// The block drawn for a profile type (each drawn for a 200 mm section).
const char* BlockName(int type);

// What the layout reads from the dialog.
struct LayoutInput {
  int type = 0;
  bool wallMode = false;
  bool dimensions = true;
  std::string textHeight;            // txtDimH
  std::int16_t referenceHeight = 0;  // gPurlinTextHeight
  Point start;
  Point end;
  float angle = 0;            // mAngle
  std::string height;         // txtH
  std::string firstDistance;  // txtD0
  std::string spacing;        // txtD
  std::int32_t count = 0;     // mCount
  std::array<bool, kRowCount> facingUp{};
  std::array<std::string, kRowCount> rows;
  bool mirrored = false;
};

struct PlacedBlock {
  std::string name;
  Point at;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;
};

struct ChainDimension {
  Point first;
  Point second;
  Point line;
  double rotation = 0;
};

using LayoutItem = std::variant<PlacedBlock, ChainDimension>;

struct PurlinLayout {
  std::vector<LayoutItem> items;
  double dimensionScale = 1;  // k: the text height over the reference height
  std::int32_t n = 0;         // offset of the first extension point from the plate
  std::int32_t m = 0;         // further offset of the dimension line
};

// The layout of the dialog's mode. A text that is no number raises the type-mismatch error, a
// reference height of 0 the division-by-zero error.
PurlinLayout LayOutPlates(const LayoutInput& input);

}  // namespace bexel::purlin
