#include "loader/commands.h"

#include "common/error.h"
#include "common/numbers.h"

namespace bexel::loader {

namespace {

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::vector<std::string> SplitAtBlanks(const std::string& text) {
  std::vector<std::string> names;
  std::string name;
  for (char c : text + ' ') {
    if (c != ' ') {
      name += c;
    } else if (!name.empty()) {
      names.push_back(std::move(name));
      name.clear();
    }
  }
  return names;
}

void EvalLisp(host::Application& application, const std::string& expression) {
  const bool version15 = application.Version().rfind("15", 0) == 0;
  auto lisp = application.GetInterfaceObject(version15 ? "VL.Application.1" : "VL.Application.16");
  auto functions = lisp->ActiveDocument()->Functions();
  auto form = functions->Item("read")->funcall({expression});
  functions->Item("eval")->funcall({form});
}

}  // namespace

std::vector<std::string> ShortNames(const std::optional<std::string>& stored) {
  std::string text = Trim(stored.value_or(""));
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = Trim(text.substr(1, text.size() - 2));
  std::vector<std::string> names = SplitAtBlanks(text);
  return names.empty() ? SplitAtBlanks(kDefaultShortNames) : names;
}

std::vector<std::string> ShortNames(const host::Registry& registry) {
  return ShortNames(registry.ReadString(kShortNamesKey, kShortNamesValue));
}

std::optional<std::string> DefineMemberCommand(host::embedded::ApplicationImpl& application,
                                               std::function<void()> run, std::string* problem) {
  application.DefineCommand(kMemberCommand, std::move(run));
  const std::string alias = ShortNames(application.registry()).front();
  if (Upper(alias) == Upper(kMemberCommand)) return alias;
  try {
    EvalLisp(application, "(progn(defun C:" + alias + "()(C:" + kMemberCommand + "))1)");
    return alias;
  } catch (const RuntimeError& error) {
    if (problem != nullptr) *problem = "简化命令“" + alias + "”未能定义：" + error.description();
    return std::nullopt;
  }
}

void RunCommand(host::embedded::ApplicationImpl& application, const std::string& name) {
  auto document = application.Active();
  if (!document) throw RuntimeError(ErrorNumber::InvalidCall, "没有打开的图形");
  document->Lisp().RunCommand(name);
}

}  // namespace bexel::loader
