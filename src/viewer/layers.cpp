#include "viewer/layers.h"

#include <cstdlib>

#include "host/embedded/drawing.h"

namespace bexel::viewer {

std::vector<LayerInfo> ReadLayers(const host::embedded::Drawing& drawing) {
  std::vector<LayerInfo> layers;
  const host::embedded::SymbolTable* table = drawing.Table("LAYER");
  if (table == nullptr) return layers;
  for (const host::embedded::TableRecord& record : table->records) {
    LayerInfo layer{record.name, {255, 255, 255}, true};
    if (const std::string* color = host::embedded::FindTag(record.tags, 62)) {
      const int number = std::atoi(color->c_str());
      layer.on = number >= 0;
      layer.color = IndexColor(std::abs(number));
    }
    if (const std::string* packed = host::embedded::FindTag(record.tags, 420)) {
      layer.color = PackedColor(static_cast<std::uint32_t>(std::strtoul(packed->c_str(), nullptr, 10)));
    }
    if (const std::string* flags = host::embedded::FindTag(record.tags, 70)) {
      if ((std::atoi(flags->c_str()) & 1) != 0) layer.on = false;
    }
    layers.push_back(std::move(layer));
  }
  return layers;
}

}  // namespace bexel::viewer
