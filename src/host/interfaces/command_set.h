#pragma once
// The host's commands as the loader sees them: a command is defined under its full name with
// the code it runs (the loader's script does this when a drawing opens), and the user runs a
// command of the active drawing by its full name or an alias defined in LISP.
#include <functional>
#include <string>

namespace bexel::host {

class CommandSet {
 public:
  virtual ~CommandSet();
  virtual void DefineCommand(const std::string& name, std::function<void()> run) = 0;
  // Runs a command of the active drawing; a RuntimeError for an unknown name or no drawing.
  virtual void RunCommand(const std::string& name) = 0;
};

}  // namespace bexel::host
