#include "host/embedded/kit/wildcard.h"

#include <gtest/gtest.h>

namespace bexel::host::kit {
namespace {

struct Case {
  const char* text;
  const char* pattern;
  bool match;
};

// The filter that reads section texts out of a drawing.
constexpr const char* kSpecFilter = "@[A-Za-z0-9(]#*[Xx]##*[Xx]#*[Xx]#*";

TEST(WildcardMatch, Cases) {
  // clang-format off
  const Case cases[] = {
      {"H400~300x200x6x10/12", kSpecFilter, true},
      {"H(400~300)x200x6x10", kSpecFilter, true},
      {"GL500x250/200x8x12/14", kSpecFilter, true},
      {"h300X200X6X8-1", kSpecFilter, true},
      {"300x200x6x8", kSpecFilter, false},
      {"HX1", kSpecFilter, false},
      {"H(400～300)x200x6x10", kSpecFilter, true},
      {"钢H400x200x6x8", kSpecFilter, false},
      {"H400x2x6x8", kSpecFilter, false},  // "##" needs two digits after the first x
      // single-character classes
      {"a1", "@#", true},
      {"11", "@#", false},
      {"-", ".", true},
      {"中", ".", true},  // a Chinese character is neither an ASCII letter nor a digit
      {"x", ".", false},
      {"中", "?", true},
      {"中文", "?", false},
      {"中文", "??", true},
      {"H型钢", "H?钢", true},
      {"H型钢", "H*", true},
      {"", "*", true},
      {"", "?", false},
      {"abc", "a*b*c*", true},
      {"abc", "*c", true},
      {"abd", "*c", false},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*c", false},
      // brackets
      {"b", "[abc]", true},
      {"d", "[abc]", false},
      {"m", "[a-z]", true},
      {"M", "[a-z]", false},
      {"d", "[~abc]", true},
      {"b", "[~abc]", false},
      {"-", "[a-]", true},
      {"]", "[]a]", true},
      {"乙", "[甲乙]", true},
      {"a", "[abc", false},  // never closed
      // negation, alternatives, escapes, case
      {"abc", "~a*", false},
      {"xbc", "~a*", true},
      {"DIM", "LINE,DIM,TEXT", true},
      {"ARC", "LINE,DIM,TEXT", false},
      {"a,b", "a`,b", true},
      {"a*b", "a`*b", true},
      {"axb", "a`*b", false},
      {"#", "`#", true},
      {"1", "`#", false},
      {",", "[,]", true},
      {"text", "TEXT", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(WildcardMatch(c.text, c.pattern), c.match) << '"' << c.text << "\" against \"" << c.pattern << '"';
  }
}

}  // namespace
}  // namespace bexel::host::kit
