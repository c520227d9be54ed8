#include "loader/commands.h"

#include "common/error.h"
#include "common/numbers.h"
#include "common/text_ops.h"

namespace bexel::loader {

namespace {

void EvalLisp(host::Application& application, const std::string& expression) {
  const bool version15 = application.Version().rfind("15", 0) == 0;
  auto lisp = application.GetInterfaceObject(version15 ? "VL.Application.1" : "VL.Application.16");
  auto functions = lisp->ActiveDocument()->Functions();
  auto form = functions->Item("read")->funcall({expression});
  functions->Item("eval")->funcall({form});
}

// The stored names the loader defines, with a problem for each refused one.
commands::ShortNameSet AliasesOf(const host::Registry& registry, std::vector<std::string>& problems) {
  const std::string stored = commands::ReadStoredValue(registry).value_or("");
  const std::vector<std::string> names = commands::SplitStoredNames(stored);
  const commands::ReadNames read = commands::ReadShortNames(stored);
  commands::ShortNameSet aliases;
  for (std::size_t i = 0; i < aliases.size(); ++i) {
    const std::string fallback(commands::kCommandRows[i].shortName);
    aliases[i] = read.names[i].value_or(fallback);
    if (!read.names[i] && i < names.size()) {
      problems.push_back("简化命令“" + names[i] + "”不能用作命令名称，改用“" + fallback + "”");
    }
  }
  return aliases;
}

}  // namespace

DefinedCommands DefineHostCommands(host::Application& application, host::CommandSet& commands,
                                   const host::Registry& registry, const std::function<void(const CommandRow&)>& run) {
  DefinedCommands defined;
  const commands::ShortNameSet aliases = AliasesOf(registry, defined.problems);
  const std::span<const CommandRow> rows = HostCommands();
  // Every full command first, so that no alias can take the name of one defined after it.
  for (const CommandRow& row : rows) commands.DefineCommand(std::string(row.fullName), [&row, run] { run(row); });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string fullName(rows[i].fullName);
    defined.names.push_back(fullName);
    if (i >= aliases.size() || EqualsIgnoreCase(aliases[i], fullName)) continue;
    try {
      EvalLisp(application, commands::AliasExpression(aliases[i], static_cast<int>(i)));
      defined.names.push_back(aliases[i]);
    } catch (const RuntimeError& error) {
      defined.problems.push_back("简化命令“" + aliases[i] + "”未能定义：" + error.description());
    }
  }
  return defined;
}

}  // namespace bexel::loader
