#include "dxf/output.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/error.h"
#include "dxf/number.h"

namespace bexel::dxf {
namespace {

// A value that would not read back as written: the save stops before the file is touched.
[[noreturn]] void Unwritable(int code, const char* what) {
  throw RuntimeError(ErrorNumber::Automation, "无法保存：组码 " + std::to_string(code) + " " + what);
}

// The code lines of the codes DXF uses, made once: the code right-aligned in three columns,
// then CR LF.
struct CodeLine {
  char text[7];
  unsigned char size;
};
constexpr int kCodeLines = 1072;

constexpr std::array<CodeLine, kCodeLines> MakeCodeLines() {
  std::array<CodeLine, kCodeLines> lines{};
  for (int code = 0; code < kCodeLines; ++code) {
    CodeLine& line = lines[code];
    char digits[4] = {};
    int count = 0;
    for (int n = code; count == 0 || n > 0; n /= 10) digits[count++] = static_cast<char>('0' + n % 10);
    int size = 0;
    for (int pad = count; pad < 3; ++pad) line.text[size++] = ' ';
    while (count > 0) line.text[size++] = digits[--count];
    line.text[size++] = '\r';
    line.text[size++] = '\n';
    line.size = static_cast<unsigned char>(size);
  }
  return lines;
}
constexpr std::array<CodeLine, kCodeLines> kCodeLineTable = MakeCodeLines();

// The most a code line takes (a code outside the table included).
constexpr std::size_t kCodeRoom = 16;

inline char* EndLine(char* at) {
  at[0] = '\r';
  at[1] = '\n';
  return at + 2;
}

// A CR or LF in the value. Eight bytes at a time are looked at for one below 14 (CR is 13, LF
// 10), and only the few values with such a byte are searched for the two.
bool HasLineBreak(std::string_view value) {
  const char* text = value.data();
  const std::size_t size = value.size();
  constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
  const auto low = [](std::uint64_t word) { return ((word - kOnes * 14) & ~word & kHighs) != 0; };
  bool found = false;
  if (size >= 8) {
    std::uint64_t word;
    for (std::size_t i = 0; i + 8 <= size && !found; i += 8) {
      std::memcpy(&word, text + i, 8);
      found = low(word);
    }
    std::memcpy(&word, text + size - 8, 8);  // the last bytes, some of them again
    found = found || low(word);
  } else if (size >= 4) {
    std::uint32_t first, last;
    std::memcpy(&first, text, 4);
    std::memcpy(&last, text + size - 4, 4);
    found = low(first | static_cast<std::uint64_t>(last) << 32);
  } else {
    for (std::size_t i = 0; i < size; ++i) found = found || static_cast<unsigned char>(text[i]) < 14;
  }
  return found && (std::memchr(text, '\r', size) != nullptr || std::memchr(text, '\n', size) != nullptr);
}

// A code outside the table: right-aligned in three columns, the digits end at the third one
// (or later).
[[gnu::noinline]] char* PutOtherCode(char* at, int code) {
  const int width = code > -10 && code < 100 ? 2 : 3;  // codes 0 to 9 are in the table
  for (int pad = width; pad < 3; ++pad) *at++ = ' ';
  return EndLine(std::to_chars(at, at + 12, code).ptr);
}

}  // namespace

DxfOutput::DxfOutput() { Reserve(4096); }

DxfOutput::DxfOutput(Sink sink) : sink_(std::move(sink)) {
  buffer_.resize(kChunk);
  Use(0);
}

void DxfOutput::Use(std::size_t used) {
  at_ = buffer_.data() + used;
  limit_ = buffer_.data() + buffer_.size();
}

void DxfOutput::Reserve(std::size_t bytes) {
  if (sink_ || bytes <= buffer_.size()) return;
  const std::size_t used = at_ != nullptr ? Used() : 0;
  buffer_.resize(bytes);
  Use(used);
}

void DxfOutput::MakeRoom(std::size_t bytes) {
  if (sink_) {
    Flush();
    if (buffer_.size() < bytes) buffer_.resize(bytes);  // a value longer than a chunk
    Use(0);
    return;
  }
  const std::size_t used = Used();
  buffer_.resize(std::max(buffer_.size() * 2, used + bytes));
  Use(used);
}

void DxfOutput::Flush() {
  if (!sink_ || Used() == 0) return;
  const std::size_t used = Used();
  at_ = buffer_.data();  // the text is gone, whatever the sink does
  sink_(buffer_, used);
  if (buffer_.size() < kChunk) buffer_.resize(kChunk);
  Use(0);
}

std::string DxfOutput::Take() {
  buffer_.resize(Used());
  std::string text = std::move(buffer_);
  buffer_.clear();
  Use(0);
  return text;
}

inline char* DxfOutput::PutCode(char* at, int code) {
  if (code < 0 || code >= kCodeLines) [[unlikely]]
    return PutOtherCode(at, code);
  const CodeLine& line = kCodeLineTable[static_cast<std::size_t>(code)];
  std::memcpy(at, line.text, sizeof line.text);
  return at + line.size;
}

void DxfOutput::Text(int code, std::string_view value) {
  if (HasLineBreak(value)) Unwritable(code, "的值中含有换行符");
  char* at = PutCode(Room(kCodeRoom + value.size() + 2), code);
  if (!value.empty()) std::memcpy(at, value.data(), value.size());
  at_ = EndLine(at + value.size());
}

void DxfOutput::Number(int code, double value) {
  if (!std::isfinite(value)) Unwritable(code, "的数值不是有限数");
  char* at = PutCode(Room(kCodeRoom + kNumberRoom + 2), code);
  char* end = PutShortNumber(at, value);
  at_ = EndLine(end != nullptr ? end : PutSearchedNumber(at, value));
}

char* DxfOutput::PutSearchedNumber(char* at, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  if (!searched_) {
    searched_ = std::make_unique<SearchedNumber[]>(kSearchedNumbers);
    constexpr std::uint64_t kNoNumber = 0x7FF8000000000000u;  // a NaN, which is never written
    for (std::size_t i = 0; i < kSearchedNumbers; ++i) searched_[i].bits = kNoNumber;
  }
  SearchedNumber& entry = searched_[(bits * 0x9E3779B97F4A7C15u) >> 56];
  if (entry.bits == bits) {
    std::memcpy(at, entry.text, sizeof entry.text);
    return at + entry.size;
  }
  char* end = PutGeneralNumber(at, value);
  const auto size = static_cast<std::size_t>(end - at);
  if (size <= sizeof entry.text) {
    entry.bits = bits;
    entry.size = static_cast<unsigned char>(size);
    std::memcpy(entry.text, at, size);
  }
  return end;
}

void DxfOutput::Integer(int code, long long value) {
  char* at = PutCode(Room(kCodeRoom + 24), code);
  at_ = EndLine(std::to_chars(at, at + 21, value).ptr);
}

void DxfOutput::HandleTag(int code, Handle handle) {
  char* at = PutCode(Room(kCodeRoom + 24), code);
  static constexpr char kHex[] = "0123456789ABCDEF";
  const int digits = (67 - __builtin_clzll(handle | 1)) / 4;
  for (int i = digits - 1; i >= 0; --i) {
    at[i] = kHex[handle & 15];
    handle >>= 4;
  }
  at_ = EndLine(at + digits);
}

void DxfOutput::Point(int code, double x, double y, double z) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
    Number(code, x);  // refuses the first that is not finite
    Number(code + 10, y);
    Number(code + 20, z);
    return;
  }
  char* at = Room(3 * (kCodeRoom + kNumberRoom + 2));
  for (const double value : {x, y, z}) {
    at = PutCode(at, code);
    char* end = PutShortNumber(at, value);
    at = EndLine(end != nullptr ? end : PutSearchedNumber(at, value));
    code += 10;
  }
  at_ = at;
}

void DxfOutput::Point2(int code, double x, double y) {
  Number(code, x);
  Number(code + 10, y);
}

void DxfOutput::Write(const Tags& tags) {
  for (const Tag& tag : tags) Text(tag.code, tag.value);
}

}  // namespace bexel::dxf
