#pragma once
// Splitting the text of an ASCII DXF file into group tags.
#include <string_view>

#include "host/embedded/tags.h"

namespace bexel::host::embedded {

// Every code/value pair of the file; a RuntimeError naming the line for a code that is no
// number or a value that is missing.
Tags SplitTags(std::string_view bytes);

// A tag's value as a number; a RuntimeError naming the code for a value that is none.
double TagNumber(const Tag& tag);
long TagInteger(const Tag& tag);

[[noreturn]] void BadFile(const std::string& why);

}  // namespace bexel::host::embedded
