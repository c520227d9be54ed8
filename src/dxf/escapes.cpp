/*
 * Converts text to and from the "\U+XXXX" escape. DecodeUnicodeEscapes walks the text and asks
 * EscapeAt at each byte whether an escape starts there. If one does, it appends the escape's
 * character as UTF-8; if not, it copies the byte. EscapeAt reads the digits through EscapeValue
 * and joins surrogate pairs. AppendUnicodeEscape writes the reverse form, which ProtectBackslashes
 * uses to hide escape-like text from a later decode.
 */
#include "dxf/escapes.h"

#include <optional>

#include "common/error.h"

namespace bexel::dxf {
namespace {

constexpr std::string_view kLead = "\\U+";
constexpr std::size_t kShortLength = 7;  // "\U+XXXX"
constexpr std::size_t kLongLength = 11;  // "\U+XXXXXXXX"

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The value of the `digits` hex digits after the lead at `at`, when they are there.
std::optional<char32_t> EscapeValue(std::string_view text, std::size_t at, std::size_t digits) {
  // A tail that is too short or lacks the lead gives nothing, so callers can probe any position,
  // even near the end, without reading past the text.
  if (text.size() < at + kLead.size() + digits || text.compare(at, kLead.size(), kLead) != 0) return std::nullopt;
  char32_t value = 0;
  for (std::size_t i = at + kLead.size(); i < at + kLead.size() + digits; ++i) {
    const int digit = HexDigit(text[i]);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<char32_t>(digit);
  }
  return value;
}

// Standard UTF-8, one to four bytes by range: U+00E9 gives 0xC3 0xA9.
void AppendUtf8(char32_t c, std::string& out) {
  const auto put = [&](char32_t bits) { out += static_cast<char>(bits); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

[[noreturn]] void BadEscape(std::string_view escape) {
  throw RuntimeError(ErrorNumber::InvalidCall, "文字中的转义“" + std::string(escape) + "”不代表任何字符。");
}

// The character of the escape at `at` and the escape's length; nothing when no escape starts
// there.
std::optional<std::pair<char32_t, std::size_t>> EscapeAt(std::string_view text, std::size_t at) {
  const std::optional<char32_t> unit = EscapeValue(text, at, 4);
  if (!unit) return std::nullopt;
  const std::optional<char32_t> wide = EscapeValue(text, at, 8);
  // The eight-digit form wins only when it names a character beyond the BMP: "\U+0001F600" gives
  // U+1F600 with length 11, while "\U+00410042" falls back to U+0041 with length 7.
  if (wide && *wide >= 0x10000 && *wide <= 0x10FFFF) return std::pair{*wide, kLongLength};
  if (IsHighSurrogate(*unit)) {
    const std::optional<char32_t> low = EscapeValue(text, at + kShortLength, 4);
    if (!low || !IsLowSurrogate(*low)) BadEscape(text.substr(at, kShortLength));
    // Example: D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, length 14.
    return std::pair{0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00), 2 * kShortLength};
  }
  // A lone low surrogate or U+0000 throws, whereas an escape with a non-hex digit is simply kept
  // as text.
  if (*unit == 0 || IsLowSurrogate(*unit)) BadEscape(text.substr(at, kShortLength));
  return std::pair{*unit, kShortLength};
}

}  // namespace

void AppendUnicodeEscape(char32_t codePoint, std::string& out) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto unit = [&](char32_t value) {
    out += kLead;
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
  };
  if (codePoint < 0x10000) {
    unit(codePoint);
  } else {
    // Splits into a surrogate pair: U+1F600 becomes D83D and DE00.
    unit(0xD800 + ((codePoint - 0x10000) >> 10));
    unit(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
  }
}

std::string ProtectBackslashes(std::string_view utf8) {
  if (utf8.find(kLead) == std::string_view::npos) return std::string(utf8);
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Only the backslash is replaced, by "\U+005C", and the rest is copied. So "\U+0041" becomes
    // "\U+005CU+0041", which decodes back to a backslash followed by "U+0041".
    if (EscapeValue(utf8, i, 4)) {
      AppendUnicodeEscape(U'\\', out);
    } else {
      out += utf8[i];
    }
  }
  return out;
}

std::string DecodeUnicodeEscapes(std::string_view utf8) {
  // With no lead anywhere there is no escape, and the text is copied as it is.
  if (utf8.find(kLead) == std::string_view::npos) return std::string(utf8);
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    if (const auto escape = EscapeAt(utf8, i)) {
      AppendUtf8(escape->first, out);
      i += escape->second;
    } else {
      out += utf8[i++];
    }
  }
  return out;
}

}  // namespace bexel::dxf
