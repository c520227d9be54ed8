#pragma once
// The layers and colours the loader draws a member with. The template drawing has these layers
// ("H-构件" white, "H-构件细线" green, "H-辅助线" grey, "H-文字" yellow).
//
// | elevation colour                         | layer        | colour        |
// |------------------------------------------|--------------|---------------|
// | white: outline, working-point marks      | H-构件       | 256 (layer)   |
// | green: flange inner faces, bare ends     | H-构件细线   | 3 green       |
// | magenta: end plate 1, left connection    | H-构件细线   | 6 magenta     |
// | yellow: end plate 2, right connection    | H-构件细线   | 2 yellow      |
// | cyan: ribs, stiffeners, cap plate        | H-构件细线   | 4 cyan        |
//
// Texts go on "H-文字", the end marks on "H-辅助线"; dimensions get their own layer from the
// dimension primitives.
#include "member/geometry/colours.h"

namespace bexel::loader {

inline constexpr const char* kOutlineLayer = "H-构件";
inline constexpr const char* kInnerLayer = "H-构件细线";
inline constexpr const char* kAuxiliaryLayer = "H-辅助线";
inline constexpr const char* kTextLayer = "H-文字";
inline constexpr const char* kTextStyle = "DIM-FONT";

struct LineStyle {
  const char* layer;
  int colour;
};

constexpr LineStyle StyleOf(member::Colour colour) {
  switch (colour) {
    case member::Colour::White: return {kOutlineLayer, 256};
    case member::Colour::Green: return {kInnerLayer, 3};
    case member::Colour::Magenta: return {kInnerLayer, 6};
    case member::Colour::Yellow: return {kInnerLayer, 2};
    case member::Colour::Cyan: return {kInnerLayer, 4};
  }
  return {kOutlineLayer, 256};
}

}  // namespace bexel::loader
