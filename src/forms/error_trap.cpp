#include "forms/error_trap.h"

#include <string>

#include "common/error.h"

namespace bexel::forms {
namespace {

std::string DescriptionOfFailure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const RuntimeError& error) {
    return error.description();
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "未知错误";
  }
}

}  // namespace

void ReportTrapped(Ui& ui, std::string_view title, std::exception_ptr failure) {
  const std::string description = DescriptionOfFailure(failure);
  try {
    ui.Information(description, title);
  } catch (const UiScriptError&) {
    throw;
  } catch (...) {
    // The box itself failed: there is nowhere left to report to.
  }
}

}  // namespace bexel::forms
