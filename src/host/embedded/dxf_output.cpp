#include "host/embedded/dxf_output.h"

#include <charconv>

namespace bexel::host::embedded {

void DxfOutput::Text(int code, std::string_view value) {
  char buffer[8];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, code).ptr;
  for (auto width = end - buffer; width < 3; ++width) text_ += ' ';
  text_.append(buffer, end);
  text_ += "\r\n";
  text_ += value;
  text_ += "\r\n";
}

void DxfOutput::Number(int code, double value) { Text(code, NumberText(value)); }

void DxfOutput::Integer(int code, long long value) {
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  Text(code, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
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
