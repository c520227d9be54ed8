/*
 * Converts character positions between code points and UTF-16 units. A surrogate pair counts as
 * one code point, and an index past the end of the text is clamped to it.
 */
#include "win32ui/wide_text.h"

#include "win32ui/windows_api.h"

namespace bexel::win32ui {
namespace {

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

int CodePointIndex(std::wstring_view text, int utf16Index) {
  int points = 0;
  for (int i = 0; i < utf16Index && i < static_cast<int>(text.size()); ++i) {
    // A low surrogate ends a pair whose high half was already counted: in L"a😀b", UTF-16 index 3
    // gives 2.
    if (!IsLowSurrogate(text[static_cast<std::size_t>(i)])) ++points;
  }
  return points;
}

int Utf16Index(std::wstring_view text, int codePointIndex) {
  const int size = static_cast<int>(text.size());
  int i = 0;
  for (int points = 0; points < codePointIndex && i < size; ++points) {
    // A high surrogate with a unit after it steps over the whole pair: code point 2 of L"a😀b" is
    // unit 3.
    i += IsHighSurrogate(text[static_cast<std::size_t>(i)]) && i + 1 < size ? 2 : 1;
  }
  return i;
}

}  // namespace bexel::win32ui
