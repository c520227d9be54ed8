#pragma once
// How a layer's record says its entities show: the colour (a negative number switches the
// layer off), a true colour when the record has one, and whether the layer is frozen.
#include <cstdint>
#include <optional>

#include "host/embedded/drawing.h"

namespace bexel::host::embedded {

struct LayerState {
  int color = 7;                           // the colour number as the record has it (62)
  std::optional<std::uint32_t> trueColor;  // 0xRRGGBB (420)
  bool frozen = false;                     // bit 1 of the flags (70)
};

LayerState LayerStateOf(const TableRecord& record);

}  // namespace bexel::host::embedded
