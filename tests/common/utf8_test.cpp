// The one UTF-8 decoder: what counts as well-formed, the strict decoder's refusal and the
// lenient decoder's stray bytes.
#include <gtest/gtest.h>

#include "common/error.h"
#include "common/utf8.h"

namespace bexel {
namespace {

TEST(Utf8Test, WellFormedSequencesOnly) {
  // clang-format off
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"A", 1},         {"\xC2\xB0", 2},     {"度", 3},           {"\xF0\x9F\x98\x80", 4},
      {"\xC0\xAF", 0},  // overlong
      {"\xE0\x80\xAF", 0},  // overlong
      {"\xED\xA0\x80", 0},  // surrogate
      {"\xF4\x90\x80\x80", 0},  // beyond U+10FFFF
      {"\xE5\xBA", 0},  // truncated
      {"\x80", 0},      // a continuation byte alone
  };
  // clang-format on
  for (const auto& [text, length] : cases) {
    EXPECT_EQ(Utf8SequenceLength(text), length) << ::testing::PrintToString(text);
    EXPECT_EQ(IsValidUtf8(text), length == text.size()) << ::testing::PrintToString(text);
  }
}

TEST(Utf8Test, StrictRefusesWhatLenientKeepsAsStrayBytes) {
  EXPECT_EQ(DecodeUtf8("H度"), (std::u32string{U'H', U'度'}));
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("H度😀")), "H度😀");
  EXPECT_THROW(DecodeUtf8("H\xB6\xC8"), RuntimeError);
  EXPECT_EQ(DecodeUtf8Lenient("H\xB6\xC8"), (std::u32string{U'H', kStrayByteBase + 0xB6, kStrayByteBase + 0xC8}));
}

}  // namespace
}  // namespace bexel
