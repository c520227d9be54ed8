#pragma once
// Splitting the text of an ASCII DXF file into group tags. The tags are views into the file's
// bytes, which the caller keeps alive; each knows the line its code stands on, so that every
// message about the file can name the line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/embedded/tags.h"

namespace bexel::host::embedded {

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

// Every code/value pair of the file; comments (999) are left out wherever they stand. A
// RuntimeError naming the line for a code that is no group code or a value that is missing.
TagViews SplitTags(std::string_view bytes);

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

}  // namespace bexel::host::embedded
