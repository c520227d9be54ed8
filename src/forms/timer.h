#pragma once
// A timer. The front end (or a test) calls Tick when Interval milliseconds have passed; the
// Timer event fires only while the timer is enabled, its interval is above 0 and its form is
// loaded.
#include <string>

#include "forms/control.h"

namespace bexel::forms {

class Timer : public Control {
 public:
  Timer(Form& form, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::Timer; }
  bool CanTakeFocus() const override { return false; }

  int Interval() const { return interval_; }
  // Milliseconds, 0 to 65535 like the platform's; anything else raises the invalid-call error.
  void SetInterval(int milliseconds);

  // The platform's Timer event.
  Handler<> OnTimer;
  // Returns whether the event fired.
  bool Tick();

 private:
  int interval_ = 0;
};

}  // namespace bexel::forms
