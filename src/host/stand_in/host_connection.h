#pragma once
// The proxy's one connection to the host server: a TCP connection on this machine to the port
// the environment variable TRABEX_HOST_PORT gives, made on first use and kept for the process.
// A call waits at most two minutes for its answer, so that a stuck server fails the call
// instead of hanging the caller.
#include "host/stand_in/wire.h"

namespace bexel::host::stand_in {

// Connects when not connected yet; a std::runtime_error says why it cannot.
void ConnectToHost();
// Sends the request and waits for the answer; a std::runtime_error when the connection fails.
Response CallHost(const Request& request);
// Sends a release without waiting for the answer to be used (failures are ignored: the server
// may be gone when the process ends).
void ReleaseOnHost(std::uint32_t object) noexcept;

}  // namespace bexel::host::stand_in
