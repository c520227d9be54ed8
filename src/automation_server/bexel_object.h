#pragma once
// The COM object of clsBexel: IDispatch by member name over the plug-in's methods. An error
// that a method lets through becomes DISP_E_EXCEPTION with its description in EXCEPINFO.
#include "com/windows_headers.h"

namespace bexel::automation_server {

// A new object with one reference, or null when it could not be made.
IDispatch* NewBexelObject();

}  // namespace bexel::automation_server
