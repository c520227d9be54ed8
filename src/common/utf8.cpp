/*
 * Validates and converts UTF-8. LengthFromLead reads a length from the lead byte, and
 * DecodeSequence checks the continuation bytes, overlong forms, surrogates and the U+10FFFF
 * ceiling. Utf8SequenceLength trusts a length only when both agree. Decode shares one loop between
 * the strict and lenient decoders, which differ only in what a stray byte becomes.
 */
#include "common/utf8.h"

#include "common/error.h"

namespace bexel {
namespace {

// Length of the sequence a lead byte starts, 0 for a byte that cannot start one.
std::size_t LengthFromLead(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong two-byte forms, and leads from 0xF5 up would exceed
  // U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The code point of the `length`-byte sequence at the start of `text`, or -1 when it is
// malformed.
long DecodeSequence(std::string_view text, std::size_t length) {
  static constexpr long kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (length == 0 || text.size() < length) return -1;
  if (length == 1) return static_cast<unsigned char>(text[0]);
  // The mask keeps the payload bits of the lead: for length 3, 0xFF >> 4 is 0x0F, so lead 0xE4
  // contributes 4.
  long code = static_cast<unsigned char>(text[0]) & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80) return -1;
    code = (code << 6) | (byte & 0x3F);
  }
  // This refuses overlong forms: E0 80 80 decodes to 0, below the 0x800 a three-byte form needs.
  if (code < kMinimum[length]) return -1;
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
  return code;
}

template <class OnStray>
std::u32string Decode(std::string_view text, OnStray onStray) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      out.push_back(onStray(static_cast<unsigned char>(text[i])));
      ++i;
    } else {
      // The length came from Utf8SequenceLength, so the sequence was already checked to decode.
      out.push_back(static_cast<char32_t>(DecodeSequence(text.substr(i), length)));
      i += length;
    }
  }
  return out;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  const std::size_t length = LengthFromLead(static_cast<unsigned char>(text[at]));
  // A truncated or malformed sequence makes the length 0 even when the lead byte alone is valid.
  return DecodeSequence(text.substr(at), length) < 0 ? 0 : length;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::u32string DecodeUtf8(std::string_view text) {
  return Decode(text, [](unsigned char) -> char32_t { Raise(ErrorNumber::InvalidCall); });
}

std::u32string DecodeUtf8Lenient(std::string_view text) {
  return Decode(text, [](unsigned char byte) { return kStrayByteBase + byte; });
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) {
    // The byte count follows the range: U+00E9 is below 0x800, so it becomes 0xC3 0xA9.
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

}  // namespace bexel
