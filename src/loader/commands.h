#pragma once
// The loader's commands in the host: the member command "Trabex" and its short name. The short
// names live in the user's registry (value "JHML", e.g. "TB DH DF PJB DK", possibly in
// parentheses); the first one is the member command's.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/embedded/application.h"
#include "host/interfaces/registry.h"

namespace bexel::loader {

inline constexpr const char* kShortNamesKey = "Software\\Microsoft\\MyLispSettings\\Trabex";
inline constexpr const char* kShortNamesValue = "JHML";
inline constexpr const char* kDefaultShortNames = "TB DH DF PJB DK";
inline constexpr const char* kMemberCommand = "Trabex";

// The stored names, normalised as they are read: runs of blanks count as one, blanks around and
// one pair of enclosing parentheses are dropped, and an empty value means the defaults.
std::vector<std::string> ShortNames(const std::optional<std::string>& stored);
std::vector<std::string> ShortNames(const host::Registry& registry);

// Defines "Trabex" as a command of the host and its short name as a LISP alias in the active
// drawing ("(progn(defun C:TB()(C:Trabex))1)"), as the loader does when a drawing opens.
// Returns the alias, or nothing when it could not be defined (then `problem` says why and only
// the full name works).
std::optional<std::string> DefineMemberCommand(host::embedded::ApplicationImpl& application,
                                               std::function<void()> run, std::string* problem = nullptr);

// Runs a command of the active drawing by its full or short name; a RuntimeError for an
// unknown name.
void RunCommand(host::embedded::ApplicationImpl& application, const std::string& name);

}  // namespace bexel::loader
