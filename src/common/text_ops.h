#pragma once
// Small text operations of the member dialog's logic. Texts are UTF-8; "characters" in the
// functions that count them are code points (a malformed byte counts as one character).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bexel {

// The separator of the member result, the settings record and the section list line.
inline constexpr char kFieldSeparator = '\x01';

// The text without the characters that would break a stored record or data-file line: the
// field separator, carriage return and line feed.
std::string WithoutRecordBreaks(std::string_view text);

// Every occurrence of `from` replaced by `to` (`from` must not be empty).
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Every blank (space) removed.
std::string RemoveBlanks(std::string_view text);
// The pieces between the separators; an empty text gives one empty piece.
std::vector<std::string> SplitText(std::string_view text, char separator);
std::string JoinText(const std::vector<std::string>& pieces, char separator);

bool IsAsciiLetter(char c);
bool IsAsciiDigit(char c);
std::string ToUpperAscii(std::string_view text);
// Equal when compared without regard to the case of the letters A-Z.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The characters of a UTF-8 text, each as its bytes; a byte that starts no well-formed
// sequence is a character of its own.
std::vector<std::string_view> Characters(std::string_view text);
// The first `count` characters of the text.
std::string LeftChars(std::string_view text, std::size_t count);

}  // namespace bexel
