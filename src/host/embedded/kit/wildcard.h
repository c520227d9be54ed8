#pragma once
// The CAD host's wildcard matching (group-code filters, wcmatch).
//
//   #      one digit 0-9                    @      one letter A-Z or a-z
//   .      one character that is neither    ?      any one character
//          an ASCII letter nor a digit      *      any run of characters, also none
//   [...]  one of the listed characters     [~...] one character not listed
//          (ranges such as a-z; a "]" right after "[" or "[~" and a "-" at either end
//          are listed characters)
//   `      the next character stands for itself
//   ~      at the start of a pattern: the text must not match the rest
//   ,      separates alternative patterns; the text matches when one of them matches
//
// Matching is case-sensitive and works on characters, not bytes: one Chinese character is
// one character. An alternative with a "[" that is never closed matches nothing.
#include <string_view>

namespace bexel::host::kit {

bool WildcardMatch(std::string_view text, std::string_view pattern);

}  // namespace bexel::host::kit
