/*
 * Answers a command's picks from a queue of prepared answers, in order, recording each prompt. A
 * cancel answer gives an empty result. An empty queue, or an answer of the wrong kind, raises a
 * UiScriptError.
 */
#include "loader/scripted_picker.h"

#include "forms/ui.h"

namespace bexel::loader {

Picker::~Picker() = default;

PickAnswer ScriptedPicker::Next(std::string_view prompt, const char* wanted) {
  // The prompt is kept before the queue is checked, so a pick that throws still appears in
  // prompts_.
  prompts_.emplace_back(prompt);
  if (answers_.empty()) {
    throw forms::UiScriptError("no " + std::string(wanted) + " queued for the prompt \"" + std::string(prompt) + "\"");
  }
  PickAnswer answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

std::optional<Point> ScriptedPicker::PickPoint(std::string_view prompt) {
  PickAnswer answer = Next(prompt, "point");
  if (std::holds_alternative<PickCancelled>(answer)) return std::nullopt;
  if (const auto* point = std::get_if<PickedPoint>(&answer)) return point->at;
  throw forms::UiScriptError("a text was queued where the prompt \"" + std::string(prompt) + "\" asks for a point");
}

std::optional<std::string> ScriptedPicker::PickText(std::string_view prompt) {
  PickAnswer answer = Next(prompt, "text");
  if (std::holds_alternative<PickCancelled>(answer)) return std::nullopt;
  if (auto* text = std::get_if<PickedText>(&answer)) return std::move(text->text);
  throw forms::UiScriptError("a point was queued where the prompt \"" + std::string(prompt) + "\" asks for a text");
}

}  // namespace bexel::loader
