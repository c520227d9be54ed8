#include "dxf/code_page.h"

#include <unordered_map>

#include "common/error.h"
#include "common/utf8.h"
#include "dxf/escapes.h"
#include "dxf/text_encoding.h"

namespace bexel::dxf {
namespace {

struct CodePageRow {
  const char* dxfName;
  const char* iconvName;
};

// The code pages of DXF headers and glibc's names for them. Every one of them holds ASCII as
// itself. Left out on purpose: ANSI_1361 and JOHAB, DOS864, whose ASCII bytes iconv reads as
// other characters (the backslash as a won sign, the percent sign as an Arabic one), and
// ANSI_1200, which is reserved.
// clang-format off
constexpr CodePageRow kCodePages[] = {
    {"ANSI_874", "CP874"},       {"ANSI_932", "CP932"},       {"ANSI_936", "GBK"},
    {"ANSI_949", "CP949"},       {"ANSI_950", "CP950"},       {"ANSI_1250", "CP1250"},
    {"ANSI_1251", "CP1251"},     {"ANSI_1252", "CP1252"},     {"ANSI_1253", "CP1253"},
    {"ANSI_1254", "CP1254"},     {"ANSI_1255", "CP1255"},     {"ANSI_1256", "CP1256"},
    {"ANSI_1257", "CP1257"},     {"ANSI_1258", "CP1258"},     {"DOS437", "CP437"},
    {"DOS850", "CP850"},         {"DOS852", "CP852"},         {"DOS855", "CP855"},
    {"DOS857", "CP857"},         {"DOS860", "CP860"},         {"DOS861", "CP861"},
    {"DOS863", "CP863"},         {"DOS865", "CP865"},         {"DOS866", "CP866"},
    {"DOS869", "CP869"},         {"DOS932", "CP932"},         {"GB2312", "GB2312"},
    {"BIG5", "BIG5"},            {"KSC5601", "CP949"},        {"MACINTOSH", "MACINTOSH"},
    {"ISO8859-1", "ISO-8859-1"}, {"ISO8859-2", "ISO-8859-2"}, {"ISO8859-3", "ISO-8859-3"},
    {"ISO8859-4", "ISO-8859-4"}, {"ISO8859-5", "ISO-8859-5"}, {"ISO8859-6", "ISO-8859-6"},
    {"ISO8859-7", "ISO-8859-7"}, {"ISO8859-8", "ISO-8859-8"}, {"ISO8859-9", "ISO-8859-9"},
    {"ASCII", "ASCII"},
};
// clang-format on

constexpr const char* kUtf8 = "UTF-8";

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Control characters would break the line structure of the file (CR, LF) or are no text:
// every one but the tab is written as its escape.
bool HasControl(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return true;
  }
  return false;
}

std::string EscapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 12);
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
      AppendUnicodeEscape(static_cast<char32_t>(c), out);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

// The converters of one code page, and the texts converted lately: names (layers, styles)
// recur on every entity of a drawing.
struct CodePage::Converters {
  explicit Converters(const char* iconvName) : encoder(kUtf8, iconvName), decoder(iconvName, kUtf8) {}
  EncodingConverter encoder, decoder;
  static constexpr std::size_t kLongestCached = 64;
  static constexpr std::size_t kMostCached = 4096;
  std::unordered_map<std::string, std::string> encoded, decoded;
  template <class Convert>
  std::string Cached(std::unordered_map<std::string, std::string>& cache, std::string_view text, Convert convert) {
    if (text.size() > kLongestCached) return convert(text);
    if (auto found = cache.find(std::string(text)); found != cache.end()) return found->second;
    std::string result = convert(text);
    if (cache.size() >= kMostCached) cache.clear();
    cache.emplace(std::string(text), result);
    return result;
  }
};

CodePage::Converters& CodePage::Open() const {
  if (!converters_) converters_ = std::make_shared<Converters>(iconvName_);
  return *converters_;
}

