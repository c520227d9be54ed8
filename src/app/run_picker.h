#pragma once
// The picker of a run: the picks given beforehand (script lines, --pick points) first; when they
// are used up, the user at the terminal, if there is one. Everything the command prints is
// echoed to the terminal and kept for the report.
#include <iostream>
#include <string>
#include <vector>

#include "script/scripted_picker.h"

namespace bexel::app {

class RunPicker : public picking::Picker {
 public:
  // `then` may be null: a run without a terminal cancels a pick nobody gave beforehand, except
  // in a scripted run (`strict`), where that is a fault of the script.
  RunPicker(script::ScriptedPicker& given, picking::Picker* then, bool strict)
      : given_(given), then_(then), strict_(strict) {}

  std::optional<Point> PickPoint(std::string_view prompt) override {
    if (UseGiven()) return given_.PickPoint(prompt);
    return then_ ? then_->PickPoint(prompt) : std::nullopt;
  }
  std::optional<std::string> PickText(std::string_view prompt) override {
    if (UseGiven()) return given_.PickText(prompt);
    return then_ ? then_->PickText(prompt) : std::nullopt;
  }
  void Print(std::string_view message) override {
    printed_.emplace_back(message);
    std::cout << message << "\n" << std::flush;
  }
  const std::vector<std::string>& Printed() const { return printed_; }

 private:
  bool UseGiven() const { return strict_ || given_.Pending() > 0; }

  script::ScriptedPicker& given_;
  picking::Picker* then_;
  bool strict_;
  std::vector<std::string> printed_;
};

}  // namespace bexel::app
