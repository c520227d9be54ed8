/*
 * Splitting, joining, replacing and filtering work on single bytes. Characters and LeftChars
 * instead count UTF-8 code points through Utf8SequenceLength.
 */
#include "common/text_ops.h"

#include <algorithm>

#include "common/utf8.h"

namespace bexel {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t start = 0;
  // The search resumes after each match, so matches never overlap: replacing "aa" in "aaa" by "b"
  // gives "ba".
  for (std::size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, start)) {
    out.append(text.substr(start, hit - start)).append(to);
    start = hit + from.size();
  }
  out.append(text.substr(start));
  return out;
}

std::string WithoutRecordBreaks(std::string_view text) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out),
               [](char c) { return c != kFieldSeparator && c != '\r' && c != '\n'; });
  return out;
}

std::string RemoveBlanks(std::string_view text) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != ' '; });
  return out;
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // A separator at either end, or two in a row, yields an empty piece: "a,,b," split on ',' gives
  // "a", "", "b", "".
  for (std::size_t hit = text.find(separator); hit != std::string_view::npos; hit = text.find(separator, start)) {
    pieces.emplace_back(text.substr(start, hit - start));
    start = hit + 1;
  }
  // The tail after the last separator, or the whole text when there is none, is always added.
  pieces.emplace_back(text.substr(start));
  return pieces;
}

std::string JoinText(const std::vector<std::string>& pieces, char separator) {
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // The separator goes only between pieces, so joining the pieces of SplitText with the same
    // separator gives back the original text.
    if (i > 0) out += separator;
    out += pieces[i];
  }
  return out;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Only a-z change, so bytes of 0x80 and above pass through untouched and multibyte characters
// survive ToUpperAscii and EqualsIgnoreCase unchanged.
static char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), UpperAscii);
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The size check comes first because std::equal with three iterators reads as many bytes of b as
  // a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
}

std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> chars;
  while (!text.empty()) {
    // The loop always advances by at least one byte, even on a malformed lead.
    const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(text), 1);  // a stray byte stands alone
    chars.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return chars;
}

std::string LeftChars(std::string_view text, std::size_t count) {
  std::string out;
  for (std::string_view c : Characters(text)) {
    // The test happens before the decrement: with count 2, two characters are appended and the
    // third sees 0 and stops. Count 0 gives an empty text.
    if (count-- == 0) break;
    out.append(c);
  }
  return out;
}

}  // namespace bexel
