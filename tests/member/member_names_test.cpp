/*
 * Tests the member-name helpers. LikeMatches is checked against wildcard patterns. NextMemberName
 * and DetailMemberName are checked for the name each proposes from a member type and the last name
 * used for it. A member type outside the known ones must throw RuntimeError.
 */
#include "member/member_names.h"

#include <gtest/gtest.h>

#include "common/error.h"
#include "common/like_pattern.h"

namespace bexel::member {
namespace {

struct LikeCase {
  const char* text;
  const char* pattern;
  bool matches;
};

TEST(LikePattern, WildcardsOfTheNames) {
  // clang-format off
  const LikeCase cases[] = {
      {"G1", "?#*", true},      {"G19", "?#*", true},   {"GL1", "?#*", false},  {"G", "?#*", false},
      {"梁1", "?#*", true},     {"GL1", "??#", true},   {"G19", "??#", true},   {"GL12", "??#", false},
      {"钢梁1", "??#", true},   {"G 1", "??#", true},   {"GLA", "??#", false},  {"G3  L1 ", "* * * *", true},
      {"   ", "* * * *", true}, {"G3 L1 ", "* * * *", false}, {"abc", "a*c", true}, {"ab", "a*c", false},
  };
  // clang-format on
  for (const LikeCase& c : cases) EXPECT_EQ(LikeMatches(c.text, c.pattern), c.matches) << c.text << " " << c.pattern;
}

struct NameCase {
  int type;
  const char* last;
  const char* next;    // proposal on a type switch
  const char* detail;  // proposal when the detail drawing is switched on
};

// An empty last name gives the type's letter plus 1. Only part of a long number counts: "Z1234"
// gives "Z12", and "Z99999" gives "Z10". A name with no digits comes back unchanged.
TEST(MemberNames, ProposalsFromTheLastName) {
  // clang-format off
  const NameCase cases[] = {
      {0, "", "G1", "G1"},       {1, "", "Z1", "Z1"},         {2, "", "L1", "L1"},       {3, "", "P1", "P1"},
      {0, "G1", "G2", "G2"},     {1, "Z9", "Z10", "Z10"},     {1, "Z19", "Z20", "Z20"},
      {0, "G19", "G11", "G20"},  // the beam tries the two-character pattern first
      {0, "GL1", "GL2", "GL2"},  {1, "GL1", "GL2", "GL2"},    {2, "GL9", "GL1", "GL1"},
      {1, "Z1A", "Z2", "Z2"},    {1, "Z01", "Z2", "Z2"},      {1, "Z1.5", "Z2", "Z2"},
      {1, "Z1234", "Z12", "Z12"}, {1, "Z99999", "Z10", "Z10"}, {1, "Z99999999999999999999", "Z10", "Z10"},
      {3, "柱1", "柱2", "柱2"},  {3, "钢柱9", "钢柱1", "钢柱1"},
      {1, "ABC", "ABC", "ABC"},  {1, "GJ-AB", "GJ-", "GJ-"},  {1, "Z", "Z", "Z"},
  };
  // clang-format on
  for (const NameCase& c : cases) {
    // In this table the two proposals differ only for the beam "G19" case.
    EXPECT_EQ(NextMemberName(c.type, c.last), c.next) << c.type << " " << c.last;
    EXPECT_EQ(DetailMemberName(c.type, c.last), c.detail) << c.type << " " << c.last;
  }
}

// Both helpers reject a type of 4 or -1, outside the 0 to 3 used above.
TEST(MemberNames, UnknownTypeIsAnError) {
  EXPECT_THROW(NextMemberName(4, "G1"), RuntimeError);
  EXPECT_THROW(DefaultMemberName(-1), RuntimeError);
}

}  // namespace
}  // namespace bexel::member
