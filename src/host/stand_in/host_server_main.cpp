// trabex_host_server PORT_FILE [SECONDS]: the embedded host with a new drawing, served to one
// proxy (TrabexHost.dll under wine). Windows paths the caller gives ("C:\...") map onto files
// under the root that BEXEL_ROOT names, as everywhere in the tool. Exit codes: 0 served,
// 2 no proxy came within SECONDS (default 120), 1 an error.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "host/embedded/application.h"
#include "host/stand_in/host_server.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: trabex_host_server PORT_FILE [SECONDS]\n";
    return 1;
  }
  try {
    const int seconds = argc == 3 ? std::stoi(argv[2]) : 120;
    bexel::host::stand_in::ObjectModel model(bexel::host::embedded::ApplicationImpl::Start());
    const int status = bexel::host::stand_in::Serve(model, argv[1], seconds);
    if (status == 2) std::cerr << "trabex_host_server: no proxy connected within " << seconds << " s\n";
    return status;
  } catch (const std::exception& error) {
    std::cerr << "trabex_host_server: " << error.what() << '\n';
    return 1;
  }
}
