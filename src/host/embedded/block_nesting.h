#pragma once
// Which blocks hold references to which: a block may never hold itself, directly or through
// the blocks it refers to.
#include <string>

namespace bexel::host::embedded {

class BlockImpl;
class DrawingEntity;

// The name of the block that the entity inserts (a modelled or a foreign INSERT), else "".
std::string InsertedBlockName(const DrawingEntity& entity);

// Refuses a reference to `inserted` inside `container` when `inserted` is `container` or
// refers to it through its own references.
void CheckNesting(const BlockImpl& inserted, const BlockImpl& container);

}  // namespace bexel::host::embedded
