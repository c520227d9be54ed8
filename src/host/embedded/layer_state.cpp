/*
 * Reads a layer table record's tags into a LayerState; a tag that is absent keeps its default of
 * colour 7, no true colour and not frozen.
 */
#include "host/embedded/layer_state.h"

#include <cstdlib>

namespace bexel::host::embedded {

LayerState LayerStateOf(const TableRecord& record) {
  LayerState state;
  if (const std::string* color = dxf::FindTag(record.tags, 62)) state.color = std::atoi(color->c_str());
  if (const std::string* packed = dxf::FindTag(record.tags, 420)) {
    state.trueColor = static_cast<std::uint32_t>(std::strtoul(packed->c_str(), nullptr, 10));
  }
  // Only the lowest flag bit counts, so flags "5" gives frozen and "4" does not.
  if (const std::string* flags = dxf::FindTag(record.tags, 70)) state.frozen = (std::atoi(flags->c_str()) & 1) != 0;
  return state;
}

}  // namespace bexel::host::embedded
