#pragma once
// "help", a command of the program alone: the help dialog on its own, over the host session,
// as the member dialog's help button opens it. It changes no drawing; what it did (the names in
// the boxes, their saved copies, the registry writes, each LISP expression evaluated) goes to
// the report.
#include "loader/command_table.h"

namespace bexel::loader {

CommandResult RunHelp(CommandContext& context);

}  // namespace bexel::loader
