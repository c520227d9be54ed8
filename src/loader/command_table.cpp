/*
 * Builds the constant command rows and answers lookups on them. Host rows take their names,
 * descriptions and icons from the help dialog's rows by index, so each index passed to Row must
 * match its place in kCommandRows. The program's own rows are written out here.
 */
#include "loader/command_table.h"

#include <algorithm>

#include "commands/command_rows.h"
#include "common/text_ops.h"
#include "loader/bolt_plate_command.h"
#include "loader/delete_commands.h"
#include "loader/help_command.h"
#include "loader/member_command.h"
#include "loader/purlin_command.h"

namespace bexel::loader {

namespace {

// clang-format off
// The names, descriptions and icons are the help dialog's rows (commands/command_rows.h).
constexpr CommandRow Row(int index, CommandRun run) {
  const commands::CommandRow& row = commands::kCommandRows[static_cast<std::size_t>(index)];
  return {row.fullName, row.shortName, row.description, row.icon, run};
}

const CommandRow kHostCommands[] = {
    Row(0, &RunMember), Row(1, &RunDeleteMembers), Row(2, &RunDeleteMarks), Row(3, &RunPurlin), Row(4, &RunBoltHoles),
};
// clang-format on

const CommandRow kProgramCommands[] = {
    {"help", "", "帮助", "", &RunHelp},
};

}  // namespace

std::span<const CommandRow> HostCommands() { return kHostCommands; }

std::span<const CommandRow> ProgramCommands() { return kProgramCommands; }

const CommandRow* FindCommand(std::span<const CommandRow> table, std::string_view fullName) {
  const auto found = std::find_if(table.begin(), table.end(), [fullName](const CommandRow& row) {
    return EqualsIgnoreCase(row.fullName, fullName);
  });
  // The pointer points into a static table, so it stays valid for the whole run; the first match
  // wins.
  return found == table.end() ? nullptr : &*found;
}

std::string DefaultShortNames() {
  std::string names;
  // The short names follow table order, with one blank between each pair.
  for (const CommandRow& row : kHostCommands) names += (names.empty() ? "" : " ") + std::string(row.shortName);
  return names;
}

}  // namespace bexel::loader
