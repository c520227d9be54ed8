#pragma once
// An object of the host server seen through IDispatch: member names get dispatch ids of their
// own (case does not matter), and each call goes to the server with its arguments; what the
// server refuses comes back as DISP_E_EXCEPTION with the host's own description. Letting go of
// the last reference releases the object on the server.
#include "com/windows_headers.h"

#include <cstdint>

namespace bexel::host::stand_in {

// A new proxy with one reference, or null when it could not be made.
IDispatch* NewRemoteObject(std::uint32_t id);
// The application object: connects to the server first (a std::runtime_error when it cannot).
IDispatch* NewHostApplication();

}  // namespace bexel::host::stand_in
