/*
 * Keeps each member's number as extended data under the member-mark application on its entities.
 * It also finds the next free number and the marked entity under a point, both by scanning model
 * space. MemberNumber is the one parser the other lookups rely on, so an entity whose first text
 * is not a positive whole number counts as unmarked everywhere.
 */
#include "loader/member_marks.h"

#include <algorithm>
#include <charconv>

namespace bexel::loader {

std::optional<long> MemberNumber(const host::Entity& entity) {
  const std::vector<std::string> texts = entity.GetXData(kMemberMarkApp);
  if (texts.empty()) return std::nullopt;
  long number = 0;
  const std::string& text = texts.front();
  // from_chars must consume the whole text: "12a" fails on the end check, and "0" or "-3" fail on
  // the sign check.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number <= 0) return std::nullopt;
  return number;
}

long NextMemberNumber(host::Document& document) {
  auto space = document.ModelSpace();
  long last = 0;
  // Unmarked entities count as 0, so an empty model space gives 1.
  for (long i = 0; i < space->Count(); ++i) last = std::max(last, MemberNumber(*space->Item(i)).value_or(0));
  return last + 1;
}

void MarkMember(const std::vector<std::shared_ptr<host::Entity>>& entities, long number) {
  for (const auto& entity : entities) entity->SetXData(kMemberMarkApp, {std::to_string(number)});
}

std::optional<long> MemberAt(host::Document& document, Point at, double tolerance) {
  auto space = document.ModelSpace();
  // Walking backwards makes the most recently added marked entity win where extents overlap.
  for (long i = space->Count() - 1; i >= 0; --i) {
    auto entity = space->Item(i);
    const auto number = MemberNumber(*entity);
    if (!number) continue;
    const host::BoundingBox box = entity->GetBoundingBox();
    // Each side of the box is widened by `tolerance`; only X and Y are compared.
    if (at.x >= box.minPoint[0] - tolerance && at.x <= box.maxPoint[0] + tolerance &&
        at.y >= box.minPoint[1] - tolerance && at.y <= box.maxPoint[1] + tolerance) {
      return number;
    }
  }
  return std::nullopt;
}

}  // namespace bexel::loader
