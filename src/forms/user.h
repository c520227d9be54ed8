#pragma once
// A user acting on a shown form, for tests and headless runs: each action goes through the
// same User... paths a front end uses, so it fires the events a real user would. Acting on a
// control out of reach (disabled, invisible, on a hidden form) does nothing and returns false,
// like a real dialog. Naming a control the form does not have, or asking a control for an
// action it has no part in, is a UiScriptError.
#include <string>
#include <string_view>

#include "common/geometry.h"
#include "forms/control.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/ui.h"

namespace bexel::forms {

// A control given directly, or by name (and index) on the acting form.
class ControlRef {
 public:
  ControlRef(Control& control) : control_(&control) {}                                // NOLINT: implicit on purpose
  ControlRef(const char* name, int index = kNoIndex) : name_(name), index_(index) {}  // NOLINT
  ControlRef(std::string name, int index = kNoIndex)                                  // NOLINT
      : name_(std::move(name)), index_(index) {}

  Control& Resolve(const Form& form) const;

 private:
  Control* control_ = nullptr;
  std::string name_;
  int index_ = kNoIndex;
};

// The screen pixel (as the form's geometry places it) of a point of a picture in user units.
ScreenPoint ScreenPointOf(const PictureBox& picture, Point at);

class User {
 public:
  explicit User(Form& form) : form_(form) {}
  Form& form() const { return form_; }

  template <class T>
  T& Get(const ControlRef& target) const {
    Control& control = target.Resolve(form_);
    auto* typed = dynamic_cast<T*>(&control);
    if (typed == nullptr) throw UiScriptError(control.Id() + " 不能执行这个操作");
    return *typed;
  }

  // Types each character of `keys` (UTF-8) through the KeyPress path; "\b" is backspace.
  bool Type(const ControlRef& target, std::string_view keys);
  // One character code (8 backspace, 3 copy, 22 paste, 24 cut, or a character).
  bool KeyPress(const ControlRef& target, int key);
  // A key that produces no character (arrows, Home, End, Delete).
  bool KeyDown(const ControlRef& target, int keyCode, int shift = 0);
  // Replaces the whole text as by pasting over it.
  bool Paste(const ControlRef& target, std::string_view text);
  bool Select(const ControlRef& target, int start, int length);
  bool Focus(const ControlRef& target);

  // Buttons, check boxes, option buttons, labels, frames, images, pictures, menu items.
  bool Click(const ControlRef& target);
  bool DoubleClick(const ControlRef& target);
  bool MouseDown(const ControlRef& target, const MouseEvent& event);
  bool MouseMove(const ControlRef& target, const MouseEvent& event);
  bool MouseUp(const ControlRef& target, const MouseEvent& event);

  // An item of a combo box or list box, by index or by its text.
  bool Pick(const ControlRef& target, int index);
  bool Pick(const ControlRef& target, std::string_view item);

  // Scroll bars: drag the thumb to a value, click an arrow, click beside the thumb.
  bool Scroll(const ControlRef& target, int value);
  bool ScrollArrow(const ControlRef& target, int direction);
  bool ScrollPage(const ControlRef& target, int direction);

  // Pictures: press `button` at `from`, move in `moves` steps to `to` holding it, release.
  bool Drag(const ControlRef& picture, Point from, Point to, int button = kLeftButton, int moves = 4);
  // Turns the wheel with the pointer over a point of a picture (user units).
  bool Wheel(const ControlRef& picture, Point at, int delta);
  // Turns the wheel with the pointer on a screen pixel.
  bool WheelAt(int screenX, int screenY, int delta);

  bool Tick(const ControlRef& timer);
  // The window's close box.
  bool Close();

 private:
  Form& form_;
};

}  // namespace bexel::forms
