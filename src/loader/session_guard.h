#pragma once
// Releases the plug-in's host session (dfhrstas) however a command ends.
#include "plugin/cls_bexel.h"

namespace bexel::loader {

class SessionGuard {
 public:
  explicit SessionGuard(plugin::clsBexel& bexel) : bexel_(bexel) {}
  ~SessionGuard() { bexel_.dfhrstas(); }
  SessionGuard(const SessionGuard&) = delete;
  SessionGuard& operator=(const SessionGuard&) = delete;

 private:
  plugin::clsBexel& bexel_;
};

}  // namespace bexel::loader
