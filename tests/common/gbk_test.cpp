/*
 * Tests the conversion between UTF-8 and GBK (code page 936) in both directions. Texts of the tool
 * round-trip, a few characters give the expected double-byte codes, and anything that cannot be
 * converted either way raises InvalidCall. When encoding fails, the error names the character.
 */
#include "common/gbk.h"

#include <gtest/gtest.h>

#include "common/error.h"

namespace bexel {
namespace {

TEST(GbkTest, RoundTripsTheTextsOfTheTool) {
  const char* texts[] = {
      "H_标注详",  "～", "度", "°", "×", "“90度”", "H400~300x200x6x10/12", "端板1宽度要求不小于截面宽度1（",
      "a\001b\"c", "€",  ""};
  for (const char* text : texts) {
    // The round trip must give back the same text, the empty string included.
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk(text)), text) << text;
  }
}

TEST(GbkTest, WritesCodePage936Bytes) {
  EXPECT_EQ(Utf8ToGbk("度"), "\xB6\xC8");
  EXPECT_EQ(Utf8ToGbk("°×～"), "\xA1\xE3\xA1\xC1\xA1\xAB");
  EXPECT_EQ(Utf8ToGbk("“”"), "\xA1\xB0\xA1\xB1");
  EXPECT_EQ(GbkToUtf8("H\xB6\xC8"), "H度");
}

TEST(GbkTest, RefusesWhatCannotBeConverted) {
  const struct {
    const char* what;
    std::string text;
    bool toGbk;
    // clang-format off
  } cases[] = {
      {"emoji", "层😀", true},
      {"a character outside code page 936", "\xEA\xB0\x80", true},  // Hangul 가
      {"a stray continuation byte", "a\x80", true},
      {"a truncated sequence", "度\xE5\xBA", true},
      {"a surrogate", "\xED\xA0\x80", true},
      {"an invalid lead byte", "a\xFF", false},
      {"a truncated double byte", "H\xB6", false},
      {"an unassigned pair", "\xA2\xA0", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The case's flag picks the direction, and reaching the next line means no error was raised.
    try {
      (void)(c.toGbk ? Utf8ToGbk(c.text) : GbkToUtf8(c.text));
      ADD_FAILURE() << c.what << " was converted";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), ErrorNumber::InvalidCall) << c.what;
    }
  }
}

TEST(GbkTest, NamesTheCharacterItCannotEncode) {
  try {
    Utf8ToGbk("图层😀");
    FAIL();
  } catch (const RuntimeError& error) {
    // The description need only contain the character somewhere.
    EXPECT_NE(error.description().find("😀"), std::string::npos) << error.description();
  }
}

}  // namespace
}  // namespace bexel
