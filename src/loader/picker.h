#pragma once
// How the loader asks the user for input in the drawing, the way a host's command line does:
// a point, or a text entity whose string it wants, each after a prompt. Cancelling (the escape
// key) gives nothing. Print writes a line to the command line.
#include <optional>
#include <string>
#include <string_view>

#include "common/geometry.h"

namespace bexel::loader {

class Picker {
 public:
  virtual ~Picker();
  virtual std::optional<Point> PickPoint(std::string_view prompt) = 0;
  virtual std::optional<std::string> PickText(std::string_view prompt) = 0;
  virtual void Print(std::string_view message) = 0;

 protected:
  Picker() = default;
  Picker(const Picker&) = default;
  Picker& operator=(const Picker&) = default;
};

}  // namespace bexel::loader
