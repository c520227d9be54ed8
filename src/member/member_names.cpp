/*
 * Proposes member names from a type code and the last remembered name of that type. The default is
 * the type's letter followed by "1". Otherwise `Propose` tries one counting pattern, falls back to
 * the other, and cuts the result to three characters. Each public function calls `RequireType`
 * before it reads the letter table.
 */
#include "member/member_names.h"

#include <array>
#include <optional>

#include "common/error.h"
#include "common/like_pattern.h"
#include "common/text_ops.h"
#include "member/member_types.h"

namespace bexel::member {
namespace {

// Indexed by the type code, so beam 0 is "G", column 1 is "Z", column beam 2 is "L" and gable
// column 3 is "P".
constexpr std::array<const char*, kMemberTypeCount> kTypeLetters = {"G", "Z", "L", "P"};
constexpr std::size_t kProposalLength = 3;

void RequireType(int type) {
  if (!IsMemberType(type)) Raise(ErrorNumber::SubscriptOutOfRange);
}

// Decimal digit text plus one ("009" → "10").
std::string Increment(std::string digits) {
  // Leading zeros are stripped before counting, and an all-zero or empty text counts from "0" (so
  // "" gives "1"). For "009" the digits become "9", that digit turns to '0' with a carry, and the
  // result is "10".
  const auto first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? "0" : digits.substr(first);
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return digits;
    }
    *it = '0';
  }
  // Every digit was a 9, so the carry adds a new leading digit: "99" gives "00", then "100".
  return "1" + digits;
}

// "?#*": the first character, then the digits that follow it.
std::optional<std::string> CountOnOneCharacter(std::string_view name) {
  if (!LikeMatches(name, "?#*")) return std::nullopt;
  // The prefix is the first piece that `Characters` yields, so its byte length is skipped rather
  // than a single byte.
  const std::size_t prefixLength = Characters(name).front().size();
  const std::string_view rest = name.substr(prefixLength);
  std::size_t digits = 0;
  while (digits < rest.size() && IsAsciiDigit(rest[digits])) ++digits;
  // For "Z1A" the rest is "1A" and its digit run is "1", so the result is "Z" + "2".
  return std::string(name.substr(0, prefixLength)) + Increment(std::string(rest.substr(0, digits)));
}

// "??#": the first two characters, then the digit.
std::optional<std::string> CountOnTwoCharacters(std::string_view name) {
  if (!LikeMatches(name, "??#")) return std::nullopt;
  const std::string_view digit = name.substr(name.size() - 1);
  return std::string(name.substr(0, name.size() - 1)) + Increment(std::string(digit));
}

std::string Propose(std::string_view name, bool twoCharactersFirst) {
  std::optional<std::string> counted = twoCharactersFirst ? CountOnTwoCharacters(name) : CountOnOneCharacter(name);
  if (!counted) counted = twoCharactersFirst ? CountOnOneCharacter(name) : CountOnTwoCharacters(name);
  // A name that fits neither pattern is returned as it is, but it is still cut to three
  // characters.
  return LeftChars(counted ? *counted : name, kProposalLength);
}

}  // namespace

std::string DefaultMemberName(int type) {
  RequireType(type);
  return std::string(kTypeLetters[static_cast<std::size_t>(type)]) + "1";
}

std::string NextMemberName(int type, std::string_view lastName) {
  RequireType(type);
  if (lastName.empty()) return DefaultMemberName(type);
  return Propose(lastName, type == kBeam);
}

std::string DetailMemberName(int type, std::string_view lastName) {
  RequireType(type);
  if (lastName.empty()) return DefaultMemberName(type);  // the type's letter and "1"
  return Propose(lastName, false);
}

}  // namespace bexel::member
