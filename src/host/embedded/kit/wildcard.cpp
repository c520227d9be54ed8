/*
 * Matches text against a pattern of comma-separated alternatives, each of which may be negated by
 * a leading '~'. Alternatives splits the pattern, Compile turns each alternative into tokens
 * (ReadSet handles bracketed sets), and MatchTokens runs those tokens over the text's characters.
 * The text matches when any alternative's result, flipped for a negated one, is true. An
 * alternative that fails to compile, such as one with an unclosed bracket, never matches, whether
 * negated or not.
 */
#include "host/embedded/kit/wildcard.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/utf8.h"

namespace bexel::host::kit {
namespace {

enum class Kind { Literal, Digit, Letter, NonAlphanumeric, AnyOne, AnyRun, Set };

struct Token {
  Kind kind = Kind::Literal;
  char32_t literal = 0;
  bool negated = false;                               // for Set
  std::vector<std::pair<char32_t, char32_t>> ranges;  // for Set
};

Token Of(Kind kind) { return Token{kind, 0, false, {}}; }
Token Literal(char32_t c) { return Token{Kind::Literal, c, false, {}}; }

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool Matches(const Token& t, char32_t c) {
  switch (t.kind) {
    case Kind::Literal: return c == t.literal;
    case Kind::Digit: return IsDigit(c);
    case Kind::Letter: return IsLetter(c);
    case Kind::NonAlphanumeric: return !IsDigit(c) && !IsLetter(c);
    case Kind::AnyOne: return true;
    case Kind::AnyRun: return false;  // handled by the matcher
    case Kind::Set: {
      bool listed = false;
      for (const auto& [lo, hi] : t.ranges) listed = listed || (c >= lo && c <= hi);
      return listed != t.negated;
    }
  }
  return false;
}

// Reads "[...]" starting after the "["; `i` ends after the "]". Nothing when it is not closed.
std::optional<Token> ReadSet(const std::u32string& p, std::size_t& i) {
  Token set{Kind::Set, 0, false, {}};
  if (i < p.size() && p[i] == U'~') set.negated = true, ++i;
  const std::size_t first = i;
  std::vector<char32_t> members;
  // A ']' as the first member is literal, and a backquote makes the next character literal, so
  // "[]a]" holds ']' and 'a'.
  while (i < p.size() && (p[i] != U']' || i == first)) {
    if (p[i] == U'`' && i + 1 < p.size()) ++i;
    members.push_back(p[i++]);
  }
  if (i >= p.size()) return std::nullopt;
  ++i;
  for (std::size_t k = 0; k < members.size(); ++k) {
    // Three members a, '-', b form the range a..b; a '-' at the start or end stays a member, and a
    // backwards range such as z-a matches nothing.
    if (k + 2 < members.size() && members[k + 1] == U'-') {
      set.ranges.emplace_back(members[k], members[k + 2]);
      k += 2;
    } else {
      set.ranges.emplace_back(members[k], members[k]);
    }
  }
  return set;
}

// One alternative pattern as tokens; nothing when it is malformed.
std::optional<std::vector<Token>> Compile(const std::u32string& p) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < p.size()) {
    const char32_t c = p[i++];
    switch (c) {
      case U'#': tokens.push_back(Of(Kind::Digit)); break;
      case U'@': tokens.push_back(Of(Kind::Letter)); break;
      case U'.': tokens.push_back(Of(Kind::NonAlphanumeric)); break;
      case U'?': tokens.push_back(Of(Kind::AnyOne)); break;
      case U'*':
        // Consecutive stars collapse into one token because they match the same texts.
        if (tokens.empty() || tokens.back().kind != Kind::AnyRun) tokens.push_back(Of(Kind::AnyRun));
        break;
      case U'[': {
        auto set = ReadSet(p, i);
        if (!set) return std::nullopt;
        tokens.push_back(std::move(*set));
        break;
      }
      // A backquote makes the next character a literal; a backquote at the end stands for itself.
      case U'`': tokens.push_back(Literal(i < p.size() ? p[i++] : c)); break;
      default: tokens.push_back(Literal(c));
    }
  }
  return tokens;
}

// Greedy matching with one resumable "*": quadratic at worst, never exponential.
bool MatchTokens(const std::vector<Token>& tokens, const std::u32string& text) {
  std::size_t t = 0, k = 0;
  // star records where to resume after the last '*': the token that follows it, and the text
  // position up to which the star has absorbed characters.
  std::optional<std::pair<std::size_t, std::size_t>> star;  // token after "*", text position
  while (t < text.size()) {
    if (k < tokens.size() && tokens[k].kind == Kind::AnyRun) {
      star = {++k, t};
    } else if (k < tokens.size() && Matches(tokens[k], text[t])) {
      ++k, ++t;
    } else if (star) {
      k = star->first;
      t = ++star->second;
    } else {
      return false;
    }
  }
  while (k < tokens.size() && tokens[k].kind == Kind::AnyRun) ++k;
  return k == tokens.size();
}

// The pattern split at the commas that are neither escaped nor inside brackets.
std::vector<std::u32string> Alternatives(const std::u32string& pattern) {
  std::vector<std::u32string> out(1);
  bool inSet = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char32_t c = pattern[i];
    if (c == U',' && !inSet) {
      out.emplace_back();
      continue;
    }
    out.back().push_back(c);
    // A backquote and the character after it are copied as a pair, so an escaped comma stays in
    // the alternative and Compile still sees the escape.
    if (c == U'`' && i + 1 < pattern.size()) {
      out.back().push_back(pattern[++i]);
    } else if (c == U'[' && !inSet) {
      inSet = true;
      // An optional '~' and a leading ']' after '[' are copied without ending the set, which
      // agrees with ReadSet treating a first ']' as a member.
      if (i + 1 < pattern.size() && pattern[i + 1] == U'~') out.back().push_back(pattern[++i]);
      if (i + 1 < pattern.size() && pattern[i + 1] == U']') out.back().push_back(pattern[++i]);
    } else if (c == U']') {
      inSet = false;
    }
  }
  return out;
}

}  // namespace

bool WildcardMatch(std::string_view text, std::string_view pattern) {
  const std::u32string characters = DecodeUtf8Lenient(text);
  for (auto alternative : Alternatives(DecodeUtf8Lenient(pattern))) {
    const bool negated = !alternative.empty() && alternative.front() == U'~';
    if (negated) alternative.erase(0, 1);
    const auto tokens = Compile(alternative);
    if (tokens && MatchTokens(*tokens, characters) != negated) return true;
  }
  return false;
}

}  // namespace bexel::host::kit
