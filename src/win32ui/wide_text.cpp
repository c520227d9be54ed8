#include "win32ui/wide_text.h"

#include "win32ui/windows_api.h"

namespace bexel::win32ui {
namespace {

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Narrow(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

int CodePointIndex(std::wstring_view text, int utf16Index) {
  int points = 0;
  for (int i = 0; i < utf16Index && i < static_cast<int>(text.size()); ++i) {
    if (!IsLowSurrogate(text[static_cast<std::size_t>(i)])) ++points;
  }
  return points;
}

int Utf16Index(std::wstring_view text, int codePointIndex) {
  const int size = static_cast<int>(text.size());
  int i = 0;
  for (int points = 0; points < codePointIndex && i < size; ++points) {
    i += IsHighSurrogate(text[static_cast<std::size_t>(i)]) && i + 1 < size ? 2 : 1;
  }
  return i;
}

}  // namespace bexel::win32ui
