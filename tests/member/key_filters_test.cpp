/*
 * Checks which typed keys each dialog input lets through. KeyFilterFor maps a control name to a
 * KeyFilter, and FilterKey applies it: it returns whether the key is kept and may change the key
 * in place. Every control is run over the same sample, so the accepted strings can be compared
 * directly.
 */
#include "member/key_filters.h"

#include <gtest/gtest.h>

#include <string>

namespace bexel::member {
namespace {

// The keys each filter lets through, out of a sample of keys of every kind.
struct FilterCase {
  const char* control;
  std::u32string accepted;
};

// The sample mixes digits, letters of both cases, signs, the two degree marks, a space and control
// codes, so each filter's choice shows in one string.
const std::u32string kSample = U"059aAzZ-.:度°x \x08\x03\x16\x18\x01\r,+";

TEST(KeyFilters, AcceptedKeysPerInput) {
  // clang-format off
  const FilterCase cases[] = {
      {"txtJieMian1", U"059\x08\x03\x16\x18"},
      {"cboHouDu2", U"059\x08\x03\x16\x18"},
      {"txtXTZiGao", U"059\x08\x03\x16\x18"},
      {"txtNeiShou1", U"059-\x08\x03\x16\x18"},
      {"cboPoDu1", U"059-.\x08\x03\x16\x18"},
      {"cboAngle", U"059-.:度°\x08\x03\x16\x18"},
      {"txtGouJianName", U"AAZZX\x08\x03\x16\x18"},
      {"txtID", U"059\x08"},
      {"txtGJName", kSample},
      {"txtGuiGe", kSample},
      {"txtZuoXia", kSample},
  };
  // clang-format on
  for (const FilterCase& c : cases) {
    std::u32string accepted;
    for (char32_t key : kSample) {
      // The key is passed by reference. Under the spec-name filter, accepted letters come back as
      // capitals, which turns "aAzZx" into "AAZZX".
      if (FilterKey(KeyFilterFor(c.control), key)) accepted += key;
    }
    EXPECT_EQ(accepted, c.accepted) << c.control;
  }
}

TEST(KeyFilters, SpecNameTurnsLettersIntoCapitals) {
  char32_t key = U'a';
  // The letter is kept and rewritten as a capital, while a digit is refused.
  EXPECT_TRUE(FilterKey(KeyFilter::SpecName, key));
  EXPECT_EQ(key, U'A');
  key = U'1';
  EXPECT_FALSE(FilterKey(KeyFilter::SpecName, key));
  key = U'a';
  // DigitKeyFilter refuses a letter and leaves it unchanged.
  EXPECT_FALSE(DigitKeyFilter(key));
  EXPECT_EQ(key, U'a');
}

}  // namespace
}  // namespace bexel::member
