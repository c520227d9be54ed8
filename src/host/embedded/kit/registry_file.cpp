/*
 * Converts the per-user registry between its in-memory form and its text form, and loads and saves
 * that text on disk. FormatRegistry writes a comment line, then each key as a bracketed path
 * followed by one quoted name=data line per value. ParseRegistry reads that text back line by
 * line, creating keys through CreateKey and merging each value into the most recent key, and
 * throws with the source and line number at the first line it cannot read. LoadRegistryFile and
 * SaveRegistryFile add the file reading, and the temporary-file write and rename.
 */
#include "host/embedded/kit/registry_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/error.h"
#include "common/utf8.h"

namespace bexel::host::kit {
namespace {

constexpr std::string_view kFileComment = "; per-user registry, HKEY_CURRENT_USER";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // an editor may put one first

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Backslash and quote are escaped, newline, carriage return and tab become \n \r \t, and other
// control bytes and bytes where Utf8SequenceLength reports 0 become \xHH; well-formed sequences
// are copied whole. For example, byte 0x01 is written as \x01.
std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = Utf8SequenceLength(text, i);
    if (c == '\\' || c == '"') {
      out += {'\\', static_cast<char>(c)};
    } else if (c == '\n' || c == '\r' || c == '\t') {
      out += {'\\', c == '\n' ? 'n' : c == '\r' ? 'r' : 't'};
    } else if (length == 0 || IsControl(c)) {
      out += {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
    } else {
      out.append(text.substr(i, length));
      i += length;
      continue;
    }
    ++i;
  }
  return out + "\"";
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The quoted string at line[at] (at the opening quote); `at` ends after the closing quote.
std::optional<std::string> Unquote(std::string_view line, std::size_t& at) {
  // Nothing is returned for a missing opening quote, an unknown escape, a cut-off \x escape or a
  // missing closing quote, and the caller reports the line as corrupt.
  if (at >= line.size() || line[at] != '"') return std::nullopt;
  std::string out;
  for (++at; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '"') {
      ++at;
      return out;
    }
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    if (++at >= line.size()) return std::nullopt;
    switch (line[at]) {
      case '\\':
      case '"': out.push_back(line[at]); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case 'x': {
        if (at + 2 >= line.size()) return std::nullopt;
        const int hi = HexDigit(line[at + 1]), lo = HexDigit(line[at + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Any byte can be rebuilt, for example \x7F gives 7*16+15 = 127, so every \xHH that Quoted
        // writes reads back as the same byte.
        out.push_back(static_cast<char>(hi * 16 + lo));
        at += 2;
        break;
      }
      default: return std::nullopt;
    }
  }
  return std::nullopt;
}

// A path is refused when it is empty, not UTF-8, holds a control byte, starts or ends with a
// backslash, or has two backslashes in a row, so every backslash separates two non-empty parts.
bool IsValidKeyPath(std::string_view path) {
  if (path.empty() || !IsValidUtf8(path)) return false;
  if (std::any_of(path.begin(), path.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); }))
    return false;
  return path.front() != '\\' && path.back() != '\\' && path.find("\\\\") == std::string_view::npos;
}

[[noreturn]] void Corrupt(const std::string& where, std::size_t lineNumber) {
  throw RuntimeError(ErrorNumber::PathFileAccess,
                     "注册表文件已损坏：" + where + "，第 " + std::to_string(lineNumber) + " 行");
}

// `"name"="data"` with nothing after it but blanks.
std::optional<RegistryValue> ParseValueLine(std::string_view line) {
  std::size_t at = 0;
  auto name = Unquote(line, at);
  if (!name || at >= line.size() || line[at] != '=') return std::nullopt;
  ++at;
  auto data = Unquote(line, at);
  if (!data || line.find_first_not_of(" \t", at) != std::string_view::npos) return std::nullopt;
  return RegistryValue{std::move(*name), std::move(*data)};
}

// A repeated name within a key, compared case-insensitively, replaces the earlier data but keeps
// the earlier spelling and position, so the last line for a name wins.
void SetValue(RegistryKey& key, RegistryValue value) {
  for (auto& existing : key.values) {
    if (SameName(existing.name, value.name)) {
      existing.data = std::move(value.data);
      return;
    }
  }
  key.values.push_back(std::move(value));
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

RegistryKey* RegistryContents::FindKey(std::string_view path) {
  const auto found =
      std::find_if(keys.begin(), keys.end(), [&](const RegistryKey& k) { return SameName(k.path, path); });
  return found == keys.end() ? nullptr : &*found;
}

const RegistryKey* RegistryContents::FindKey(std::string_view path) const {
  return const_cast<RegistryContents*>(this)->FindKey(path);
}

RegistryKey& RegistryContents::CreateKey(std::string_view path) {
  if (!IsValidKeyPath(path)) throw RuntimeError(ErrorNumber::InvalidCall, "注册表项的名称无效：" + std::string(path));
  // Each backslash ends a parent path, so for A\B\C the keys A and A\B are appended before C, each
  // only when missing, and parents come before their children in file order.
  for (std::size_t end = path.find('\\'); end != std::string_view::npos; end = path.find('\\', end + 1)) {
    if (FindKey(path.substr(0, end)) == nullptr) keys.push_back({std::string(path.substr(0, end)), {}});
  }
  // An existing key keeps the spelling it was created with; the reference points into keys and is
  // only valid until the vector grows.
  if (RegistryKey* key = FindKey(path)) return *key;
  return keys.emplace_back(RegistryKey{std::string(path), {}});
}

std::string FormatRegistry(const RegistryContents& contents) {
  std::string text = std::string(kFileComment) + "\n";
  for (const auto& key : contents.keys) {
    text += "\n[" + key.path + "]\n";
    for (const auto& value : key.values) text += Quoted(value.name) + "=" + Quoted(value.data) + "\n";
  }
  return text;
}

RegistryContents ParseRegistry(std::string_view text, const std::string& where) {
  RegistryContents contents;
  RegistryKey* current = nullptr;
  std::size_t lineNumber = 0;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Using start <= size reads a last line that has no newline; after a trailing newline, the last
  // pass sees an empty line and skips it.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    // Blank lines and lines whose first non-blank character is ';' are skipped before the UTF-8
    // check.
    if (first == std::string_view::npos || line[first] == ';') continue;
    line.remove_prefix(first);
    if (!IsValidUtf8(line)) Corrupt(where, lineNumber);
    if (line.front() == '[') {
      // The path lies between '[' and the last non-blank character, which must be ']'; for "[A\B]
      // " close is 4 and the path is "A\B".
      const std::size_t close = line.find_last_not_of(" \t");
      const std::string_view path = line.substr(1, close - 1);
      if (line[close] != ']' || !IsValidKeyPath(path)) Corrupt(where, lineNumber);
      current = &contents.CreateKey(path);
    } else {
      auto value = ParseValueLine(line);
      if (!value || current == nullptr) Corrupt(where, lineNumber);
      SetValue(*current, std::move(*value));
    }
  }
  return contents;
}

RegistryContents LoadRegistryFile(const std::filesystem::path& file) {
  std::error_code error;
  // A file that does not exist is empty contents, but only when the existence check itself
  // succeeded; otherwise the read below reports the failure.
  if (!std::filesystem::exists(file, error) && !error) return {};
  std::ifstream in(file, std::ios::binary);
  const std::string text(in ? std::istreambuf_iterator<char>(in) : std::istreambuf_iterator<char>(), {});
  if (!in || in.bad()) throw RuntimeError(ErrorNumber::PathFileAccess, "无法读取注册表文件：" + file.string());
  return ParseRegistry(text, file.string());
}

void SaveRegistryFile(const std::filesystem::path& file, const RegistryContents& contents) {
  const std::string text = FormatRegistry(contents);
  // The process id keeps temporaries of concurrent saves apart, and the same directory keeps the
  // rename within one place.
  const std::filesystem::path temporary = file.string() + ".tmp" + std::to_string(::getpid());
  // Removing the temporary before throwing leaves the target file as it was.
  const auto fail = [&] {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw RuntimeError(ErrorNumber::PathFileAccess, "无法写入注册表文件：" + file.string());
  };
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (out == nullptr) fail();
  // The data is flushed and synced to disk before the rename makes it the registry file.
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                       ::fsync(::fileno(out)) == 0;
  if (std::fclose(out) != 0 || !written) fail();
  std::filesystem::rename(temporary, file, error);
  if (error) fail();
}

}  // namespace bexel::host::kit
