#pragma once
// UTF-8, the one decoder of the tree. One code point is one character. Well-formed means no
// stray or truncated sequence, no overlong form, no surrogate and nothing beyond U+10FFFF.
#include <cstddef>
#include <string>
#include <string_view>

namespace bexel {

// Length of the well-formed sequence that starts at text[at], 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at = 0);

bool IsValidUtf8(std::string_view text);

// The characters of a UTF-8 text; malformed UTF-8 raises the invalid-call error.
std::u32string DecodeUtf8(std::string_view text);

// A byte that starts no well-formed sequence decodes as kStrayByteBase + byte, outside
// Unicode, so that it still compares exactly.
inline constexpr char32_t kStrayByteBase = 0x110000;
// The characters of any text: stray bytes as above (for matching and laying out texts that
// came from elsewhere).
std::u32string DecodeUtf8Lenient(std::string_view text);

std::string EncodeUtf8(std::u32string_view text);

}  // namespace bexel
