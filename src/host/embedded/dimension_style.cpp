/*
 * Turns a DIMSTYLE record's tags into DimStyleValues, starting from the defaults and letting each
 * known group code override its field. Unknown codes are skipped. When a code appears twice, the
 * later value that parses wins.
 */
#include "host/embedded/dimension_style.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace bexel::host::embedded {
namespace {

template <class T>
void Read(const std::string& text, T& value) {
  T parsed{};
  const char* begin = text.data();
  while (begin != text.data() + text.size() && *begin == ' ') ++begin;
  auto result = std::from_chars(begin, text.data() + text.size(), parsed);
  if (result.ec != std::errc()) return;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(parsed) || std::abs(parsed) > 1e100) return;  // the drawing's own value stays
  }
  value = parsed;
}

}  // namespace

DimStyleValues ParseDimStyleValues(const Tags& tags) {
  DimStyleValues v;
  for (const Tag& tag : tags) {
    switch (tag.code) {
      case 40: Read(tag.value, v.scale); break;
      case 41: Read(tag.value, v.arrowSize); break;
      case 42: Read(tag.value, v.extOffset); break;
      case 44: Read(tag.value, v.extExtension); break;
      case 142: Read(tag.value, v.tickSize); break;
      case 140: Read(tag.value, v.textHeight); break;
      case 147: Read(tag.value, v.textGap); break;
      case 77: Read(tag.value, v.textAbove); break;
      case 271: Read(tag.value, v.decimals); break;
      case 340: v.textStyle = dxf::ParseHandle(tag.value); break;
      default: break;
    }
  }
  return v;
}

}  // namespace bexel::host::embedded
