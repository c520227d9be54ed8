/*
 * Builds one shell command that runs the program inside the folder and collects its combined
 * output and exit code through a pipe.
 */
#include "support/trabex_run.h"

#include <sys/wait.h>
#include <cstdio>

namespace bexel::testing {

TrabexRun RunTrabex(const std::filesystem::path& program, const std::filesystem::path& folder,
                    const std::string& arguments) {
  // Unsetting DISPLAY and WAYLAND_DISPLAY and forcing Qt's offscreen platform keep the run
  // headless.
  const std::string command = "cd '" + folder.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY BEXEL_ROOT='" +
                              (folder / "windows").string() + "' QT_QPA_PLATFORM=offscreen '" + program.string() +
                              "' " + arguments + " 2>&1";
  TrabexRun ran;
  FILE* pipe = ::popen(command.c_str(), "r");
  // When the pipe cannot open, the run keeps exitCode -1 and no output.
  if (pipe == nullptr) return ran;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) ran.output.append(buffer, n);
  const int status = ::pclose(pipe);
  // A program killed by a signal also reports -1.
  ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

}  // namespace bexel::testing
