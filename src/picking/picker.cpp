/*
 * Supplies the default entity selection, which picks points one by one.
 */
#include "picking/picker.h"

namespace bexel::picking {

Picker::~Picker() = default;

std::optional<EntitySelection> Picker::PickEntities(std::string_view prompt) {
  EntitySelection selection;
  while (const std::optional<Point> at = PickPoint(prompt)) selection.points.push_back(*at);
  return selection;
}

}  // namespace bexel::picking
