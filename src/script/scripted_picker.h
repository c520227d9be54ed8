#pragma once
// A Picker for tests and headless runs: the answers are queued beforehand and used in order;
// the prompts and printed lines are recorded. Asking for a point when the next answer is a
// text (or the other way round), or asking when no answer is left, is a fault of the script
// (forms::UiScriptError), so that a run cannot hang or pass by accident.
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "picking/picker.h"

namespace bexel::script {

struct PickedPoint {
  Point at;
};
struct PickedText {
  std::string text;
};
struct PickCancelled {};
using PickAnswer = std::variant<PickedPoint, PickedText, PickCancelled>;

class ScriptedPicker : public picking::Picker {
 public:
  void Add(PickAnswer answer) { answers_.push_back(std::move(answer)); }
  void AddPoint(Point at) { Add(PickedPoint{at}); }
  void AddText(std::string text) { Add(PickedText{std::move(text)}); }
  void AddCancel() { Add(PickCancelled{}); }

  std::optional<Point> PickPoint(std::string_view prompt) override;
  std::optional<std::string> PickText(std::string_view prompt) override;
  void Print(std::string_view message) override { printed_.emplace_back(message); }

  const std::vector<std::string>& Prompts() const { return prompts_; }
  const std::vector<std::string>& Printed() const { return printed_; }
  std::size_t Pending() const { return answers_.size(); }

 private:
  PickAnswer Next(std::string_view prompt, const char* wanted);

  std::deque<PickAnswer> answers_;
  std::vector<std::string> prompts_;
  std::vector<std::string> printed_;
};

}  // namespace bexel::script
