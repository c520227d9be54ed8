/*
 * Normalises the typed plate and section size texts, splits them into parts, and keeps each combo
 * box's list of recent sizes.
 */
#include "boltholes/plate_specs.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/text_ops.h"

namespace bexel::boltholes {

std::string NormaliseSpec(std::string_view text) {
  std::string spec = Trim(text);
  for (char& c : spec) {
    // Only the ASCII letters A to Z are lowered; every other byte, such as part of a multibyte
    // character, is left as it is.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '*') c = 'x';
  }
  return spec;
}

std::vector<std::string> SpecParts(std::string_view text) { return SplitText(NormaliseSpec(text), 'x'); }

std::vector<std::string> RecentSpecs(const std::vector<std::string>& items, const std::string& spec) {
  std::vector<std::string> list = items;
  // With items {"b","c"}, spec "a" gives {"a","b","c"}, while spec "c" leaves the list unchanged
  // and in its old order.
  if (std::find(list.begin(), list.end(), spec) == list.end()) list.insert(list.begin(), spec);
  if (list.size() > kRecentSpecs) list.resize(kRecentSpecs);
  return list;
}

}  // namespace bexel::boltholes
