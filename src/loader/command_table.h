#pragma once
// The loader's command table: the five commands the host knows, in their fixed order (the
// help dialog's rows and the order of the short names in the registry), and the commands of
// the program alone. A command is one row: full name, default short name, description, icon
// (a picture name), and the function that runs it. A row without a run function is a
// command that is not available yet.
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "host/interfaces/application.h"
#include "host/interfaces/registry.h"
#include "loader/command_result.h"
#include "picking/picker.h"
#include "plugin/cls_bexel.h"

namespace bexel::loader {

// What a command runs with: the plug-in, the host and the user's picks and command line.
struct CommandContext {
  plugin::clsBexel& bexel;
  std::shared_ptr<host::Application> application;
  picking::Picker& picker;
  // Where a command that draws parts writes their bill of materials (CSV); empty: nowhere.
  std::filesystem::path billOfMaterials = {};
  // The user's registry, where a command keeps what it remembers between runs (the purlin
  // layout's settings); null: nothing is remembered.
  host::Registry* registry = nullptr;
};

using CommandRun = CommandResult (*)(CommandContext& context);

struct CommandRow {
  std::string_view fullName;
  std::string_view shortName;
  std::string_view description;
  std::string_view icon;
  CommandRun run = nullptr;
};

// The five host commands: "Trabex", "deltbs", "deltbf", "pjbsc", "DaKongHG".
std::span<const CommandRow> HostCommands();

// Commands of the program that the host does not define ("help": the help dialog alone).
std::span<const CommandRow> ProgramCommands();

// The row of `table` with that full name (without regard to case); null when there is none.
const CommandRow* FindCommand(std::span<const CommandRow> table, std::string_view fullName);

// The short names by default, one blank between them: "TB DH DF PJB DK".
std::string DefaultShortNames();

}  // namespace bexel::loader
