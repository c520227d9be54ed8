/*
 * Matches a text against a Like pattern by splitting both into UTF-8 characters and walking them,
 * backtracking only to the most recent "*".
 */
#include "common/like_pattern.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/text_ops.h"

namespace bexel {
namespace {

using Chars = std::vector<std::string_view>;

bool MatchOne(std::string_view c, std::string_view p) {
  if (p == "?") return true;
  if (p == "#") return c.size() == 1 && IsAsciiDigit(c[0]);
  return c == p;
}

// Backtracking over the last "*": linear enough for names of a few characters.
bool Match(const Chars& text, const Chars& pattern) {
  std::size_t t = 0, p = 0;
  // starP equal to pattern.size() means no "*" seen yet; after a mismatch past a star, the star
  // swallows one more text character and matching resumes just after the star.
  std::size_t starP = pattern.size(), starT = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == "*") {
      starP = p++;
      starT = t;
    } else if (p < pattern.size() && MatchOne(text[t], pattern[p])) {
      ++t;
      ++p;
    } else if (starP != pattern.size()) {
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == "*") ++p;
  return p == pattern.size();
}

}  // namespace

bool LikeMatches(std::string_view text, std::string_view pattern) {
  return Match(Characters(text), Characters(pattern));
}

}  // namespace bexel
