/*
 * DxfOutput builds each group tag in `text_`: Code writes the right-aligned code line, then the
 * value methods append the value and CR LF. With a sink, Code hands the buffer over once it
 * reaches kChunk, so a chunk ends between tags. Flush hands over whatever remains.
 */
#include "host/embedded/dxf_output.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "host/embedded/refusal.h"

namespace bexel::host::embedded {
namespace {

inline void Append(std::string& text, const char* begin, const char* end) {
  text.append(begin, static_cast<std::size_t>(end - begin));
}

}  // namespace

void DxfOutput::Flush() {
  if (!sink_ || text_.empty()) return;
  sink_(text_);
  text_.clear();
}

void DxfOutput::Code(int code) {
  // Flushing here, before a code line, keeps each tag's code and value in the same chunk.
  if (text_.size() >= kChunk && sink_) Flush();
  char buffer[16] = {' ', ' '};
  // Right-aligned in three columns: the digits end at the third one (or later).
  const int width = code >= 0 && code < 10 ? 1 : code > -10 && code < 100 ? 2 : 3;
  char* digits = buffer + (3 - width);
  char* end = std::to_chars(digits, buffer + 12, code).ptr;
  *end++ = '\r';
  *end++ = '\n';
  Append(text_, buffer, end);
}

void DxfOutput::Text(int code, std::string_view value) {
  bool lineBreak = false;
  // The whole value is checked before its code line is written.
  for (char c : value) lineBreak |= c == '\r' || c == '\n';
  if (lineBreak) Refuse("无法保存：组码 " + std::to_string(code) + " 的值中含有换行符");
  Code(code);
  text_.append(value);
  text_.append("\r\n", 2);
}

void DxfOutput::Number(int code, double value) {
  if (!std::isfinite(value)) Refuse("无法保存：组码 " + std::to_string(code) + " 的数值不是有限数");
  Code(code);
  // -0 compares equal to 0, so it is written "0.0" rather than "-0".
  if (value == 0) {
    text_.append("0.0\r\n", 5);  // also for -0
    return;
  }
  char buffer[40];
  // Four bytes stay free for ".0" and CR LF. For example, 3 becomes "3" and then "3.0", while
  // 1e+20 keeps its exponent and gets no ".0".
  auto result = std::to_chars(buffer, buffer + sizeof buffer - 4, value);
  char* end = result.ptr;
  if (std::memchr(buffer, '.', static_cast<std::size_t>(end - buffer)) == nullptr &&
      std::memchr(buffer, 'e', static_cast<std::size_t>(end - buffer)) == nullptr) {
    *end++ = '.';
    *end++ = '0';
  }
  *end++ = '\r';
  *end++ = '\n';
  Append(text_, buffer, end);
}

void DxfOutput::Integer(int code, long long value) {
  Code(code);
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer - 2, value).ptr;
  *end++ = '\r';
  *end++ = '\n';
  Append(text_, buffer, end);
}

void DxfOutput::HandleTag(int code, Handle handle) {
  Code(code);
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer - 2, handle, 16).ptr;
  for (char* c = buffer; c != end; ++c) {
    // Handles are written in upper-case hex, so 255 becomes "ff" and then "FF".
    if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
  }
  *end++ = '\r';
  *end++ = '\n';
  Append(text_, buffer, end);
}

void DxfOutput::Point(int code, const Point3& point) {
  Number(code, point.x);
  Number(code + 10, point.y);
  Number(code + 20, point.z);
}

void DxfOutput::Point2(int code, double x, double y) {
  Number(code, x);
  Number(code + 10, y);
}

void DxfOutput::Write(const Tags& tags) {
  for (const Tag& tag : tags) Text(tag.code, tag.value);
}

}  // namespace bexel::host::embedded
