#pragma once
// DXF group tags as the file holds them, and handles.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bexel::dxf {

// One group: its code and its value as the bytes of the file (the drawing's code page).
struct Tag {
  int code = 0;
  std::string value;
  friend bool operator==(const Tag&, const Tag&) = default;
};
using Tags = std::vector<Tag>;

using Handle = std::uint64_t;
std::string HandleText(Handle handle);      // upper-case hexadecimal
Handle ParseHandle(std::string_view text);  // 0 when the text is no handle

// The shortest text that reads back as the same double.
std::string NumberText(double value);

// The value of the first tag with the code, or nullptr.
const std::string* FindTag(const Tags& tags, int code);

// Whether the group puts an entity in paper space: a flag (67) that holds a 1 anywhere, as the
// files of other programs write it too ("1", " 1", "01").
inline bool IsPaperSpaceFlag(int code, std::string_view value) {
  return code == 67 && value.find('1') != std::string_view::npos;
}

}  // namespace bexel::dxf
