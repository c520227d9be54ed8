#pragma once
// The class factory of an in-process server's one class: it makes each object with `make`.
#include "com/windows_headers.h"

namespace bexel::com {

// A new object with one reference, or null when it could not be made.
using MakeObject = IDispatch* (*)();

// The factory, with one reference for the caller.
IClassFactory* NewClassFactory(MakeObject make);

}  // namespace bexel::com
