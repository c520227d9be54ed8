/*
 * Forwards one control's mouse presses, moves, releases and double clicks to the model and decides
 * when a release is a click. inDoubleClick_ marks the release that ends a left double click, so
 * that this release raises no second Click.
 */
#include "gui/mouse_forwarder.h"

namespace bexel::gui {

void MouseForwarder::Press(const forms::MouseEvent& event) {
  inDoubleClick_ = false;
  control_.UserMouseDown(event);
}

void MouseForwarder::Move(const forms::MouseEvent& event) { control_.UserMouseMove(event); }

void MouseForwarder::Release(const forms::MouseEvent& event, bool overControl) {
  const bool endsDoubleClick = inDoubleClick_;
  inDoubleClick_ = false;
  // A false from UserMouseUp ends the release with no click.
  if (!control_.UserMouseUp(event)) return;
  if (endsDoubleClick || event.button != forms::kLeftButton || !overControl) return;
  if (control_.IsReachable()) control_.OnClick();
}

void MouseForwarder::DoubleClick(const forms::MouseEvent& event) {
  if (event.button != forms::kLeftButton) {
    Press(event);  // a double click of another button is just a second press
    return;
  }
  inDoubleClick_ = true;
  if (control_.IsReachable()) control_.OnDblClick();
}

}  // namespace bexel::gui
