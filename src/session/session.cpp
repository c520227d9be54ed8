/*
 * Keeps one SessionState in a function-local static, created on first use and shared by every
 * caller. ResetSession overwrites it with a default-constructed one. The accessors return
 * references to the held objects and raise ObjectNotSet when a pointer is empty, so their callers
 * never test for null.
 */
#include "session/session.h"

#include "common/error.h"

namespace bexel::session {

namespace {
SessionState& State() {
  static SessionState state;
  return state;
}

template <class T>
T& Require(const std::shared_ptr<T>& object) {
  if (!object) Raise(ErrorNumber::ObjectNotSet);
  return *object;
}
}  // namespace

SessionState& Session() { return State(); }
void ResetSession() { State() = SessionState{}; }

host::Application& App() { return Require(State().gApp); }
host::Document& Doc() { return Require(State().gDoc); }
host::ModelSpace& ModelSpace() { return Require(State().gModelSpace); }

host::Registry& UserRegistry() {
  if (State().gRegistry == nullptr) Raise(ErrorNumber::ObjectNotSet);
  return *State().gRegistry;
}

host::Desktop& Windows() {
  if (State().gDesktop == nullptr) Raise(ErrorNumber::ObjectNotSet);
  return *State().gDesktop;
}

// Joins with a single backslash: a gInstallDir of "C:\MERVANE" and "Bexel.dat" give
// "C:\MERVANE\Bexel.dat".
std::string InstallFile(const std::string& name) { return State().gInstallDir + "\\" + name; }

}  // namespace bexel::session
