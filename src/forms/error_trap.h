#pragma once
// The one error trap of every public method and every dialog handler: the body runs; if it
// fails, the failure's description is shown in an information box with an OK button and the
// neutral result is returned. Nothing escapes, except a UiScriptError (a fault of the script or
// harness driving the dialogs, which must fail the run).
//
// The description is that of a bexel::RuntimeError, the what() of any other std::exception,
// and a fixed text for anything else.
#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

#include "forms/ui.h"

namespace bexel::forms {

// Shows the failure that is being handled (inside a catch block).
void ReportTrapped(Ui& ui, std::string_view title, std::exception_ptr failure);

// Runs a body that returns a value; on failure returns `neutral`.
template <class Body>
requires std::is_invocable_v<Body> std::invoke_result_t<Body> Trap(Ui& ui, std::string_view title, Body&& body,
                                                                   std::invoke_result_t<Body> neutral) {
  try {
    return std::forward<Body>(body)();
  } catch (const UiScriptError&) {
    throw;
  } catch (...) {
    ReportTrapped(ui, title, std::current_exception());
    return neutral;
  }
}

// The same with the neutral result first and the body last:
// Trap(ui, title, false, [&] { ...; return true; }).
template <class Result, class Body>
requires(std::is_invocable_v<Body> && !std::is_invocable_v<Result>) Result
    Trap(Ui& ui, std::string_view title, Result neutral, Body&& body) {
  return Trap(
      ui, title, [&]() -> Result { return std::forward<Body>(body)(); }, std::move(neutral));
}

// Runs a body that returns nothing; returns whether it ran to its end.
template <class Body>
requires std::is_invocable_v<Body>
bool Trap(Ui& ui, std::string_view title, Body&& body) {
  static_assert(std::is_void_v<std::invoke_result_t<Body>>, "a body with a result needs a neutral");
  try {
    std::forward<Body>(body)();
    return true;
  } catch (const UiScriptError&) {
    throw;
  } catch (...) {
    ReportTrapped(ui, title, std::current_exception());
    return false;
  }
}

}  // namespace bexel::forms
