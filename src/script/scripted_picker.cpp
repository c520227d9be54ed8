/*
 * Serves pick answers from the queue. PickPoint and PickText both go through Next, which records
 * the prompt and then removes the front answer. A cancelled answer gives nothing, an answer of the
 * other kind throws, and an empty queue throws.
 */
#include "script/scripted_picker.h"

#include "forms/ui.h"

namespace bexel::script {

PickAnswer ScriptedPicker::Next(std::string_view prompt, const char* wanted) {
  // Recorded before the empty check, so a request that fails still appears in Prompts.
  prompts_.emplace_back(prompt);
  if (answers_.empty()) {
    throw forms::UiScriptError("脚本没有给出提示“" + std::string(prompt) + "”要的" + std::string(wanted));
  }
  // Removed from the queue even when its kind is wrong and the caller then throws.
  PickAnswer answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

std::optional<Point> ScriptedPicker::PickPoint(std::string_view prompt) {
  PickAnswer answer = Next(prompt, "点");
  if (std::holds_alternative<PickCancelled>(answer)) return std::nullopt;
  if (const auto* point = std::get_if<PickedPoint>(&answer)) return point->at;
  throw forms::UiScriptError("提示“" + std::string(prompt) + "”要一个点，脚本给的是文字");
}

std::optional<std::string> ScriptedPicker::PickText(std::string_view prompt) {
  PickAnswer answer = Next(prompt, "文字");
  if (std::holds_alternative<PickCancelled>(answer)) return std::nullopt;
  if (auto* text = std::get_if<PickedText>(&answer)) return std::move(text->text);
  throw forms::UiScriptError("提示“" + std::string(prompt) + "”要一个文字，脚本给的是点");
}

}  // namespace bexel::script
