#pragma once
// Turns the entities of a member into one block: a new block with its base point at the
// member's start holds copies of them, one reference at the same point takes their place.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/geometry.h"
#include "host/interfaces/document.h"

namespace bexel::loader {

inline constexpr const char* kMemberBlockPrefix = "H-构件";

// The first name `prefix` + 1, 2, ... that no block of the drawing has (in any case).
std::string FreeBlockName(const host::Blocks& blocks, std::string_view prefix);

// Returns the block's name. When the host refuses a step, the entities stay as they were, no
// block is left behind, and the host's RuntimeError is passed on.
std::string GatherIntoBlock(host::Document& document, const std::vector<std::shared_ptr<host::Entity>>& entities,
                            Point origin, const std::string& referenceLayer);

}  // namespace bexel::loader
