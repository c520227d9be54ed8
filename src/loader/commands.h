#pragma once
// The table's commands defined in the host, as the loader does when a drawing opens: each
// host command under its full name, and each short name from the user's registry (value
// "JHML", e.g. "TB DH DF PJB DK", possibly in parentheses, in the table's order) as a LISP
// alias in the active drawing ("(progn(defun C:TB()(C:Trabex))1)").
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/interfaces/application.h"
#include "host/interfaces/command_set.h"
#include "host/interfaces/registry.h"
#include "loader/command_table.h"

namespace bexel::loader {

inline constexpr const char* kShortNamesKey = "Software\\Microsoft\\MyLispSettings\\Trabex";
inline constexpr const char* kShortNamesValue = "JHML";

// The stored names, normalised as they are read: runs of blanks count as one, blanks around and
// one pair of enclosing parentheses are dropped, and an empty value means the defaults.
std::vector<std::string> ShortNames(const std::optional<std::string>& stored);
std::vector<std::string> ShortNames(const host::Registry& registry);

struct DefinedCommands {
  std::vector<std::string> names;     // what runs a command: each full name and its alias, in table order
  std::vector<std::string> problems;  // aliases that could not be defined (then only the full name works)
};

// Defines every host command; running one calls `run` with its row. A stored value with fewer
// names than commands leaves the last commands without an alias; a short name that is the
// full name needs none.
DefinedCommands DefineHostCommands(host::Application& application, host::CommandSet& commands,
                                   const host::Registry& registry, const std::function<void(const CommandRow&)>& run);

}  // namespace bexel::loader
