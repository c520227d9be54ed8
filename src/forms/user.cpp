/*
 * Drives one form as a user would: each action resolves its ControlRef against the form, takes the
 * control kind it needs and calls that control's matching User method, passing back whether the
 * action reached the control. A control of another form, a name the form lacks or a missing list
 * item is a script fault and throws UiScriptError instead of returning false.
 */
#include "forms/user.h"

#include <cmath>

#include "common/utf8.h"
#include "forms/combo_box.h"
#include "forms/edit_control.h"
#include "forms/list_box.h"
#include "forms/scroll_bar.h"
#include "forms/timer.h"
#include "forms/ui.h"

namespace bexel::forms {

// A ref bound to a control must belong to this form; a ref by name is looked up with Find, and the
// error shows the index when there is one, as in Text1(2).
Control& ControlRef::Resolve(const Form& form) const {
  if (control_ != nullptr) {
    if (&control_->Parent() != &form) {
      throw UiScriptError(control_->Id() + " 不是 " + form.Name() + " 的控件");
    }
    return *control_;
  }
  Control* found = form.Find(name_, index_);
  if (found == nullptr) {
    std::string id = name_;
    if (index_ != kNoIndex) id += "(" + std::to_string(index_) + ")";
    throw UiScriptError(form.Name() + " 没有控件 " + id);
  }
  return *found;
}

// Starts at the form's client origin, adds the Left and Top of the picture and of each container
// around it in pixels, then the point converted from the picture's own scale.
ScreenPoint ScreenPointOf(const PictureBox& picture, Point at) {
  ScreenPoint point = picture.Parent().ClientOrigin();
  for (const Control* c = &picture; c != nullptr; c = c->Container()) {
    point.x += static_cast<double>(c->Left()) / kTwipsPerPixel;
    point.y += static_cast<double>(c->Top()) / kTwipsPerPixel;
  }
  const PixelPoint inside = ToPixels(picture.Coordinates(), at);
  return ScreenPoint{point.x + inside.x, point.y + inside.y};
}

// Reachability is checked once up front; each decoded code point then goes in as one key press, so
// a multi-byte character is one key, and the results of single keys are ignored.
bool User::Type(const ControlRef& target, std::string_view keys) {
  auto& edit = Get<EditControl>(target);
  if (!edit.IsReachable()) return false;
  for (const char32_t key : DecodeUtf8(keys)) edit.UserKeyPress(static_cast<int>(key));
  return true;
}

bool User::KeyPress(const ControlRef& target, int key) { return Get<EditControl>(target).UserKeyPress(key); }

bool User::KeyDown(const ControlRef& target, int keyCode, int shift) {
  return target.Resolve(form_).UserKeyDown(keyCode, shift);
}

bool User::Paste(const ControlRef& target, std::string_view text) { return Get<EditControl>(target).UserSetText(text); }

bool User::Select(const ControlRef& target, int start, int length) {
  return Get<EditControl>(target).UserSelect(start, length);
}

bool User::Focus(const ControlRef& target) { return target.Resolve(form_).UserFocus(); }

bool User::Click(const ControlRef& target) { return target.Resolve(form_).UserClick(); }

bool User::DoubleClick(const ControlRef& target) { return target.Resolve(form_).UserDblClick(); }

bool User::MouseDown(const ControlRef& target, const MouseEvent& event) {
  return target.Resolve(form_).UserMouseDown(event);
}

bool User::MouseMove(const ControlRef& target, const MouseEvent& event) {
  return target.Resolve(form_).UserMouseMove(event);
}

bool User::MouseUp(const ControlRef& target, const MouseEvent& event) {
  return target.Resolve(form_).UserMouseUp(event);
}

// An index outside the list, such as 3 in a three-item list, throws instead of returning false.
bool User::Pick(const ControlRef& target, int index) {
  Control& control = target.Resolve(form_);
  auto* combo = dynamic_cast<ComboBox*>(&control);
  auto* list = dynamic_cast<ListBox*>(&control);
  if (combo == nullptr && list == nullptr) throw UiScriptError(control.Id() + " 没有列表项");
  const int count = combo != nullptr ? combo->ListCount() : list->ListCount();
  if (index < 0 || index >= count) {
    throw UiScriptError(control.Id() + " 没有第 " + std::to_string(index) + " 项");
  }
  return combo != nullptr ? combo->UserPick(index) : list->UserPick(index);
}

// The first item equal to the text is picked; a control without a list throws the same error as a
// missing item.
bool User::Pick(const ControlRef& target, std::string_view item) {
  Control& control = target.Resolve(form_);
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    for (int i = 0; i < combo->ListCount(); ++i) {
      if (combo->List(i) == item) return combo->UserPick(i);
    }
  } else if (auto* list = dynamic_cast<ListBox*>(&control)) {
    for (int i = 0; i < list->ListCount(); ++i) {
      if (list->List(i) == item) return list->UserPick(i);
    }
  }
  throw UiScriptError(control.Id() + " 没有列表项“" + std::string(item) + "”");
}

bool User::Scroll(const ControlRef& target, int value) { return Get<HScrollBar>(target).UserScroll(value); }

bool User::ScrollArrow(const ControlRef& target, int direction) { return Get<HScrollBar>(target).UserArrow(direction); }

bool User::ScrollPage(const ControlRef& target, int direction) { return Get<HScrollBar>(target).UserPage(direction); }

// After a refused mouse down nothing more is sent. The moves step evenly and the last lands on
// `to`: from (0,0) to (10,4) with moves 2 gives (5,2) and (10,4); with moves 0 there are none. The
// move and up results are ignored.
bool User::Drag(const ControlRef& picture, Point from, Point to, int button, int moves) {
  auto& pic = Get<PictureBox>(picture);
  if (!pic.UserMouseDown(MouseEvent{button, 0, from.x, from.y})) return false;
  for (int i = 1; i <= moves; ++i) {
    const double t = static_cast<double>(i) / moves;
    pic.UserMouseMove(MouseEvent{button, 0, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  pic.UserMouseUp(MouseEvent{button, 0, to.x, to.y});
  return true;
}

// Screen positions are floored, so 100.7 becomes 100 and −0.5 becomes −1, and the wheel goes to
// the form at that spot rather than straight to the picture.
bool User::Wheel(const ControlRef& picture, Point at, int delta) {
  const ScreenPoint screen = ScreenPointOf(Get<PictureBox>(picture), at);
  return WheelAt(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)), delta);
}

bool User::WheelAt(int screenX, int screenY, int delta) { return form_.UserWheel(WheelEvent{screenX, screenY, delta}); }

bool User::Tick(const ControlRef& timer) { return Get<Timer>(timer).Tick(); }

bool User::Close() { return form_.UserClose(); }

}  // namespace bexel::forms
