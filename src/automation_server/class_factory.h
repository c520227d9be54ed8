#pragma once
// The class factory of clsBexel.
#include "host/automation/windows_headers.h"

namespace bexel::automation_server {

// The factory, with one reference for the caller.
IClassFactory* NewClassFactory();

}  // namespace bexel::automation_server
