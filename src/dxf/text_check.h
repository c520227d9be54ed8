#pragma once
// The texts of a DXF file that are no text in its code page: a code page the header names
// wrongly, or bytes that do not convert. Such texts are kept as the bytes of the file (and
// saved as they came); the check counts them and says where the first one stands, so that the
// user hears of it once per load.
//
// Each value of the file with a byte above ASCII is noted as the file is split into sections;
// values recur (layer names on every entity), so each distinct one is converted once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace bexel::dxf {

class CodePage;

// Where a value stands: its line, and the record it belongs to ("0" tag and its line, or the
// header variable).
struct TextPlace {
  std::uint32_t line = 0;
  std::string_view section;  // "ENTITIES", ...
  std::string_view record;   // "TEXT", "LAYER", "$PROJECTNAME", ...
  std::uint32_t recordLine = 0;
};

class TextCheck {
 public:
  // A value of the file; values of ASCII only are passed over at once.
  void Note(std::string_view value, const TextPlace& place) {
    for (char c : value) {
      if (static_cast<unsigned char>(c) >= 0x80) return NoteForeign(value, place);
    }
  }
  // The message for the texts that do not fit `codePage` ("" when all do). `declared`: the
  // header names the code page (else it was assumed).
  std::string Message(const CodePage& codePage, bool declared) const;

 private:
  struct Seen {
    TextPlace first;
    std::size_t count = 0;
  };
  void NoteForeign(std::string_view value, const TextPlace& place);
  std::unordered_map<std::string_view, Seen> values_;
  // The value noted last (a layer name recurs on entity after entity).
  std::string_view lastValue_;
  Seen* last_ = nullptr;
};

}  // namespace bexel::dxf
