#pragma once
// A horizontal scroll bar. Values lie between Min and Max (Min may exceed Max: the bar then
// runs the other way); all are 16-bit like the platform's. Setting a different Value by code
// fires Change. A user dragging the thumb fires Scroll and then Change; a click on an arrow or
// beside the thumb moves by SmallChange or LargeChange and fires Change.
#include <string>

#include "forms/control.h"

namespace bexel::forms {

class HScrollBar : public Control {
 public:
  HScrollBar(Form& form, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::HScrollBar; }

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  // A bound outside the 16-bit range raises the invalid-call error; a value left outside the
  // new range is moved to its nearest end (Change).
  void SetMin(int min);
  void SetMax(int max);
  // A value outside the range raises the invalid-call error.
  void SetValue(int value);
  // Steps from 1 to 32767, else the invalid-call error.
  void SetSmallChange(int change);
  void SetLargeChange(int change);

  Handler<> OnChange;
  Handler<> OnScroll;

  // The user drags the thumb to `value` (clamped to the range).
  bool UserScroll(int value);
  // The user clicks an arrow (`direction` +1 towards Max, -1 towards Min).
  bool UserArrow(int direction);
  // The user clicks the track beside the thumb.
  bool UserPage(int direction);

 private:
  int Clamp(int value) const;
  bool Step(int direction, int change);
  void Put(int value);

  int min_ = 0;
  int max_ = 32767;
  int value_ = 0;
  int smallChange_ = 1;
  int largeChange_ = 1;
};

}  // namespace bexel::forms
