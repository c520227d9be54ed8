#pragma once
// Plays a script on the dialog: each time the dialog is shown, its dialog actions run in order
// on the shown form until it closes (or the script has no more of them). Answers, menu choices
// and picks are handed to whoever asks for them, in their own order.
#include <functional>
#include <string>
#include <vector>

#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "script/script.h"
#include "script/scripted_picker.h"

namespace bexel::script {

class ScriptPlayer {
 public:
  using Screenshot = std::function<bool(forms::Form&, const std::string& file)>;

  explicit ScriptPlayer(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

  // Queues the answers and menu choices (into a scripted Ui, when there is one) and the picks.
  void QueueAnswers(forms::ScriptedUi& ui) const;
  void QueuePicks(ScriptedPicker& picker) const;
  // How screenshots are taken; without one a screenshot line is only noted.
  void SetScreenshot(Screenshot screenshot) { screenshot_ = std::move(screenshot); }

  // Runs the next dialog actions on the user's form. An action on a control the form does not
  // have is a forms::UiScriptError naming the line.
  void PlayDialog(forms::User& user);
  bool DialogActionsLeft() const;

  // Actions that did nothing (a control out of reach, a screenshot without a window), as
  // "第N行：..." lines.
  const std::vector<std::string>& Notes() const { return notes_; }

 private:
  bool Perform(const ScriptAction& action, forms::User& user);

  std::vector<ScriptAction> actions_;
  std::size_t next_ = 0;
  Screenshot screenshot_;
  std::vector<std::string> notes_;
};

}  // namespace bexel::script