std::optional<CodePage> CodePage::Named(std::string_view dxfName) {
  for (const CodePageRow& row : kCodePages) {
    if (SameIgnoringCase(Trimmed(dxfName), row.dxfName)) return CodePage(row.dxfName, row.iconvName);
  }
  return std::nullopt;
}

CodePage CodePage::OfNewDrawings() { return CodePage("ANSI_936", "GBK"); }

CodePage CodePage::Utf8() { return CodePage("UTF-8", kUtf8); }

bool CodePage::IsUtf8() const { return std::string_view(iconvName_) == kUtf8; }

std::string CodePage::Encode(std::string_view utf8) const {
  if (IsUtf8() || IsAscii(utf8)) return EncodeUncached(utf8);
  return Open().Cached(Open().encoded, utf8, [this](std::string_view text) { return EncodeUncached(text); });
}

std::string CodePage::Decode(std::string_view bytes) const {
  if (IsUtf8() || IsAscii(bytes)) return DecodeUncached(bytes);
  return Open().Cached(Open().decoded, bytes, [this](std::string_view text) { return DecodeUncached(text); });
}

std::string CodePage::EncodeUncached(std::string_view utf8) const {
  if (!IsValidUtf8(utf8)) throw RuntimeError(ErrorNumber::InvalidCall, "文本不是有效的 UTF-8 编码。");
  std::string text = ProtectBackslashes(utf8);
  if (HasControl(text)) text = EscapeControls(text);
  if (IsUtf8() || IsAscii(text)) return text;
  EncodingConverter& converter = Open().encoder;
  std::string bytes;
  bytes.reserve(text.size());
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t converted = converter.Append(rest, bytes);
    if (converted == rest.size()) break;
    // A character the code page lacks: the text is well-formed, so a whole one stands here.
    const std::size_t length = Utf8SequenceLength(rest, converted);
    AppendUnicodeEscape(DecodeUtf8Lenient(rest.substr(converted, length)).at(0), bytes);
    rest.remove_prefix(converted + length);
  }
  return bytes;
}

bool CodePage::Holds(std::string_view bytes) const {
  if (IsUtf8()) return IsValidUtf8(bytes);
  if (IsAscii(bytes)) return true;
  Converters& converters = Open();
  std::string text, again;
  return converters.decoder.Append(bytes, text) == bytes.size() &&
         converters.encoder.Append(text, again) == text.size() && again == bytes;
}

std::string CodePage::DecodeUncached(std::string_view bytes) const {
  // No text holds the character U+0000 (its escape is refused too): such bytes stay as read.
  if (bytes.find('\0') != std::string_view::npos) {
    throw RuntimeError(ErrorNumber::InvalidCall, "文本中有空字符（U+0000），不是有效的文字。");
  }
  std::string text;
  bool valid = true;
  if (IsUtf8()) {
    text = bytes;
    valid = IsValidUtf8(text);
  } else if (IsAscii(bytes)) {
    text = bytes;
  } else {
    Converters& converters = Open();
    valid = converters.decoder.Append(bytes, text) == bytes.size();
    if (valid) {
      // Written back, the text must give the same bytes.
      std::string again;
      valid = converters.encoder.Append(text, again) == text.size() && again == bytes;
      if (!valid) {
        throw RuntimeError(ErrorNumber::InvalidCall, "文本的字节在代码页 " + dxfName_ +
                                                         " 中不能按原样写回（同一字符有另一种编码，或无法转换）。");
      }
    }
  }
  if (!valid) throw RuntimeError(ErrorNumber::InvalidCall, "文本不是代码页 " + dxfName_ + " 的有效编码。");
  return DecodeUnicodeEscapes(text);
}

std::vector<std::string_view> KnownCodePages() {
  std::vector<std::string_view> names;
  for (const CodePageRow& row : kCodePages) names.emplace_back(row.dxfName);
  return names;
}

}  // namespace bexel::dxf
