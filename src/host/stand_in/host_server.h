#pragma once
// The host server: serves the object model to one proxy over TCP on this machine. It listens
// on a free port of 127.0.0.1, writes the port number to `portFile`, waits at most
// `acceptSeconds` for the proxy, and answers its calls until the proxy closes the connection.
#include <filesystem>

#include "host/stand_in/object_model.h"

namespace bexel::host::stand_in {

// Returns 0 when the proxy came and went, 2 when none came in time; a std::runtime_error for
// a socket that fails.
int Serve(ObjectModel& model, const std::filesystem::path& portFile, int acceptSeconds);

}  // namespace bexel::host::stand_in
