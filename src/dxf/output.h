#pragma once
// Writing DXF group tags into a text buffer: the code right-aligned in three columns, the
// value on the next line, CR LF after each. What would not read back is refused with a
// RuntimeError (a number that is not finite, a value with a line break), so a drawing is never
// saved broken.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dxf/tags.h"

namespace bexel::dxf {

class DxfOutput {
 public:
  // Where the text goes when it is written out as it is made: the first `size` bytes of
  // `buffer` are the text. The sink may swap `buffer` for another one (of any size) that the
  // text goes on in; what the buffer held afterwards is overwritten.
  using Sink = std::function<void(std::string& buffer, std::size_t size)>;

  // The whole text in memory (Take hands it over).
  DxfOutput();
  // The text handed to `sink` a few megabytes at a time (Flush hands over the rest).
  explicit DxfOutput(Sink sink);
  DxfOutput(const DxfOutput&) = delete;
  DxfOutput& operator=(const DxfOutput&) = delete;

  // Room for about `bytes` of text in memory, so that it is put together in one buffer.
  void Reserve(std::size_t bytes);
  void Flush();
  std::string Take();

  void Text(int code, std::string_view value);
  void Number(int code, double value);
  void Integer(int code, long long value);
  void HandleTag(int code, Handle handle);
  // x, y, z with the codes c, c + 10, c + 20.
  void Point(int code, double x, double y, double z);
  void Point2(int code, double x, double y);
  void Write(const Tags& tags);
  // Tags the writers have as constant text, already in the file's form: "100\r\nAcDbLine\r\n".
  void Literal(std::string_view tags) {
    std::memcpy(Room(tags.size()), tags.data(), tags.size());
    at_ += tags.size();
  }

 private:
  static constexpr std::size_t kChunk = 4 << 20;
  // Room for `bytes` more at at_.
  char* Room(std::size_t bytes) {
    if (static_cast<std::size_t>(limit_ - at_) < bytes) MakeRoom(bytes);
    return at_;
  }
  void MakeRoom(std::size_t bytes);
  std::size_t Used() const { return static_cast<std::size_t>(at_ - buffer_.data()); }
  void Use(std::size_t used);
  static char* PutCode(char* at, int code);

  // The texts of the last numbers the general search was needed for (a drawing repeats many
  // of them: rotations, coordinates of a row), by the bits of the number.
  struct SearchedNumber {
    std::uint64_t bits;
    unsigned char size;
    char text[27];
  };
  static constexpr std::size_t kSearchedNumbers = 256;
  char* PutSearchedNumber(char* at, double value);

  std::unique_ptr<SearchedNumber[]> searched_;
  std::string buffer_;  // its whole size is room; the text is what comes before at_
  char* at_ = nullptr;
  char* limit_ = nullptr;
  Sink sink_;
};

}  // namespace bexel::dxf
