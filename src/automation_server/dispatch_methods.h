#pragma once
// The methods of clsBexel's dispatch interface, in their order: the name a caller asks for,
// the number of arguments, and the call that converts the automation arguments, runs the
// method and converts its result. The dispatch id of a method is its place, from 1.
#include "com/windows_headers.h"

#include <span>

#include "host/automation/variant.h"
#include "plugin/cls_bexel.h"

namespace bexel::automation_server {

// The arguments of one call in their written order (automation hands them over last first).
class CallArguments {
 public:
  explicit CallArguments(const DISPPARAMS& parameters) : parameters_(parameters) {}
  unsigned Count() const { return parameters_.cArgs; }
  const VARIANT& At(unsigned index) const { return parameters_.rgvarg[parameters_.cArgs - 1 - index]; }

 private:
  const DISPPARAMS& parameters_;
};

// An argument that does not convert to the type the method takes; `position` counts as
// automation does, from the last argument.
struct ArgumentMismatch {
  unsigned position;
};

struct DispatchMethod {
  const wchar_t* name;
  unsigned argumentCount;
  host::automation::Variant (*call)(plugin::clsBexel& bexel, const CallArguments& arguments);
};

std::span<const DispatchMethod> DispatchMethods();

}  // namespace bexel::automation_server
