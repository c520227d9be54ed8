#pragma once
// Writing DXF group tags into a text buffer: the code right-aligned in three columns, the
// value on the next line, CR LF after each. What would not read back is refused with a
// RuntimeError (a number that is not finite, a value with a line break), so a drawing is never
// saved broken.
#include <functional>
#include <string>
#include <string_view>

#include "host/embedded/point3.h"
#include "host/embedded/tags.h"

namespace bexel::host::embedded {

class DxfOutput {
 public:
  // Where the text goes when it is written out as it is made.
  using Sink = std::function<void(std::string_view)>;

  DxfOutput() { text_.reserve(1 << 20); }
  // The text handed to `sink` a few megabytes at a time (Flush hands over the rest).
  explicit DxfOutput(Sink sink) : sink_(std::move(sink)) { text_.reserve(kChunk + (64 << 10)); }
  void Flush();
  void Text(int code, std::string_view value);
  void Number(int code, double value);
  void Integer(int code, long long value);
  void HandleTag(int code, Handle handle);
  // x, y, z with the codes c, c + 10, c + 20.
  void Point(int code, const Point3& point);
  void Point2(int code, double x, double y);
  void Write(const Tags& tags);
  const std::string& str() const { return text_; }
  std::string& buffer() { return text_; }

 private:
  static constexpr std::size_t kChunk = 4 << 20;
  void Code(int code);
  std::string text_;
  Sink sink_;
};

}  // namespace bexel::host::embedded
