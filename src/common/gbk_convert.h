#pragma once
// The platform's converter between UTF-8 and code page 936, behind Utf8ToGbk and GbkToUtf8:
// glibc's iconv on Linux (gbk_iconv.cpp), the Windows code-page functions on Windows
// (gbk_win32.cpp).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bexel::gbk_detail {

enum class Direction { Utf8ToGbk, GbkToUtf8 };

// Converts all of `input` into `output`; returns the offset of the first byte it could not
// convert, or nothing when the whole text converted.
std::optional<std::size_t> Convert(Direction direction, std::string_view input, std::string& output);

}  // namespace bexel::gbk_detail
