#pragma once
// The code page of the text in a DXF file. Files before R2007 hold their text in the code page
// that the header variable $DWGCODEPAGE names ("ANSI_936", "ANSI_1252", "DOS850", ...); files
// from R2007 on hold UTF-8 whatever the header says. Inside the host every text is UTF-8.
//
// A character the code page cannot hold is written as the escape "\U+XXXX" (see
// dxf/escapes.h), so every text the host accepts can be saved, and escapes are read back into
// their characters. A drawing keeps the code page it was read with; the tool's own drawings
// are ANSI_936 (GBK).
//
// A file before R2007 without $DWGCODEPAGE is read as ANSI_1252, the code page CAD programs
// assume for such files, and it is saved without the variable as it came: its bytes are
// written back as they were read, and what the host adds beyond ANSI_1252 goes into escapes,
// which read the same in every code page.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bexel::dxf {

inline constexpr std::string_view kCodePageWhenMissing = "ANSI_1252";

class CodePage {
 public:
  // The code page a header names (without regard to case); nothing for a name the host does
  // not know.
  static std::optional<CodePage> Named(std::string_view dxfName);
  static CodePage OfNewDrawings();  // ANSI_936
  static CodePage Utf8();           // files from R2007 on

  const std::string& DxfName() const { return dxfName_; }
  const char* IconvName() const { return iconvName_; }
  bool IsUtf8() const;

  // UTF-8 to the bytes of the file. A RuntimeError only when `utf8` is no UTF-8.
  std::string Encode(std::string_view utf8) const;
  // The bytes of the file to UTF-8. A RuntimeError when they are no text in the code page
  // (or hold an escape of no character), and when the text would not be written back as the
  // same bytes (code pages with two byte sequences for one character, sequences iconv drops):
  // such a text is kept as read by whoever reads it.
  std::string Decode(std::string_view bytes) const;
  // Whether the bytes are a text of the code page that is written back as the same bytes
  // (escapes aside): what Decode needs of them.
  bool Holds(std::string_view bytes) const;

 private:
  struct Converters;
  CodePage(std::string dxfName, const char* iconvName) : dxfName_(std::move(dxfName)), iconvName_(iconvName) {}
  Converters& Open() const;
  std::string EncodeUncached(std::string_view utf8) const;
  std::string DecodeUncached(
      std::string_view bytes) const;  // the converters of the code page, opened once for all copies
  std::string dxfName_;
  const char* iconvName_;
  mutable std::shared_ptr<Converters> converters_;
};

// The header names of every code page the host reads and writes.
std::vector<std::string_view> KnownCodePages();

}  // namespace bexel::dxf
