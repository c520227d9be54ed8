/*
 * Reads the stored short names and defines the host commands with them. DefineHostCommands
 * registers each row under its full name. It then takes the short name at the same position in
 * ShortNames and, through EvalLisp, defines it as a LISP function that calls the full command. An
 * alias that fails is recorded as a problem, and the loop goes on.
 */
#include "loader/commands.h"

#include "common/error.h"
#include "common/numbers.h"
#include "common/text_ops.h"

namespace bexel::loader {

namespace {

// The names between blanks (SplitText gives empty pieces between two blanks in a row).
std::vector<std::string> NamesBetweenBlanks(const std::string& text) {
  std::vector<std::string> names;
  for (std::string& piece : SplitText(text, ' ')) {
    if (!piece.empty()) names.push_back(std::move(piece));
  }
  return names;
}

void EvalLisp(host::Application& application, const std::string& expression) {
  // The host's version string decides which interface object name is requested.
  const bool version15 = application.Version().rfind("15", 0) == 0;
  auto lisp = application.GetInterfaceObject(version15 ? "VL.Application.1" : "VL.Application.16");
  auto functions = lisp->ActiveDocument()->Functions();
  // The expression text is first read into a form, and that form is then evaluated.
  auto form = functions->Item("read")->funcall({expression});
  functions->Item("eval")->funcall({form});
}

}  // namespace

std::vector<std::string> ShortNames(const std::optional<std::string>& stored) {
  std::string text = Trim(stored.value_or(""));
  // One pair of outer parentheses is stripped: "(TB DH  DF)" gives TB, DH and DF.
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = Trim(text.substr(1, text.size() - 2));
  std::vector<std::string> names = NamesBetweenBlanks(text);
  // Nothing stored, or only blanks, gives the default names.
  return names.empty() ? NamesBetweenBlanks(DefaultShortNames()) : names;
}

std::vector<std::string> ShortNames(const host::Registry& registry) {
  return ShortNames(registry.ReadString(kShortNamesKey, kShortNamesValue));
}

DefinedCommands DefineHostCommands(host::Application& application, host::CommandSet& commands,
                                   const host::Registry& registry, const std::function<void(const CommandRow&)>& run) {
  DefinedCommands defined;
  const std::vector<std::string> aliases = ShortNames(registry);
  const std::span<const CommandRow> rows = HostCommands();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CommandRow& row = rows[i];
    const std::string fullName(row.fullName);
    // row refers into the static host table, so the reference stays valid after this function
    // returns; run is captured by copy.
    commands.DefineCommand(fullName, [&row, run] { run(row); });
    defined.names.push_back(fullName);
    // A row with no stored name at its position, or whose stored name is its full name, gets no
    // alias.
    if (i >= aliases.size() || EqualsIgnoreCase(aliases[i], fullName)) continue;
    try {
      EvalLisp(application, "(progn(defun C:" + aliases[i] + "()(C:" + fullName + "))1)");
      defined.names.push_back(aliases[i]);
    } catch (const RuntimeError& error) {
      defined.problems.push_back("简化命令“" + aliases[i] + "”未能定义：" + error.description());
    }
  }
  return defined;
}

}  // namespace bexel::loader
