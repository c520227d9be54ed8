// Splitting a file into tags: line ends of either kind wherever a line starts and however long
// it is, and a carriage return inside a value refused wherever it stands.
#include <gtest/gtest.h>

#include <string>

#include "common/error.h"
#include "dxf/tokens.h"

namespace bexel::dxf {
namespace {

TEST(DxfTokens, EveryLineLengthAndPlaceOfACarriageReturnIsSplitOrRefusedAlike) {
  // The code lines shift where the value starts; the comment after it is long enough that the
  // value is not among the last bytes of the text, and then it is.
  const std::string codes[] = {"1\n", " 1\n", "  1\n", "  1\r\n", "0001\r\n", "  1  \r\n", "1\r\n"};
  const std::string tails[] = {"999\r\n" + std::string(24, 'c') + "\r\n", ""};
  for (const std::string& code : codes) {
    for (const std::string& tail : tails) {
      for (std::size_t length = 0; length <= 20; ++length) {
        const std::string value(length, 'v');
        for (const char* end : {"\n", "\r\n"}) {
          SCOPED_TRACE("code " + std::to_string(code.size()) + ", value " + std::to_string(length) + ", end " +
                       std::to_string(std::string(end).size()) + ", tail " + std::to_string(tail.size()));
          const std::string whole = code + value + end + tail;
          TagViews tags = SplitTags(whole);
          ASSERT_EQ(tags.size(), 1u);
          EXPECT_EQ(tags[0].code, 1);
          EXPECT_EQ(tags[0].value, value);
          // A carriage return anywhere else in the value (the line end aside) is refused.
          for (std::size_t at = 0; at <= length; ++at) {
            std::string broken = value;
            broken.insert(at, "\r");
            const std::string text = code + broken + end + tail;
            if (at == length && std::string(end) == "\n") {
              EXPECT_EQ(SplitTags(text).at(0).value, value);  // the usual line end
              continue;
            }
            EXPECT_THROW(SplitTags(text), RuntimeError) << "carriage return at " << at;
          }
        }
      }
    }
  }
}

TEST(DxfTokens, TheLastLineMayEndWithoutALineEnd) {
  for (const std::string& text : {std::string("  1\r\nvalue"), std::string("  1\nvalue\r")}) {
    TagViews tags = SplitTags(text);
    ASSERT_EQ(tags.size(), 1u) << text;
    EXPECT_EQ(tags[0].value, "value");
  }
}

}  // namespace
}  // namespace bexel::dxf
