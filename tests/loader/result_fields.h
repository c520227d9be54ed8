#pragma once
// Member results as the dialog hands them back, for the loader's tests.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "member/settings_record.h"

namespace bexel::loader::testing {

using Fields = std::vector<std::string>;
using Override = std::pair<std::size_t, std::string>;

// A tapered beam H300~500x200x6x8, 6000 long at a slope of 1 in 10, 20 mm end plates with
// pattern-"1" ribs, section label 350 high, as one block.
Fields BeamResult(std::initializer_list<Override> overrides = {});
// A column H400x250x8x12, 4500 long at 90度, with both top connections.
Fields ColumnResult(std::initializer_list<Override> overrides = {});

}  // namespace bexel::loader::testing
