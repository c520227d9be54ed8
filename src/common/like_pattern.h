#pragma once
// The platform's Like operator for the few wildcards the member names use: "?" one character,
// "#" one digit 0-9, "*" any run of characters (also none); every other pattern character
// stands for itself. Characters are UTF-8 code points, so "?" matches one Chinese character.
#include <string_view>

namespace bexel {

bool LikeMatches(std::string_view text, std::string_view pattern);

}  // namespace bexel
