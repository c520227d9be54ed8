#pragma once
// The program's command line:
//   trabex FILE.dxf                      (the drawing window on the drawing)
//   trabex new FILE.dxf [--force]
//   trabex COMMAND FILE.dxf [--script FILE] [--report FILE.json] [--png FILE.png]
//                           [--bom FILE.csv] [--pick X,Y ...] [--gui | --headless]
//   trabex help [FILE.dxf] [--script FILE] [--report FILE.json] [--gui | --headless]
//   trabex --help | --version
// Everything it prints is Chinese, the usage and the errors of the command line included.
#include <optional>
#include <string>
#include <vector>

namespace bexel::app {

struct CommandLine {
  std::string command;  // "new", the command to run ("TB", "Trabex", ...), or a drawing for the window
  std::string drawing;  // empty: none given (only the program's own commands run without one)
  bool force = false;
  std::string script;
  std::string report;
  std::string png;
  std::string bom;
  std::vector<std::string> picks;
  bool gui = false;
  bool headless = false;
};

// The parsed command line, or the exit code after the usage, the version or an error was printed.
struct ParsedCommandLine {
  std::optional<CommandLine> line;
  int exitCode = 0;
};

ParsedCommandLine ParseCommandLine(int argc, char** argv);

std::string UsageText();
std::string VersionText();

}  // namespace bexel::app
