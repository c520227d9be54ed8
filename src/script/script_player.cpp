/*
 * Replays parsed actions in two streams. QueueAnswers and QueuePicks copy answers, menu choices
 * and picks into the scripted UI and picker queues, each in script order and all at once.
 * PlayDialog plays the dialog actions from next_ onward while the form is visible. It stops when
 * the form hides, so later actions wait for the next showing. Perform turns each action into one
 * forms::User call. A false result becomes a note instead of an error, and a UiScriptError is
 * thrown again with the line prefix added.
 */
#include "script/script_player.h"

#include "common/utf8.h"
#include "forms/buttons.h"
#include "forms/edit_control.h"
#include "forms/picture_box.h"

namespace bexel::script {

namespace {

std::string LinePrefix(const ScriptAction& a) { return "第" + std::to_string(a.line) + "行："; }

forms::MessageResult AnswerOf(const std::string& word) {
  if (word == "yes") return forms::MessageResult::Yes;
  if (word == "no") return forms::MessageResult::No;
  if (word == "cancel") return forms::MessageResult::Cancel;
  if (word == "abort") return forms::MessageResult::Abort;
  if (word == "retry") return forms::MessageResult::Retry;
  if (word == "ignore") return forms::MessageResult::Ignore;
  // Reached by "ok" and by any unlisted word; the parser admits only the seven answer words.
  return forms::MessageResult::Ok;
}

// Named keys without a character go through KeyDown, and the other named keys go through KeyPress
// with their code. Any other text is sent as the code point of its first character; the parser
// ensures it has only one.
bool Key(forms::User& user, const forms::ControlRef& target, const std::string& key) {
  struct Named {
    const char* name;
    int code;
    bool down;  // a key without a character (KeyDown)
  };
  static const Named named[] = {{"backspace", forms::kKeyBackspace, false},
                                {"copy", forms::kKeyCopy, false},
                                {"paste", forms::kKeyPaste, false},
                                {"cut", forms::kKeyCut, false},
                                {"left", forms::kKeyLeft, true},
                                {"right", forms::kKeyRight, true},
                                {"home", forms::kKeyHome, true},
                                {"end", forms::kKeyEnd, true},
                                {"delete", forms::kKeyDelete, true}};
  for (const Named& n : named) {
    if (key == n.name) return n.down ? user.KeyDown(target, n.code) : user.KeyPress(target, n.code);
  }
  return user.KeyPress(target, static_cast<int>(DecodeUtf8(key).at(0)));
}

// A pixel of the picture in its user units.
Point UserPoint(const forms::PictureBox& picture, double x, double y) {
  return forms::ToUser(picture.Coordinates(), {x, y});
}

// Presses and releases the right button at the control's centre; for a picture box, the centre
// pixel is converted to user units and used instead. The release is sent even if the press fails,
// and the result is true only if both succeed.
bool RightClick(forms::User& user, const forms::ControlRef& target) {
  forms::Control& control = target.Resolve(user.form());
  forms::MouseEvent event;
  event.button = forms::kRightButton;
  event.x = control.Width() / 2.0;
  event.y = control.Height() / 2.0;
  if (auto* picture = dynamic_cast<forms::PictureBox*>(&control)) {
    const Point centre = UserPoint(*picture, picture->PixelWidth() / 2.0, picture->PixelHeight() / 2.0);
    event.x = centre.x;
    event.y = centre.y;
  }
  const bool down = user.MouseDown(target, event);
  return user.MouseUp(target, event) && down;
}

// Unknown names fall back to the left button; the parser allows only left, right and middle.
int ButtonOf(const std::string& name) {
  if (name == "right") return forms::kRightButton;
  if (name == "middle") return forms::kMiddleButton;
  return forms::kLeftButton;
}

}  // namespace

// Queued all at once, so where they stand among the dialog actions does not matter, only their
// order among themselves.
void ScriptPlayer::QueueAnswers(forms::ScriptedUi& ui) const {
  for (const ScriptAction& a : actions_) {
    if (a.kind == ActionKind::Answer) ui.AddAnswer(AnswerOf(a.text));
    if (a.kind == ActionKind::Menu) ui.AddMenuChoice(a.text);
  }
}

void ScriptPlayer::QueuePicks(ScriptedPicker& picker) const {
  for (const ScriptAction& a : actions_) {
    // The parser always gives pickpoint exactly two numbers.
    if (a.kind == ActionKind::PickPoint) picker.AddPoint({a.numbers[0], a.numbers[1]});
    if (a.kind == ActionKind::PickText) picker.AddText(a.text);
    if (a.kind == ActionKind::PickCancel) picker.AddCancel();
  }
}

// Non-dialog actions are skipped, so only actions still to be performed on a form count.
bool ScriptPlayer::DialogActionsLeft() const {
  for (std::size_t i = next_; i < actions_.size(); ++i) {
    if (actions_[i].IsDialogAction()) return true;
  }
  return false;
}

void ScriptPlayer::PlayDialog(forms::User& user) {
  // next_ is kept between calls, so a loop that stops because the form hid (for example, after
  // confirm) resumes at the next action the next time the dialog is shown.
  while (next_ < actions_.size() && user.form().Visible()) {
    const ScriptAction& a = actions_[next_++];
    if (!a.IsDialogAction()) continue;
    bool done = false;
    try {
      // next_ was already advanced, so an action that throws is not run again.
      done = Perform(a, user);
    } catch (const forms::UiScriptError& error) {
      throw forms::UiScriptError(LinePrefix(a) + error.what());
    }
    // A false result does not stop the run; it is only recorded in Notes.
    if (!done) notes_.push_back(LinePrefix(a) + "控件不可用，操作未生效");
  }
}

bool ScriptPlayer::Perform(const ScriptAction& a, forms::User& user) {
  // An index of -1 names the control itself, not a member of an array.
  const forms::ControlRef target(a.control, a.index);
  switch (a.kind) {
    case ActionKind::Type: return user.Type(target, a.text);
    case ActionKind::Set: return user.Paste(target, a.text);
    case ActionKind::Key: return Key(user, target, a.text);
    case ActionKind::Select: return user.Select(target, static_cast<int>(a.numbers[0]), static_cast<int>(a.numbers[1]));
    case ActionKind::Focus: return user.Focus(target);
    case ActionKind::Click: return user.Click(target);
    case ActionKind::Check: {
      const int wanted = static_cast<int>(a.numbers[0]);
      const auto& box = user.Get<forms::CheckBox>(target);
      // Clicks only when the value differs, and succeeds only if the click gives the wanted value.
      // For example, a box at 0 with 1 wanted is clicked, and if it still reads 0 the result is
      // false and a note is recorded.
      return box.Value() == wanted || (user.Click(target) && box.Value() == wanted);
    }
    case ActionKind::DblClick: return user.DoubleClick(target);
    case ActionKind::RightClick: return RightClick(user, target);
    case ActionKind::Pick: return a.item >= 0 ? user.Pick(target, a.item) : user.Pick(target, a.text);
    case ActionKind::Scroll: return user.Scroll(target, static_cast<int>(a.numbers[0]));
    case ActionKind::Wheel: {
      const auto& picture = user.Get<forms::PictureBox>(target);
      // The script's pixel coordinates are converted to the picture's user units before the wheel
      // turns.
      return user.Wheel(target, UserPoint(picture, a.numbers[0], a.numbers[1]), static_cast<int>(a.numbers[2]));
    }
    case ActionKind::Drag: {
      const auto& picture = user.Get<forms::PictureBox>(target);
      return user.Drag(target, UserPoint(picture, a.numbers[0], a.numbers[1]),
                       UserPoint(picture, a.numbers[2], a.numbers[3]), ButtonOf(a.text));
    }
    case ActionKind::Close: return user.Close();
    // Without a screenshot function the result is false, so the line is noted.
    case ActionKind::Screenshot: return screenshot_ && screenshot_(user.form(), a.text);
    // Covers the queued kinds, which PlayDialog skips before calling Perform.
    default: return true;
  }
}

}  // namespace bexel::script
