#pragma once
// Code page 936 (GBK), the ANSI code page of the files and drawings the tool shares with the
// platform it comes from. Inside the program every text is UTF-8.
#include <string>
#include <string_view>

namespace bexel {

// UTF-8 to code page 936. A character that code page 936 cannot hold raises a RuntimeError
// (never dropped or replaced silently); so does malformed UTF-8.
std::string Utf8ToGbk(std::string_view utf8);
// Code page 936 to UTF-8. Bytes that are no GBK character raise a RuntimeError.
std::string GbkToUtf8(std::string_view gbk);

}  // namespace bexel
