/*
 * Text forms of handles and numbers, and a lookup in a list of tags.
 */
#include "dxf/tags.h"

#include <charconv>

namespace bexel::dxf {

std::string HandleText(Handle handle) {
  char buffer[20];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, handle, 16);
  std::string text(buffer, result.ptr);
  // to_chars writes lower-case hex, so 255 becomes "FF" only after this loop.
  for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  return text;
}

Handle ParseHandle(std::string_view text) {
  Handle value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // Overflow, an empty text or any byte left over, a trailing space included, gives 0.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return 0;
  return value;
}

std::string NumberText(double value) {
  if (value == 0) return "0.0";  // also for -0
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // A whole number gains ".0" (5 gives "5.0"); one with an exponent is left as written.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

const std::string* FindTag(const Tags& tags, int code) {
  for (const Tag& tag : tags) {
    if (tag.code == code) return &tag.value;
  }
  return nullptr;
}

}  // namespace bexel::dxf
