#pragma once
// Splitting the text of an ASCII DXF file into group tags. The tags are views into the file's
// bytes, which the caller keeps alive; each knows the line its code stands on, so that every
// message about the file can name the line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/tags.h"

namespace bexel::dxf {

// One group of the file as it stands there.
struct TagView {
  int code = 0;
  std::uint32_t line = 0;  // the line of the group code, from 1
  std::string_view value;
};
using TagViews = std::vector<TagView>;

// The group codes a DXF file can hold; others are refused when read.
inline constexpr int kLowestGroupCode = -5;
inline constexpr int kHighestGroupCode = 1071;
inline constexpr int kCommentCode = 999;

// The code/value pairs of a file one after the other, without storing them; comments (999) are
// left out wherever they stand. A RuntimeError naming the line for a code that is no group
// code, a value that is missing or holds a lone carriage return.
class Tokenizer {
 public:
  // The whole file (a byte order mark skipped, a binary DXF file refused).
  explicit Tokenizer(std::string_view bytes);
  // A part of a file whose first line is `firstLine`.
  Tokenizer(std::string_view part, std::uint32_t firstLine);
  // The next tag; false at the end.
  bool Next(TagView& tag);
  // Where the next tag starts, and its line.
  const char* Position() const { return at_; }
  std::uint32_t Line() const { return line_ + 1; }

 private:
  const char* at_;
  const char* end_;
  std::uint32_t line_;  // lines read so far
};

// Every code/value pair of the file (see Tokenizer).
TagViews SplitTags(std::string_view bytes);
TagViews SplitTags(std::string_view part, std::uint32_t firstLine);

// A tag's value as a number; a RuntimeError naming the code (and line) for a value that is
// none, or no finite number.
double TagNumber(const Tag& tag);
long TagInteger(const Tag& tag);
double TagNumber(const TagView& tag);
long TagInteger(const TagView& tag);

// The tags as the model keeps them (values copied).
Tags OwnTags(const TagView* begin, const TagView* end);

[[noreturn]] void BadFile(const std::string& why);
// "第 N 行：" for a message about the file's line `line` ("" for line 0, a tag the host made).
std::string AtLine(std::uint32_t line);

}  // namespace bexel::dxf
