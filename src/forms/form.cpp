/*
 * Owns its controls in creation order and indexes them by name, tracks the active control and runs
 * the load, show, hide and unload sequence. Setters emit Changed only on a real change. The
 * lifecycle and the controls move the focus through FocusTo. Handlers may reenter Load, Unload or
 * the focus, so flags are set before handlers run and read again afterwards.
 */
#include "forms/form.h"

#include <algorithm>
#include <cmath>

#include "common/error.h"
#include "forms/ui.h"

namespace bexel::forms {

Form::Form(Ui& ui, std::string name) : ui_(ui), name_(std::move(name)) {}

Form::~Form() = default;

void Form::Adopt(std::unique_ptr<Control> control) {
  // The duplicate check throws before either container is touched, so controls_ and byName_ stay
  // in step.
  if (Find(control->Name(), control->Index()) != nullptr) {
    throw std::logic_error("the form " + name_ + " already has a control " + control->Id());
  }
  byName_[control->Name()].push_back(control.get());
  controls_.push_back(std::move(control));
}

Control* Form::Find(std::string_view name, int index) const {
  // The transparent hash and std::equal_to<> let a string_view look up an entry without building a
  // std::string.
  const auto named = byName_.find(name);
  if (named == byName_.end()) return nullptr;
  for (Control* control : named->second) {
    if (control->Index() == index) return control;
  }
  return nullptr;
}

std::string Form::MissingControl(std::string_view name, int index) {
  std::string id(name);
  // Name "Text1" with index 2 gives "no control Text1(2) of the expected kind".
  if (index != kNoIndex) id += "(" + std::to_string(index) + ")";
  return "no control " + id + " of the expected kind";
}

std::vector<Control*> Form::ArrayMembers(std::string_view name) const {
  const auto named = byName_.find(name);
  if (named == byName_.end()) return {};
  // Sorts a copy, so byName_ keeps creation order, and stable_sort keeps that order among equal
  // indexes.
  std::vector<Control*> members = named->second;
  std::stable_sort(members.begin(), members.end(),
                   [](const Control* a, const Control* b) { return a->Index() < b->Index(); });
  return members;
}

std::vector<Control*> Form::Controls() const {
  std::vector<Control*> all;
  all.reserve(controls_.size());
  for (const auto& control : controls_) all.push_back(control.get());
  return all;
}

void Form::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Changed.Emit(Property::Caption);
}

void Form::SetIcon(std::string icon) {
  if (icon_ == icon) return;
  icon_ = std::move(icon);
  Changed.Emit(Property::Icon);
}

const std::string& Form::MessageTitle() const { return messageTitle_.empty() ? caption_ : messageTitle_; }

void Form::SetMessageTitle(std::string title) { messageTitle_ = std::move(title); }

void Form::Move(int left, int top, int width, int height) {
  if (width < 0 || height < 0) Raise(ErrorNumber::InvalidCall);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed.Emit(Property::Geometry);
}

void Form::SetScaleSize(int width, int height) {
  if (width < 0 || height < 0) Raise(ErrorNumber::InvalidCall);
  if (width == scaleWidth_ && height == scaleHeight_) return;
  scaleWidth_ = width;
  scaleHeight_ = height;
  Changed.Emit(Property::Geometry);
}

void Form::SetTopMost(bool topMost) {
  if (topMost == topMost_) return;
  topMost_ = topMost;
  Changed.Emit(Property::TopMost);
}

ScreenPoint Form::ClientOrigin() const {
  const double outerWidth = static_cast<double>(width_) / kTwipsPerPixel;
  const double outerHeight = static_cast<double>(height_) / kTwipsPerPixel;
  // With an outer size of 210 by 240 pixels and a client area of 200 by 210, the border is 5 and
  // the caption is 240 - 210 - 5 = 25. A half such as 0.5 rounds to 0.
  const double border = std::nearbyint((outerWidth - scaleWidth_) / 2);
  const double caption = std::nearbyint(outerHeight - scaleHeight_ - border);
  return ScreenPoint{static_cast<double>(left_) / kTwipsPerPixel + border,
                     static_cast<double>(top_) / kTwipsPerPixel + caption};
}

void Form::Load() {
  if (loaded_) return;
  // loaded_ is set before the handlers, so a Load call made from OnLoad returns at once.
  loaded_ = true;
  Changed.Emit(Property::Loaded);
  OnLoad();
}

void Form::Show() {
  Load();
  // OnLoad may have unloaded or shown the form, so both flags are read again.
  if (!loaded_ || visible_) return;
  visible_ = true;
  Changed.Emit(Property::Visible);
  OnActivate();
  // OnActivate may hide the form or set the focus itself.
  if (visible_ && active_ == nullptr) FocusFirstControl();
}

void Form::ShowModal() {
  if (visible_) Raise(ErrorNumber::InvalidCall);
  ui_.ShowModal(*this);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  Changed.Emit(Property::Visible);
}

bool Form::Unload(UnloadMode mode) {
  // A nested Unload from the QueryUnload or Unload handlers returns true without running them a
  // second time.
  if (!loaded_ || unloading_) return true;
  unloading_ = true;
  bool cancel = false;
  try {
    OnQueryUnload(mode, cancel);
    if (!cancel) OnUnload(cancel);
  } catch (...) {
    // The flag is reset before rethrowing so that a later Unload can run.
    unloading_ = false;
    throw;
  }
  unloading_ = false;
  if (cancel) return false;
  // The focus is dropped directly, with no LostFocus, before the form is hidden and marked
  // unloaded.
  active_ = nullptr;
  Changed.Emit(Property::ActiveControl);
  Hide();
  loaded_ = false;
  Changed.Emit(Property::Loaded);
  return true;
}

void Form::Reactivate() {
  if (visible_) OnActivate();
}

void Form::PopupMenu(MenuItem& menu) { ui_.PopupMenu(*this, menu); }

void Form::DropKey(int& key) {
  key = 0;
  ui_.Beep();
}

bool Form::UserClose() {
  if (!visible_) return false;
  // Returns true even when a handler cancels the unload, since the result only tells that a shown
  // form received the close.
  Unload(UnloadMode::ControlMenu);
  return true;
}

bool Form::UserWheel(const WheelEvent& event) {
  if (!visible_) return false;
  OnMouseWheel(event);
  return true;
}

void Form::FocusTo(Control* control) {
  if (control == active_) return;
  Control* previous = active_;
  // active_ changes before the handlers run, so a LostFocus handler that moves the focus elsewhere
  // keeps GotFocus from reaching this control.
  active_ = control;
  Changed.Emit(Property::ActiveControl);
  if (previous != nullptr) previous->OnLostFocus();
  if (control != nullptr && active_ == control) control->OnGotFocus();
}

void Form::CheckFocus() {
  if (active_ != nullptr && visible_ && !active_->IsReachable()) FocusTo(nullptr);
}

void Form::FocusFirstControl() {
  for (const auto& control : controls_) {
    // Creation order is the tab order; when no control qualifies, the focus is left as it is.
    if (control->CanTakeFocus() && control->IsReachable()) {
      FocusTo(control.get());
      return;
    }
  }
}

}  // namespace bexel::forms
