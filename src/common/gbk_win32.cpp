// Code page 936 through the Windows code-page functions, by way of UTF-16. A text that does not
// convert as a whole is converted again one character at a time to find where it stops.
#include <windows.h>

#include "common/gbk_convert.h"
#include "common/utf8.h"

namespace bexel::gbk_detail {
namespace {

constexpr UINT kCodePage936 = 936;

// The UTF-16 form of `input` in code page `from`, or nothing when a byte is no character there.
std::optional<std::wstring> Widen(UINT from, std::string_view input) {
  if (input.empty()) return std::wstring();
  const int size = static_cast<int>(input.size());
  const int length = ::MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, input.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, input.data(), size, wide.data(), length);
  return wide;
}

// `wide` in code page `to`, or nothing when a character has no exact form there.
std::optional<std::string> Narrow(UINT to, const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  BOOL usedDefault = FALSE;
  BOOL* lossy = to == CP_UTF8 ? nullptr : &usedDefault;  // UTF-8 takes no such flag
  const DWORD flags = to == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  const int length = ::WideCharToMultiByte(to, flags, wide.data(), size, nullptr, 0, nullptr, lossy);
  if (length <= 0 || usedDefault) return std::nullopt;
  std::string narrow(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(to, flags, wide.data(), size, narrow.data(), length, nullptr, lossy);
  if (usedDefault) return std::nullopt;
  return narrow;
}

std::optional<std::string> ConvertWhole(UINT from, UINT to, std::string_view input) {
  const std::optional<std::wstring> wide = Widen(from, input);
  if (!wide) return std::nullopt;
  return Narrow(to, *wide);
}

// The length of the character that starts at input[at]: a UTF-8 sequence, or one or two bytes
// of code page 936 (a lead byte 0x81..0xFE takes the next byte with it).
std::size_t CharacterLength(Direction direction, std::string_view input, std::size_t at) {
  if (direction == Direction::Utf8ToGbk) return Utf8SequenceLength(input, at);
  const auto lead = static_cast<unsigned char>(input[at]);
  if (lead >= 0x81 && lead <= 0xFE) return at + 1 < input.size() ? 2 : 0;
  return 1;
}

}  // namespace

std::optional<std::size_t> Convert(Direction direction, std::string_view input, std::string& output) {
  const UINT from = direction == Direction::Utf8ToGbk ? CP_UTF8 : kCodePage936;
  const UINT to = direction == Direction::Utf8ToGbk ? kCodePage936 : CP_UTF8;
  if (std::optional<std::string> whole = ConvertWhole(from, to, input)) {
    output = std::move(*whole);
    return std::nullopt;
  }
  output.clear();
  for (std::size_t at = 0; at < input.size();) {
    const std::size_t length = CharacterLength(direction, input, at);
    if (length == 0) return at;
    const std::optional<std::string> one = ConvertWhole(from, to, input.substr(at, length));
    if (!one) return at;
    output += *one;
    at += length;
  }
  return input.size();  // the pieces converted where the whole did not: report its end
}

}  // namespace bexel::gbk_detail
