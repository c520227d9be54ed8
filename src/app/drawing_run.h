#pragma once
// One run of the program on a drawing file: make a new drawing from the template, or open a
// drawing, run a command on it with the given Ui and picker, and save it back.
//
// The drawing file is only ever replaced when the command changed the drawing, and then through
// a temporary file renamed over it; a cancelled or failed command, or one that draws nothing,
// leaves it as it was.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/ui.h"
#include "host/interfaces/document.h"
#include "loader/command_result.h"
#include "picking/picker.h"

namespace bexel::app {

// The program's exit codes.
enum ExitCode : int {
  kExitOk = 0,
  kExitCommandFailed = 1,      // the command failed, or the drawing could not be saved
  kExitUnreadableDrawing = 2,  // the drawing cannot be read (or a new one would overwrite a file)
  kExitBadScript = 3,          // a script line cannot be read, or the script does not fit the dialog
  kExitMissingContent = 4,     // the drawing lacks layers or styles the member drawing needs
  kExitUsage = 5,              // a bad command line, an unknown command or one not available yet
};

struct RunOutcome {
  int exitCode = kExitOk;
  std::string message;  // what the program says at the end
  bool ran = false;     // the command ran
  bool saved = false;
  loader::CommandResult result;  // what the command reported (the member's figures among its details)
};

// Writes a new drawing made from the template. An existing file is kept unless `replace`; a
// name without the ".dxf" extension is refused (usage), a folder is no drawing file.
RunOutcome MakeNewDrawing(const std::filesystem::path& file, bool replace);

// The layers and styles of the template that the member drawing uses and `file` lacks.
std::vector<std::string> MissingTemplateContent(const std::filesystem::path& file);

// Opens the drawing, defines the host commands of the command table with their short names,
// runs `command` (a full or short name, or a command of the program such as "help") and saves
// the drawing when the command changed it. A command without a run function yet is refused
// with the usage exit code. A forms::UiScriptError (the script does not fit the dialog) is
// passed on, with nothing saved. `onOpened` runs once the drawing is open, before the command
// (for pickers that read the drawing).
// `billOfMaterials`: where a command that draws parts writes their bill (see --bom).
RunOutcome RunOnDrawing(const std::string& command, const std::filesystem::path& file, forms::Ui& ui,
                        picking::Picker& picker, const std::function<void(host::Document&)>& onOpened = {},
                        const std::filesystem::path& billOfMaterials = {});

// What RunOnDrawing checks before it runs the command: the drawing opens and has the template's
// content, and the command is one the host or the program knows. The outcome of the first
// failed check (the exit code RunOnDrawing would give), or nothing when the run can go ahead.
std::optional<RunOutcome> CheckRun(const std::string& command, const std::filesystem::path& file);

}  // namespace bexel::app
