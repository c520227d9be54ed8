/*
 * Implements the common control behaviour. Setters store a value only when it differs and then
 * call Notify, which runs AfterChange, emits Changed and, for Enabled, Visible or Container, has
 * the form recheck its focus. The User... methods first test IsReachable and return false when it
 * fails; otherwise they replay the platform's event order, moving the focus through the form's
 * FocusTo when the control takes it on a click.
 */
#include "forms/control.h"

#include "common/error.h"
#include "forms/form.h"

namespace bexel::forms {

Control::Control(Form& form, std::string name, int index) : form_(form), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

std::string Control::Id() const {
  if (index_ == kNoIndex) return name_;
  return name_ + "(" + std::to_string(index_) + ")";
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Notify(Property::Enabled);
}

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Notify(Property::Visible);
}

void Control::SetBackColor(Color color) {
  if (backColor_ == color) return;
  backColor_ = color;
  Notify(Property::BackColor);
}

void Control::SetForeColor(Color color) {
  if (foreColor_ == color) return;
  foreColor_ = color;
  Notify(Property::ForeColor);
}

void Control::SetTag(std::string tag) {
  if (tag_ == tag) return;
  tag_ = std::move(tag);
  Notify(Property::Tag);
}

void Control::SetToolTipText(std::string text) {
  if (toolTip_ == text) return;
  toolTip_ = std::move(text);
  Notify(Property::ToolTipText);
}

void Control::Move(int left, int top, int width, int height) {
  if (width < 0 || height < 0) Raise(ErrorNumber::InvalidCall);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(Property::Geometry);
}

void Control::SetContainer(Control* container) {
  if (container == container_) return;
  // Walking up from the new container rejects a cycle (this control among its ancestors) and a
  // container on another form; nullptr skips the loop and puts the control on the form itself.
  for (Control* up = container; up != nullptr; up = up->container_) {
    if (up == this || &up->form_ != &form_) Raise(ErrorNumber::InvalidCall);
  }
  container_ = container;
  Notify(Property::Container);
}

void Control::SetFocus() {
  if (!CanTakeFocus() || !IsReachable()) Raise(ErrorNumber::InvalidCall);
  form_.FocusTo(this);
}

bool Control::HasFocus() const { return form_.ActiveControl() == this; }

bool Control::IsReachable() const {
  if (!form_.Visible()) return false;
  // A single disabled or hidden ancestor makes the control unreachable, whatever its own state.
  for (const Control* c = this; c != nullptr; c = c->container_) {
    if (!c->enabled_ || !c->visible_) return false;
  }
  return true;
}

bool Control::UserClick() {
  if (!IsReachable()) return false;
  if (FocusOnClick()) form_.FocusTo(this);
  const MouseEvent event = CentreEvent(kLeftButton);
  OnMouseDown(event);
  OnMouseUp(event);
  // A MouseDown or MouseUp handler may disable or hide the control; the click action then does not
  // run, though the method still returns true.
  if (IsReachable()) ClickAction();
  return true;
}

bool Control::UserDblClick() {
  if (!IsReachable()) return false;
  if (FocusOnClick()) form_.FocusTo(this);
  const MouseEvent event = CentreEvent(kLeftButton);
  OnMouseDown(event);
  OnMouseUp(event);
  if (!IsReachable()) return true;
  ClickAction();
  OnDblClick();
  OnMouseUp(event);
  return true;
}

bool Control::UserMouseDown(const MouseEvent& event) {
  if (!IsReachable()) return false;
  if (FocusOnClick()) form_.FocusTo(this);
  OnMouseDown(event);
  return true;
}

bool Control::UserMouseMove(const MouseEvent& event) {
  if (!IsReachable()) return false;
  OnMouseMove(event);
  return true;
}

bool Control::UserMouseUp(const MouseEvent& event) {
  if (!IsReachable()) return false;
  OnMouseUp(event);
  return true;
}

bool Control::UserKeyDown(int keyCode, int shift) {
  if (!UserFocus()) return false;
  OnKeyDown(keyCode, shift);
  // A handler cancels by setting keyCode to 0, which OnKeyDown receives by reference; the action
  // also requires the control to still be reachable.
  if (keyCode != 0 && IsReachable()) KeyDownAction(keyCode, shift);
  return true;
}

bool Control::UserFocus() {
  if (!CanTakeFocus() || !IsReachable()) return false;
  form_.FocusTo(this);
  return true;
}

void Control::Notify(Property property) {
  AfterChange(property);
  // AfterChange has already run here, so observers see the control's own reaction to the change.
  Changed.Emit(*this, property);
  if (property == Property::Enabled || property == Property::Visible || property == Property::Container) {
    form_.CheckFocus();
  }
}

// The centre is in twips: a control 1200 wide and 300 high gets x 600 and y 150.
MouseEvent Control::CentreEvent(int button) const { return MouseEvent{button, 0, width_ / 2.0, height_ / 2.0}; }

void CaptionedControl::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Notify(Property::Caption);
}

}  // namespace bexel::forms
