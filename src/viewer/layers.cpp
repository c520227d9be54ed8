/*
 * Lists a drawing's layer table as LayerInfo entries, reading each record's state for its colour,
 * its true colour and whether it is drawn.
 */
#include "viewer/layers.h"

#include <cstdlib>

#include "host/embedded/layer_state.h"

namespace bexel::viewer {

std::vector<LayerInfo> ReadLayers(const host::embedded::Drawing& drawing) {
  std::vector<LayerInfo> layers;
  const host::embedded::SymbolTable* table = drawing.Table("LAYER");
  if (table == nullptr) return layers;
  for (const host::embedded::TableRecord& record : table->records) {
    const host::embedded::LayerState state = host::embedded::LayerStateOf(record);
    // A negative colour number marks the layer off, and its absolute value still gives the colour.
    // A true colour, when present, replaces it.
    LayerInfo layer{record.name, IndexColor(std::abs(state.color)), state.color >= 0 && !state.frozen};
    if (state.trueColor) layer.color = PackedColor(*state.trueColor);
    layers.push_back(std::move(layer));
  }
  return layers;
}

}  // namespace bexel::viewer
