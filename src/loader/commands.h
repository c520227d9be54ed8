#pragma once
// The table's commands defined in the host, as the loader does when a drawing opens: each
// host command under its full name, and each short name from the user's registry (value
// "JHML", e.g. "TB DH DF PJB DK", possibly in parentheses, in the table's order) as a LISP
// alias in the active drawing ("(progn(defun C:TB()(C:Trabex))1)").
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/short_names.h"
#include "host/interfaces/application.h"
#include "host/interfaces/command_set.h"
#include "host/interfaces/registry.h"
#include "loader/command_table.h"

namespace bexel::loader {

using commands::kShortNamesKey;
using commands::kShortNamesValue;

struct DefinedCommands {
  std::vector<std::string> names;     // what runs a command: each full name and its alias, in table order
  std::vector<std::string> problems;  // aliases that could not be defined (then only the full name works)
};

// Defines every host command; running one calls `run` with its row. The stored names are read
// as the help dialog reads them: a name that is no plain command name (the help dialog's checks)
// is refused with a problem, and a refused or missing name gives the row its default short name;
// so no stored text can add forms of its own to a definition. A short name that is the full name
// needs none.
DefinedCommands DefineHostCommands(host::Application& application, host::CommandSet& commands,
                                   const host::Registry& registry, const std::function<void(const CommandRow&)>& run);

}  // namespace bexel::loader
