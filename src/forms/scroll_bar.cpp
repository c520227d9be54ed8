/*
 * Keeps a 16-bit value inside the range between Min and Max, whichever bound is larger. Code
 * changes go through Put, which notifies and fires Change; user actions first check that the bar
 * is reachable and take the focus, and report false only when it is not.
 */
#include "forms/scroll_bar.h"

#include <algorithm>

#include "common/error.h"

namespace bexel::forms {
namespace {

void CheckShort(int value) {
  if (value < -32768 || value > 32767) Raise(ErrorNumber::InvalidCall);
}

}  // namespace

HScrollBar::HScrollBar(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

// Min 10 and Max 0 give the range 0 to 10, so 15 clamps to 10.
int HScrollBar::Clamp(int value) const { return std::clamp(value, std::min(min_, max_), std::max(min_, max_)); }

void HScrollBar::SetMin(int min) {
  CheckShort(min);
  if (min == min_) return;
  min_ = min;
  Notify(Property::Range);
  if (Clamp(value_) != value_) Put(Clamp(value_));
}

void HScrollBar::SetMax(int max) {
  CheckShort(max);
  if (max == max_) return;
  max_ = max;
  Notify(Property::Range);
  if (Clamp(value_) != value_) Put(Clamp(value_));
}

void HScrollBar::SetValue(int value) {
  // Unlike the bound setters, this refuses rather than clamps; an equal value fires nothing.
  if (Clamp(value) != value) Raise(ErrorNumber::InvalidCall);
  if (value != value_) Put(value);
}

void HScrollBar::SetSmallChange(int change) {
  if (change < 1 || change > 32767) Raise(ErrorNumber::InvalidCall);
  smallChange_ = change;
  Notify(Property::Range);
}

void HScrollBar::SetLargeChange(int change) {
  if (change < 1 || change > 32767) Raise(ErrorNumber::InvalidCall);
  largeChange_ = change;
  Notify(Property::Range);
}

bool HScrollBar::UserScroll(int value) {
  if (!IsReachable()) return false;
  UserFocus();
  value = Clamp(value);
  if (value == value_) return true;
  value_ = value;
  Notify(Property::Value);
  OnScroll();
  OnChange();
  return true;
}

bool HScrollBar::UserArrow(int direction) { return Step(direction, smallChange_); }

bool HScrollBar::UserPage(int direction) { return Step(direction, largeChange_); }

bool HScrollBar::Step(int direction, int change) {
  if (!IsReachable()) return false;
  UserFocus();
  // The sign makes +1 always move towards Max: with Min 100, Max 0, value 50 and SmallChange 1,
  // UserArrow(+1) gives 50 + 1 × −1 × 1 = 49. A direction of 0 counts as +1.
  const int towardsMax = max_ >= min_ ? 1 : -1;
  const int value = Clamp(value_ + (direction >= 0 ? 1 : -1) * towardsMax * change);
  if (value != value_) Put(value);
  return true;
}

void HScrollBar::Put(int value) {
  value_ = value;
  Notify(Property::Value);
  OnChange();
}

}  // namespace bexel::forms
