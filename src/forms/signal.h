#pragma once
// Two small callback holders. A Handler is the one event procedure a dialog attaches to an event
// of a control or form (like an event procedure of the platform); a Signal tells any number of
// observers (front ends, reports) that something changed.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace bexel::forms {

template <class... Args>
class Handler {
 public:
  using Function = std::function<void(Args...)>;

  Handler() = default;
  Handler& operator=(Function function) {
    function_ = std::move(function);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(function_); }

  // Runs the attached procedure, if any. A procedure may replace itself while it runs.
  void operator()(Args... args) const {
    if (!function_) return;
    Function running = function_;
    running(std::forward<Args>(args)...);
  }

 private:
  Function function_;
};

template <class... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;
  using Connection = std::size_t;

  Connection Connect(Slot slot) {
    slots_.push_back(std::make_shared<Entry>(Entry{++last_, std::move(slot), true}));
    return last_;
  }

  // A slot disconnected while the signal is being emitted is not called any more.
  void Disconnect(Connection connection) {
    auto found = std::find_if(slots_.begin(), slots_.end(), [&](const auto& entry) { return entry->id == connection; });
    if (found == slots_.end()) return;
    (*found)->alive = false;
    slots_.erase(found);
  }

  void Emit(Args... args) const {
    const auto snapshot = slots_;  // slots may connect or disconnect others while called
    for (const auto& entry : snapshot) {
      if (entry->alive) entry->slot(args...);
    }
  }

  std::size_t Count() const { return slots_.size(); }

 private:
  struct Entry {
    Connection id;
    Slot slot;
    bool alive;
  };
  std::vector<std::shared_ptr<Entry>> slots_;
  Connection last_ = 0;
};

}  // namespace bexel::forms
