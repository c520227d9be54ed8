/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8 walks the text one sequence at a time:
 * SequenceLength classifies the lead byte and yields its payload bits, each continuation byte adds
 * six more, and Shortest with range and surrogate checks rejects what strict UTF-8 forbids. Every
 * failure goes through Malformed, which raises the invalid-call error. EncodeUtf8 picks the
 * sequence length from the size of each code point.
 */
#include "forms/utf8.h"

#include "common/error.h"

namespace bexel::forms {
namespace {

// Marked noreturn so SequenceLength can end on this call without returning a value.
[[noreturn]] void Malformed() { Raise(ErrorNumber::InvalidCall); }

// Length of the sequence that starts with `lead`, and the bits the lead byte contributes.
int SequenceLength(unsigned char lead, char32_t& bits) {
  if (lead < 0x80) {
    bits = lead;
    return 1;
  }
  // Example: 0xC3 matches 110xxxxx, giving length 2 and bits 0x03.
  if ((lead & 0xE0) == 0xC0) {
    bits = lead & 0x1F;
    return 2;
  }
  if ((lead & 0xF0) == 0xE0) {
    bits = lead & 0x0F;
    return 3;
  }
  if ((lead & 0xF8) == 0xF0) {
    bits = lead & 0x07;
    return 4;
  }
  // Continuation bytes (10xxxxxx) and bytes from 0xF8 up land here when found as a lead.
  Malformed();
}

bool Shortest(char32_t c, int length) {
  // Smallest code point that needs each length, indexed by length; 0xC0 0xAF decodes to 0x2F,
  // below 0x80, and is rejected as overlong.
  static constexpr char32_t kFloor[] = {0, 0, 0x80, 0x800, 0x10000};
  return c >= kFloor[length];
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // One slot per byte is an upper bound, since every character takes at least one byte.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const int length = SequenceLength(static_cast<unsigned char>(text[i]), c);
    // A sequence cut off by the end of the text is malformed; checking before the loop keeps every
    // read inside the view.
    if (i + static_cast<std::size_t>(length) > text.size()) Malformed();
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) Malformed();
      // Example: E4 B8 AD gives bits 0x4, then 0x138, then 0x4E2D.
      c = (c << 6) | (next & 0x3F);
    }
    // A four-byte lead up to 0xF7 can reach 0x1FFFFF, so the upper bound is checked as well as
    // surrogate halves.
    if (!Shortest(c, length) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) Malformed();
    out.push_back(c);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace bexel::forms
