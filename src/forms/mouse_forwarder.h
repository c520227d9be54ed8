#pragma once
// The mouse events of a control that handles the mouse itself (labels, frames, images,
// pictures), in the platform's order: a press fires MouseDown; a release fires
// MouseUp and then, for the left button released over the control, Click; the second press of
// a double click fires DblClick instead of MouseDown, and its release only MouseUp.
//
// Down, move and up go through the control's User... methods (which check that the control
// is in reach); Click and DblClick follow a press and release that already went through them,
// so they fire the control's own events directly, again only while it is in reach.
#include "forms/control.h"

namespace bexel::forms {

class MouseForwarder {
 public:
  explicit MouseForwarder(Control& control) : control_(control) {}

  // `event.button` is the button pressed or released; in Move the buttons held.
  void Press(const MouseEvent& event);
  void Move(const MouseEvent& event);
  void Release(const MouseEvent& event, bool overControl);
  void DoubleClick(const MouseEvent& event);

 private:
  Control& control_;
  bool inDoubleClick_ = false;
};

}  // namespace bexel::forms
