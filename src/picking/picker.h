#pragma once
// How the loader asks the user for input in the drawing, the way a host's command line does:
// a point, a text entity whose string it wants, or a set of entities, each after a prompt.
// Cancelling (the escape key) gives nothing. Print writes a line to the command line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/geometry.h"

namespace bexel::picking {

// The entities a selection chose: model-space entities the user picked in the drawing (their
// indexes in model space, ascending, each once), and points picked one at a time by a picker
// that does not see the entities (the entity under each point is meant).
struct EntitySelection {
  std::vector<long> entities;
  std::vector<Point> points;
  bool Empty() const { return entities.empty() && points.empty(); }
};

class Picker {
 public:
  virtual ~Picker();
  virtual std::optional<Point> PickPoint(std::string_view prompt) = 0;
  virtual std::optional<std::string> PickText(std::string_view prompt) = 0;
  // Entities chosen until the user ends the selection (Enter); nothing when the user cancels it.
  // This picks points, one for each entity, until an empty pick; it never cancels.
  virtual std::optional<EntitySelection> PickEntities(std::string_view prompt);
  virtual void Print(std::string_view message) = 0;

 protected:
  Picker() = default;
  Picker(const Picker&) = default;
  Picker& operator=(const Picker&) = default;
};

}  // namespace bexel::picking
