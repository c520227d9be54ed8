/*
 * Turns a control's raw press, move, release and double click into its mouse events. The
 * inDoubleClick_ flag carries from a left double click to the release that follows it, so that
 * release fires no Click.
 */
#include "forms/mouse_forwarder.h"

namespace bexel::forms {

void MouseForwarder::Press(const MouseEvent& event) {
  inDoubleClick_ = false;
  control_.UserMouseDown(event);
}

void MouseForwarder::Move(const MouseEvent& event) { control_.UserMouseMove(event); }

void MouseForwarder::Release(const MouseEvent& event, bool overControl) {
  const bool endsDoubleClick = inDoubleClick_;
  inDoubleClick_ = false;
  // Click needs UserMouseUp to return true and a left-button release over the control that does
  // not end a double click.
  if (!control_.UserMouseUp(event)) return;
  if (endsDoubleClick || event.button != kLeftButton || !overControl) return;
  if (control_.IsReachable()) control_.OnClick();
}

void MouseForwarder::DoubleClick(const MouseEvent& event) {
  if (event.button != kLeftButton) {
    Press(event);  // a double click of another button is just a second press
    return;
  }
  inDoubleClick_ = true;
  if (control_.IsReachable()) control_.OnDblClick();
}

}  // namespace bexel::forms
