#pragma once
// A picture's display list as text, one shape a line with every coordinate to the last bit, so
// that two drawings of the same picture compare equal exactly when they show the same thing.
// A polyline is written as the lines between its vertices, the way it is painted.
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/display_list.h"

namespace bexel::testing {

std::string DumpDisplayList(const forms::DisplayList& list);

// FNV-1a, 64 bits.
std::uint64_t TextHash(std::string_view text);

}  // namespace bexel::testing
