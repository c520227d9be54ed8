/*
 * Runs the system python3 as an outside checker. PythonCheckerMissing names what prevents a run,
 * and RunPython writes the script to a temporary file, runs it with the arguments, then removes
 * the file and returns the combined output.
 */
#include "support/python_checker.h"

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace bexel::testing {

namespace {
constexpr const char* kPython = "/usr/bin/python3";
}

std::string PythonCheckerMissing() {
  if (!std::filesystem::exists(kPython)) return "Debian's /usr/bin/python3 is not installed";
  // Importing ezdxf alone is the probe; any nonzero exit status counts as missing.
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) {
    return "python3-ezdxf is not installed (apt-get install python3-ezdxf)";
  }
  return "";
}

std::optional<std::string> RunPython(const std::string& script, const std::string& arguments) {
  auto path = std::filesystem::temp_directory_path() / ("bexel-check-" + std::to_string(::getpid()) + ".py");
  std::ofstream(path) << script;
  // Merging the error output lets a failing run print the script's traceback to stderr below.
  std::string command = std::string(kPython) + " " + path.string() + " " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string output;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  int status = ::pclose(pipe);
  std::filesystem::remove(path);
  if (status != 0) {
    std::fprintf(stderr, "%s\n", output.c_str());
    return std::nullopt;
  }
  return output;
}

}  // namespace bexel::testing
