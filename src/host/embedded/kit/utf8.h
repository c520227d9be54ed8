#pragma once
// UTF-8 decoding shared by the glyph layout, the wildcard matcher and the registry file. One
// code point is one character; a byte that does not start a well-formed sequence stands for
// itself as the code point kStrayByteBase + byte, outside Unicode, so that it still compares
// exactly.
#include <string>
#include <string_view>

namespace bexel::host::kit {

inline constexpr char32_t kStrayByteBase = 0x110000;

std::u32string DecodeUtf8(std::string_view text);

// Length of the well-formed UTF-8 sequence that starts at text[at], 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view text);

}  // namespace bexel::host::kit
