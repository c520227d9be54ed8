#pragma once
// How the embedded host refuses a call: a RuntimeError with the automation error number and a
// Chinese description of what was wrong.
#include <string>

namespace bexel::host::embedded {

[[noreturn]] void Refuse(const std::string& description);

}  // namespace bexel::host::embedded
