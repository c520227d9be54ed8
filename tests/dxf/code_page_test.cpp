// The text of DXF files in their code pages: characters the code page lacks become "\U+XXXX"
// escapes, escapes read back into their characters, and every text comes back as it was.
#include <gtest/gtest.h>

#include <cctype>

#include "common/error.h"
#include "dxf/code_page.h"
#include "dxf/text_encoding.h"

namespace bexel::dxf {
namespace {

CodePage Page(std::string_view name) {
  if (name == "UTF-8") return CodePage::Utf8();
  std::optional<CodePage> page = CodePage::Named(name);
  if (!page) throw std::invalid_argument(std::string(name));
  return *page;
}

TEST(DxfCodePage, TextsAreWrittenInTheCodePageAndReadBackUnchanged) {
  struct Case {
    const char* codePage;
    const char* text;   // UTF-8
    const char* bytes;  // as the file holds it
    // clang-format off
  } cases[] = {
      {"ANSI_1252", "Café Straße", "Caf\xE9 Stra\xDF\x65"},
      {"ANSI_1251", "Сталь", "\xD1\xF2\xE0\xEB\xFC"},
      {"ANSI_936", "钢梁", "\xB8\xD6\xC1\xBA"},
      // Characters the code page lacks, one beyond the BMP as a surrogate pair.
      {"ANSI_936", "梁한😀", "\xC1\xBA\\U+D55C\\U+D83D\\U+DE00"},
      {"ANSI_1252", "钢é", "\\U+94A2\xE9"},
      // A backslash that would start an escape is escaped itself; other backslashes stay.
      {"ANSI_1252", "a\\U+0041b", "a\\U+005CU+0041b"},
      {"ANSI_1252", "C:\\temp\\U+12", "C:\\temp\\U+12"},
      {"UTF-8", "钢\\U+0041😀", "钢\\U+005CU+0041😀"},
      // A double-byte character whose second byte is a backslash starts no escape.
      {"ANSI_932", "ソU+0041", "\x83\x5CU+0041"},
      {"ANSI_950", "許U+0041", "\xB3\x5CU+0041"},
      // iconv holds the last letter back in code pages with combining marks.
      {"ANSI_1258", "Việt", "Vi\xEA\xF2t"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const CodePage page = Page(c.codePage);
    EXPECT_EQ(page.Encode(c.text), c.bytes) << c.codePage << " " << c.text;
    EXPECT_EQ(page.Decode(c.bytes), c.text) << c.codePage << " " << c.text;
  }
}

TEST(DxfCodePage, EscapesOtherProgramsWriteAreRead) {
  const CodePage gbk = CodePage::OfNewDrawings();
  struct Case {
    const char* bytes;
    const char* text;
    // clang-format off
  } cases[] = {
      {"\\U+d55c", "한"},                 // lower-case digits
      {"\\U+0001f600!", "😀!"},           // eight digits beyond the BMP
      {"\\U+d83d\\U+de00", "😀"},
      {"\\U+D55CABCD", "한ABCD"},         // four digits, then text
      {"\\U+12 \\u+0041 \\U0041", "\\U+12 \\u+0041 \\U0041"},  // no escapes
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(gbk.Decode(c.bytes), c.text) << c.bytes;
}

TEST(DxfCodePage, BytesThatAreNoTextAreRefused) {
  struct Case {
    const char* codePage;
    const char* bytes;
    // clang-format off
  } cases[] = {
      {"ANSI_1252", "\x81"},          // not in code page 1252
      {"ANSI_936", "\xB8"},           // half a character
      {"UTF-8", "\xFF"},
      {"ANSI_936", "\\U+D83D!"},      // half a surrogate pair
      {"ANSI_936", "\\U+DE00"},
      {"ANSI_1252", "\\U+0000"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_THROW(Page(c.codePage).Decode(c.bytes), RuntimeError) << c.bytes;
  // The character whose escape is refused is refused as a byte too, in every code page.
  for (const char* codePage : {"ANSI_936", "ANSI_1252", "UTF-8"}) {
    EXPECT_THROW(Page(codePage).Decode(std::string_view("A\0B", 3)), RuntimeError) << codePage;
  }
  EXPECT_THROW(CodePage::OfNewDrawings().Encode("\xFF"), RuntimeError);
}

// The writer and reader pass ASCII through without iconv: every code page must hold it as
// itself, and iconv must know every name.
TEST(DxfCodePage, EveryKnownCodePageHoldsAsciiAsItself) {
  std::string ascii;
  for (int c = 1; c < 0x80; ++c) ascii += static_cast<char>(c);
  for (std::string_view name : KnownCodePages()) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_TRUE(CodePage::Named(lower)) << lower;
    std::string decoded;
    EncodingConverter converter(CodePage::Named(name)->IconvName(), "UTF-8");
    EXPECT_EQ(converter.Append(ascii, decoded), ascii.size()) << name;
    EXPECT_EQ(decoded, ascii) << name;
  }
  for (const char* unknown : {"ANSI_1200", "ANSI_1361", "UTF-8", ""}) EXPECT_FALSE(CodePage::Named(unknown)) << unknown;
}

}  // namespace
}  // namespace bexel::dxf
