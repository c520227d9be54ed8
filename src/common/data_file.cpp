/*
 * Reads and writes the quoted-line data files. ReadQuotedLines decodes the GBK bytes, splits them
 * at LF, drops a trailing CR and takes each line's quoted string; ReadQuotedStrings keeps exactly
 * the first count of them. WriteQuotedLines refuses any string that holds CR or LF, quotes each
 * one, ends it with CR LF, and hands the GBK text to WriteFileAtomically.
 */
#include "common/data_file.h"

#include <string_view>

#include "common/error.h"
#include "common/file_bytes.h"
#include "common/gbk.h"
#include "common/numbers.h"

namespace bexel {
namespace {

namespace fs = std::filesystem;

// The string of one line: what stands between its first and last double quote; after a lone
// quote, the rest of the line; without quotes, the trimmed line.
std::string QuotedStringOf(std::string_view line) {
  const auto first = line.find('"');
  if (first == std::string_view::npos) return Trim(line);
  const auto last = line.rfind('"');
  // For example, in `x "a"b" y` the first quote is at 2 and the last at 6, giving `a"b`.
  if (last == first) return std::string(line.substr(first + 1));
  return std::string(line.substr(first + 1, last - first - 1));
}

}  // namespace

std::vector<std::string> ReadQuotedLines(const fs::path& file) {
  const std::string text = GbkToUtf8(ReadFileBytes(file));
  std::vector<std::string> strings;
  std::string_view rest = text;
  // Text that ends in a newline adds no empty last string, but a blank line in the middle gives an
  // empty string. An empty file gives no strings.
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    strings.push_back(QuotedStringOf(line));
  }
  return strings;
}

std::vector<std::string> ReadQuotedStrings(const fs::path& file, std::size_t count) {
  std::vector<std::string> strings = ReadQuotedLines(file);
  // Lines beyond count are dropped by the resize.
  if (strings.size() < count) Raise(ErrorNumber::InputPastEnd);
  strings.resize(count);
  return strings;
}

void WriteQuotedLines(const fs::path& file, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    // Every line is checked before anything is written, so a refused line leaves the file
    // untouched.
    if (line.find_first_of("\r\n") != std::string::npos) {
      throw RuntimeError(ErrorNumber::InvalidCall, "数据文件的一行中不能含有换行符。");
    }
    text += '"' + line + "\"\r\n";
  }
  WriteFileAtomically(file, Utf8ToGbk(text));
}

}  // namespace bexel
