/*
 * Finds a picture by exact name with a linear scan and returns a pointer into the table, or null;
 * if a name repeats, the first entry wins.
 */
#include "forms/pictures/named_pictures.h"

#include <algorithm>

namespace bexel::forms::pictures {

const NamedPicture* FindNamedPicture(std::string_view name, std::span<const NamedPicture> table) {
  if (name.empty()) return nullptr;
  const auto found = std::find_if(table.begin(), table.end(), [name](const NamedPicture& p) { return p.name == name; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace bexel::forms::pictures
