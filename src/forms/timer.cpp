/*
 * Keeps the interval in 0 to 65535 and notifies only on a real change; Tick is the only path to
 * OnTimer, and it checks no elapsed time.
 */
#include "forms/timer.h"

#include "common/error.h"
#include "forms/form.h"

namespace bexel::forms {

Timer::Timer(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

void Timer::SetInterval(int milliseconds) {
  if (milliseconds < 0 || milliseconds > 65535) Raise(ErrorNumber::InvalidCall);
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Notify(Property::Interval);
}

bool Timer::Tick() {
  if (!Enabled() || interval_ == 0 || !Parent().IsLoaded()) return false;
  OnTimer();
  return true;
}

}  // namespace bexel::forms
