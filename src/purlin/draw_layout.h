#pragma once
// Draws a layout into a container of the drawing: each block reference and each dimension
// with its properties set in a fixed order, then the last entity updated once.
#include "host/interfaces/collections.h"
#include "purlin/layout.h"

namespace bexel::purlin {

// A refusal of the host (a block the drawing lacks, a layer or style it lacks) is passed on
// as its RuntimeError; what was drawn before it stays.
void DrawLayout(host::EntityContainer& space, const PurlinLayout& layout);

// Deletes the newest entities of model space until it holds `baseCount` again (nothing when it
// holds no more).
void RemoveAbove(host::EntityCollection& space, long baseCount);

}  // namespace bexel::purlin
