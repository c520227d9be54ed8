#include "dxf/tokens.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "common/error.h"

namespace bexel::dxf {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The next line without its line end, one byte at a time (see NextLine).
inline bool NextLineBytewise(const char*& at, const char* end, std::string_view& line, bool& carriageReturn) {
  if (at == end) return false;
  const char* start = at;
  const char* stop = at;
  int returns = 0;
  while (stop != end && *stop != '\n') {
    returns += *stop == '\r';
    ++stop;
  }
  at = stop != end ? stop + 1 : end;
  if (stop != start && stop[-1] == '\r') {
    --stop;
    --returns;
  }
  carriageReturn = returns > 0;
  line = std::string_view(start, static_cast<std::size_t>(stop - start));
  return true;
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// The high bit of each byte of `word` that equals `byte`. The lowest bit set is always right;
// above a matching byte, others may be set that do not match.
inline std::uint64_t Matching(std::uint64_t word, unsigned char byte) {
  const std::uint64_t x = word ^ (kEveryByte * byte);
  return (x - kEveryByte) & ~x & kHighBits;
}

// The byte of the lowest bit set.
inline int FirstByte(std::uint64_t bits) { return std::countr_zero(bits) / 8; }

// The next line without its line end; false at the end of the text. `carriageReturn`: the
// line holds a carriage return other than the one before its line feed. Eight bytes at a time:
// a line of a DXF file is a few bytes to a few dozen.
inline bool NextLine(const char*& at, const char* end, std::string_view& line, bool& carriageReturn) {
  if constexpr (std::endian::native != std::endian::little) {
    return NextLineBytewise(at, end, line, carriageReturn);
  } else {
    const char* start = at;
    bool lone = false;     // a carriage return not before the line feed, in the words passed
    bool pending = false;  // the last byte of the word before was a carriage return
    for (const char* p = start; end - p >= 8; p += 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      const std::uint64_t feeds = Matching(word, '\n');
      const std::uint64_t returns = Matching(word, '\r');
      if (feeds == 0) {
        // Any carriage return here but in the last byte is a lone one (a bit set above the
        // lowest stands above a true one); one in the last byte is lone unless the line feed
        // follows.
        lone = lone || pending || (returns != 0 && FirstByte(returns) < 7);
        pending = returns != 0 && FirstByte(returns) == 7;
        continue;
      }
      const int feed = FirstByte(feeds);
      const std::uint64_t before = feed == 0 ? 0 : returns & ((std::uint64_t{1} << (8 * feed)) - 1);
      lone = lone || (pending && feed != 0) || (before != 0 && FirstByte(before) < feed - 1);
      const char* stop = p + feed;
      at = stop + 1;
      if (stop != start && stop[-1] == '\r') --stop;
      carriageReturn = lone;
      line = std::string_view(start, static_cast<std::size_t>(stop - start));
      return true;
    }
    // The last bytes of the text: the line again from its start.
    return NextLineBytewise(at, end, line, carriageReturn);
  }
}

std::string Shown(std::string_view value) {
  constexpr std::size_t kMost = 40;
  return value.size() <= kMost ? std::string(value) : std::string(value.substr(0, kMost)) + "…";
}

template <class T>
bool ParseNumber(std::string_view text, T& value) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

[[noreturn]] void BadNumber(int code, std::uint32_t line, std::string_view value, const char* what) {
  BadFile(AtLine(line) + "组码 " + std::to_string(code) + " 的" + what + "“" + Shown(value) + "”无效");
}

}  // namespace

void BadFile(const std::string& why) { throw RuntimeError(ErrorNumber::Automation, "无法读取 DXF 文件：" + why); }

std::string AtLine(std::uint32_t line) { return line == 0 ? std::string() : "第 " + std::to_string(line) + " 行："; }

Tokenizer::Tokenizer(std::string_view bytes) {
  // A binary DXF file opens with a 22-byte sentinel whose last 15 bytes are these.
  if (bytes.size() >= 22 && bytes.substr(7, 15) == std::string_view("Binary DXF\r\n\x1a\0", 15)) {
    BadFile("不支持二进制 DXF 文件");
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (bytes.size() >= 0xFFFFFFF0u) BadFile("文件太大");
  at_ = bytes.data();
  end_ = at_ + bytes.size();
  line_ = 0;
}

Tokenizer::Tokenizer(std::string_view part, std::uint32_t firstLine)
    : at_(part.data()), end_(part.data() + part.size()), line_(firstLine - 1) {}

bool Tokenizer::Next(TagView& tag) {
  std::string_view codeLine, valueLine;
  bool carriageReturn = false;
  while (NextLine(at_, end_, codeLine, carriageReturn)) {
    ++line_;
    std::string_view code = codeLine;
    // The usual form: up to three digits right-aligned.
    int value = 0;
    const char* p = code.data();
    const char* q = p + code.size();
    while (p != q && *p == ' ') ++p;
    const char* digits = p;
    while (p != q && *p >= '0' && *p <= '9' && p - digits < 5) value = value * 10 + (*p++ - '0');
    if (p == digits || p != q) {
      code = Trim(code);
      if (code.empty() && at_ == end_) return false;  // a last empty line
      if (!ParseNumber(code, value)) BadFile(AtLine(line_) + "应为组码，却是“" + Shown(code) + "”");
    }
    if (value < kLowestGroupCode || value > kHighestGroupCode) {
      BadFile(AtLine(line_) + "组码 " + std::to_string(value) + " 不是有效的 DXF 组码");
    }
    if (!NextLine(at_, end_, valueLine, carriageReturn)) BadFile(AtLine(line_) + "组码没有值，文件不完整");
    ++line_;
    if (carriageReturn) BadFile(AtLine(line_) + "值中含有单独的回车符");
    if (value == kCommentCode) continue;
    tag = {value, line_ - 1, valueLine};
    return true;
  }
  return false;
}

namespace {

TagViews SplitAll(Tokenizer& tokenizer, std::size_t bytes) {
  TagViews tags;
  tags.reserve(bytes / 14 + 16);
  TagView tag;
  while (tokenizer.Next(tag)) tags.push_back(tag);
  return tags;
}

}  // namespace

TagViews SplitTags(std::string_view bytes) {
  Tokenizer tokenizer(bytes);
  return SplitAll(tokenizer, bytes.size());
}

TagViews SplitTags(std::string_view part, std::uint32_t firstLine) {
  Tokenizer tokenizer(part, firstLine);
  return SplitAll(tokenizer, part.size());
}

double TagNumber(const TagView& tag) {
  double value = 0;
  if (!ParseNumber(tag.value, value) || !std::isfinite(value)) BadNumber(tag.code, tag.line, tag.value, "数值");
  return value;
}

long TagInteger(const TagView& tag) {
  long value = 0;
  if (!ParseNumber(tag.value, value)) BadNumber(tag.code, tag.line, tag.value, "整数");
  return value;
}

double TagNumber(const Tag& tag) { return TagNumber(TagView{tag.code, 0, tag.value}); }
long TagInteger(const Tag& tag) { return TagInteger(TagView{tag.code, 0, tag.value}); }

Tags OwnTags(const TagView* begin, const TagView* end) {
  Tags tags;
  tags.reserve(static_cast<std::size_t>(end - begin));
  for (const TagView* tag = begin; tag != end; ++tag) tags.push_back({tag->code, std::string(tag->value)});
  return tags;
}

}  // namespace bexel::dxf
