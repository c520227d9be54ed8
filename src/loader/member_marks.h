#pragma once
// Every member the loader draws carries one mark: the extended data of the application
// "TRABEX" on each of its entities (and on its block reference, and on the entities of its block,
// which are copies), holding the member's number in the drawing. So a member is found again as
// one from any of its entities, whether it was drawn as a block or not, in later sessions too.
#include <memory>
#include <optional>
#include <vector>

#include "common/geometry.h"
#include "host/interfaces/document.h"

namespace bexel::loader {

inline constexpr const char* kMemberMarkApp = "TRABEX";

// The member number of an entity, or nothing for an entity that no member of the tool holds.
std::optional<long> MemberNumber(const host::Entity& entity);
// The next free member number of the drawing (1 for the first).
long NextMemberNumber(host::Document& document);
void MarkMember(const std::vector<std::shared_ptr<host::Entity>>& entities, long number);

// The member under a picked point: the marked model-space entity whose extent holds the point
// (within `tolerance`), the last drawn first; nothing when no member is there.
std::optional<long> MemberAt(host::Document& document, Point at, double tolerance = 1.0);

}  // namespace bexel::loader
