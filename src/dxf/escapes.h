#pragma once
// The escape "\U+XXXX" of DXF text: the character whose UTF-16 unit is XXXX (four hex digits;
// a character beyond the BMP as a surrogate pair, "\U+D83D\U+DE00"). Files hold it for the
// characters their code page lacks, and CAD programs show the character wherever a text holds
// the escape.
#include <string>
#include <string_view>

namespace bexel::dxf {

// Appends the escape of `codePoint` (upper-case hex digits, as CAD programs write it).
void AppendUnicodeEscape(char32_t codePoint, std::string& out);

// `utf8` with every backslash that would start an escape written as the escape "\U+005C" of
// the backslash itself, so that a text holding "\U+0041" as such reads back unchanged.
std::string ProtectBackslashes(std::string_view utf8);

// `utf8` with its escapes replaced by their characters. Lower-case hex digits count too, and
// so does the eight-digit form of a character beyond the BMP ("\U+0001f600") that some
// programs write. An escape of U+0000 or of half a surrogate pair is a RuntimeError: no text
// holds such a character.
std::string DecodeUnicodeEscapes(std::string_view utf8);

}  // namespace bexel::dxf
