/*
 * Splits the text of an ASCII DXF file into code/value tags and reads tag values as numbers.
 * SplitTags reads the text two lines at a time with NextLine. It trims the code line and parses it
 * as an integer, and keeps the value line untrimmed. Trim is applied to codes and to numeric
 * values, never to the stored value text. Every failure goes through BadFile, which refuses with a
 * message that names the line number or the group code.
 */
#include "host/embedded/dxf_tokens.h"

#include <charconv>
#include <cmath>

#include "host/embedded/refusal.h"

namespace bexel::host::embedded {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The next line without its line end; false at the end of the text.
bool NextLine(std::string_view& rest, std::string_view& line) {
  if (rest.empty()) return false;
  std::size_t end = rest.find('\n');
  line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  // Drops the carriage return of a CRLF line end, so files with either line end split alike. A
  // final newline leaves `rest` empty, so no extra empty line follows it.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

}  // namespace

void BadFile(const std::string& why) { Refuse("无法读取 DXF 文件：" + why); }

Tags SplitTags(std::string_view bytes) {
  // A binary DXF file opens with a 22-byte sentinel whose last 15 bytes are these.
  if (bytes.size() >= 22 && bytes.substr(7, 15) == std::string_view("Binary DXF\r\n\x1a\0", 15)) {
    BadFile("不支持二进制 DXF 文件");
  }
  // A UTF-8 byte order mark is dropped so that the first group code parses.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  Tags tags;
  // A rough guess of one tag per twelve bytes; it only reserves space, and the vector still grows
  // past it.
  tags.reserve(bytes.size() / 12);
  std::string_view rest = bytes, codeLine, valueLine;
  std::size_t lineNumber = 0;
  while (NextLine(rest, codeLine)) {
    ++lineNumber;
    std::string_view code = Trim(codeLine);
    if (code.empty() && rest.empty()) break;  // a last empty line
    int value = 0;
    auto result = std::from_chars(code.data(), code.data() + code.size(), value);
    // from_chars must use up the whole trimmed code: "10x" or "1.5" stops early at 'x' or '.', and
    // is refused.
    if (code.empty() || result.ec != std::errc() || result.ptr != code.data() + code.size()) {
      BadFile("第 " + std::to_string(lineNumber) + " 行应为组码");
    }
    if (!NextLine(rest, valueLine)) BadFile("第 " + std::to_string(lineNumber) + " 行的组码没有值，文件不完整");
    ++lineNumber;
    tags.push_back({value, std::string(valueLine)});
  }
  return tags;
}

double TagNumber(const Tag& tag) {
  std::string_view text = Trim(tag.value);
  double value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Out-of-range values fail through `ec`. from_chars accepts "inf" and "nan", so isfinite refuses
  // those.
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
    BadFile("组码 " + std::to_string(tag.code) + " 的数值“" + tag.value + "”无效");
  }
  return value;
}

long TagInteger(const Tag& tag) {
  std::string_view text = Trim(tag.value);
  long value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    BadFile("组码 " + std::to_string(tag.code) + " 的整数“" + tag.value + "”无效");
  }
  return value;
}

}  // namespace bexel::host::embedded
