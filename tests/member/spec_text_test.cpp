/*
 * Tests the spec-text conversions. BuildSpecText builds a spec from section inputs.
 * ParseAppliedSpec splits a spec into name, heights, widths, web and flanges. PrepareListSpec
 * accepts or rejects a list entry, and NormalizeSpecText cleans up drawing text, returning an
 * empty string for anything it rejects.
 */
#include "member/spec_text.h"

#include <gtest/gtest.h>

#include "common/error.h"

namespace bexel::member {
namespace {

// A pair's second value is used only when the flag before the pair is set, and only if it differs
// from the first. " 0400 " and "400.0" count as equal, so one height remains, and leading zeros
// and spaces are removed.
TEST(SpecText, BuiltFromTheInputs) {
  struct Case {
    SectionInputs in;
    const char* spec;
  };
  // clang-format off
  const Case cases[] = {
      {{"H", true, "400", "300", false, "200", "", "6", true, "10", "12"}, "H400~300x200x6x10/12"},
      {{"H", false, "300", "500", false, "200", "", "6", false, "8", ""}, "H300x200x6x8"},
      {{"H", true, "400", "400", false, "200", "", "6", false, "8", ""}, "H400x200x6x8"},
      {{"GL", false, "500", "", true, "250", "200", "8", true, "12", "14"}, "GL500x250/200x8x12/14"},
      {{" H ", true, " 0400 ", "400.0", true, "200", "0200", "06", true, "8", "8"}, "H400x200x6x8"},
      {{"H", false, "300", "", true, "200", "", "6", false, "8", ""}, nullptr},  // width 2 is no number
  };
  // clang-format on
  for (const Case& c : cases) {
    if (c.spec) {
      EXPECT_EQ(BuildSpecText(c.in), c.spec);
    } else {
      EXPECT_THROW(BuildSpecText(c.in), RuntimeError);
    }
  }
}

// "-" separates the two heights and "/" the second width or flange. Parts after the fourth, such
// as "x6000", are ignored.
TEST(SpecText, AppliedSpecs) {
  const AppliedSpec tapered = ParseAppliedSpec("H400-300x200x6x10");
  EXPECT_EQ(tapered.name, "H");
  EXPECT_EQ(tapered.heights.first, "400");
  EXPECT_EQ(tapered.heights.second, "300");
  EXPECT_EQ(tapered.widths.first, "200");
  EXPECT_FALSE(tapered.widths.second.has_value());
  EXPECT_EQ(tapered.web, "6");
  EXPECT_EQ(tapered.flanges.first, "10");
  EXPECT_FALSE(tapered.flanges.second.has_value());

  const AppliedSpec two = ParseAppliedSpec("GL500x250/200x8x12/14x6000");
  EXPECT_EQ(two.name, "GL");
  EXPECT_EQ(two.heights.first, "500");
  EXPECT_FALSE(two.heights.second.has_value());
  EXPECT_EQ(two.widths.second, "200");
  EXPECT_EQ(two.web, "8");
  EXPECT_EQ(two.flanges.first, "12");
  EXPECT_EQ(two.flanges.second, "14");

  // Values are taken as they stand; the checks judge them.
  const AppliedSpec odd = ParseAppliedSpec("400~300~200x200x 6 x10//12");
  EXPECT_EQ(odd.name, "");
  EXPECT_EQ(odd.heights.first, "400~300~200");
  EXPECT_FALSE(odd.heights.second.has_value());
  EXPECT_EQ(odd.web, " 6 ");
  EXPECT_EQ(odd.flanges.first, "10//12");
  EXPECT_FALSE(odd.flanges.second.has_value());

  // Nothing between the name and the first "x" leaves the first height empty.
  EXPECT_EQ(ParseAppliedSpec("Hx200x6x8").heights.first, "");
}

// "H300X200X6X8" counts as fewer than four parts here, because only a lower-case "x" splits.
TEST(SpecText, AppliedSpecWithFewerThanFourParts) {
  for (const char* text : {"", "H300x200x6", "H300X200X6X8"}) {
    try {
      ParseAppliedSpec(text);
      ADD_FAILURE() << text;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), ErrorNumber::SubscriptOutOfRange);
    }
  }
}

// Upper-case separators become "x" and "-" becomes "~". A name of "HX" or "X" is kept. A
// lower-case leading "x", a missing name, three parts or five parts are rejected.
TEST(SpecText, ListEntriesPreparedOrRejected) {
  // clang-format off
  const std::pair<const char*, const char*> cases[] = {
      {"H300X200X6X8", "H300x200x6x8"},
      {"H400-300x200x6x10", "H400~300x200x6x10"},
      {"HX400X200X6X8", "HX400x200x6x8"},
      {"X400x200x6x8", "X400x200x6x8"},
      {"x400x200x6x8", nullptr},
      {"300x200x6x8", nullptr},
      {"H300x200x6", nullptr},
      {"H300x200x6x8x6000", nullptr},
      {"", nullptr},
  };
  // clang-format on
  for (const auto& [entry, prepared] : cases) {
    const std::optional<std::string> t = PrepareListSpec(entry);
    if (prepared) {
      EXPECT_EQ(t, prepared) << entry;
    } else {
      EXPECT_FALSE(t.has_value()) << entry;
    }
  }
}

// A "-1" suffix and a length of 6000 are dropped, but "-12", a length of 40 or 16001, or a sixth
// part reject the text. Parentheses and a full-width tilde are accepted, and equal pairs collapse.
// Height 98, width 551, web 6.5 or 2, flange 41 and flanges 8/5 are all rejected, while
// H2500x550x20x40 passes.
TEST(SpecText, DrawingTextsNormalised) {
  // clang-format off
  const std::pair<const char*, const char*> cases[] = {
      {"h400~300x200x6x10/12-1", "H400~300x200x6x10/12"},
      {"H300x200x6x8x6000", "H300x200x6x8"},
      {"H300x200x6x8x40", ""},
      {"H(400～300)x200x6x10", "H400~300x200x6x10"},
      {"H300~300x200x6x8", "H300x200x6x8"},
      {"  gl500X250/200X8X12/14  ", "GL500x250/200x8x12/14"},
      {"H300x200/200x6x8/8", "H300x200x6x8"},
      {"H300.5x200.9x6x8", "H300.5x200.9x6x8"},
      {"H98x200x6x8", ""},
      {"H2500x550x20x40", "H2500x550x20x40"},
      {"H300x551x6x8", ""},
      {"H300x200x6.5x8", ""},
      {"H300x200x2x8", ""},
      {"H300x200x6x41", ""},
      {"H300x200x6x8/5", ""},
      {"H300x200x6x8x16001", ""},
      {"H300x200x6x8x6000x1", ""},
      {"H300x200x6", ""},
      {"1H300x200x6x8", ""},
      {"HHH300x200x6x8", ""},
      {"H300~400~500x200x6x8", ""},
      {"H(300x200x6x8", ""},
      {"H300x200x6x8-12", ""},
      {"", ""},
      {"H", ""},
  };
  // clang-format on
  for (const auto& [text, spec] : cases) EXPECT_EQ(NormalizeSpecText(text), spec) << text;
}

}  // namespace
}  // namespace bexel::member
