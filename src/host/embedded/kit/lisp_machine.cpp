/*
 * Checks a whole form, then runs it, over one table of functions keyed by upper-case name. Eval
 * copies the table's names into a Known map (name to "is native"), and Check walks the form with
 * that copy, adding each defun in evaluation order, so a failure leaves the table untouched. Only
 * then does Evaluate run the form, storing defun bodies and running calls through Call. Call
 * tracks nesting in depth_, and the Leave guard restores it on every exit. Commands are the
 * entries whose key starts with "C:", built by CommandKey; DefineNativeCommand and RunCommand are
 * the host's way in.
 */
#include <algorithm>

#include "common/error.h"
#include "host/embedded/kit/lisp.h"

namespace bexel::host::kit {
namespace {

// Call refuses a call once 32 are already active, so an alias that ends up calling itself fails
// with an error instead of exhausting the stack.
constexpr int kMaxCallDepth = 32;
constexpr std::string_view kCommandPrefix = "C:";

[[noreturn]] void EvalError(const std::string& what) {
  throw RuntimeError(ErrorNumber::InvalidCall, "LISP 求值错误：" + what);
}

// Names a defun may not take; T is also the only symbol Check accepts as a value.
bool IsSpecialName(const std::string& name) {
  return name == "QUOTE" || name == "PROGN" || name == "DEFUN" || name == "T";
}

// Builds the table key through MakeSymbol so case does not matter: "tb" gives "C:TB".
std::string CommandKey(std::string_view name) {
  return LispValue::MakeSymbol(std::string(kCommandPrefix) + std::string(name)).SymbolName();
}

}  // namespace

LispMachine::Known LispMachine::KnownFunctions() const {
  Known known;
  for (const auto& [name, function] : functions_) known.emplace(name, static_cast<bool>(function.native));
  return known;
}

// Walks the whole form as Evaluate would, without running anything. `known` grows with the
// functions the form defines, in evaluation order, so a later part may call an earlier defun.
void LispMachine::Check(const Value& form, Known& known, bool topLevel) const {
  if (form.IsSymbol()) {
    if (form.SymbolName() != "T") EvalError("变量 " + form.SymbolName() + " 未定义");
    return;
  }
  if (!form.IsList()) return;  // nil, numbers and strings evaluate to themselves
  const auto& items = form.Items();
  // A list value is never empty (MakeList turns an empty one into nil), so front() always exists.
  if (!items.front().IsSymbol()) EvalError(Print(items.front()) + " 不是函数");
  const std::string& head = items.front().SymbolName();
  if (head == "QUOTE") {
    if (items.size() != 2) EvalError("quote 需要一个参数");
  } else if (head == "PROGN") {
    // topLevel is passed through, so a defun inside a top-level progn is allowed while one inside
    // a function body is not.
    for (std::size_t i = 1; i < items.size(); ++i) Check(items[i], known, topLevel);
  } else if (head == "DEFUN") {
    if (!topLevel) EvalError("函数体中不能定义函数");
    CheckDefun(items, known);
  } else {
    CheckCall(items, known);
  }
}

void LispMachine::CheckDefun(const Value::List& items, Known& known) const {
  // At least the head, a name, a parameter list and one body form.
  if (items.size() < 4) EvalError("defun 需要函数名、参数表和函数体");
  if (!items[1].IsSymbol() || IsSpecialName(items[1].SymbolName())) EvalError("defun 的函数名无效");
  // "()" reads as nil, so only an empty parameter list passes.
  if (!items[2].IsNil()) EvalError("只能定义没有参数和局部变量的函数");
  const std::string& name = items[1].SymbolName();
  // A LISP function may be redefined; only an entry marked native (true) is refused.
  if (const auto found = known.find(name); found != known.end() && found->second) {
    EvalError(name + " 是系统命令，不能重新定义");
  }
  // The name is added only after its body is checked, so a new function cannot call itself. One
  // that replaces an earlier LISP definition can, and Call's depth limit stops that.
  for (std::size_t i = 3; i < items.size(); ++i) Check(items[i], known, false);
  known[name] = false;
}

void LispMachine::CheckCall(const Value::List& items, const Known& known) const {
  const std::string& name = items.front().SymbolName();
  if (!known.contains(name)) EvalError("未知的函数 " + name);
  if (items.size() > 1) EvalError("函数 " + name + " 不接受参数");
}

// Check works on a copy of the names, so a form that fails anywhere defines and runs nothing.
LispValue LispMachine::Eval(const Value& form) {
  Known known = KnownFunctions();
  Check(form, known, true);
  return Evaluate(form);
}

LispValue LispMachine::Evaluate(const Value& form) {
  if (form.IsSymbol()) return form;  // T, the only symbol Check lets through
  if (!form.IsList()) return form;
  const auto& items = form.Items();
  // Check has proved the head is a symbol.
  const std::string& head = items.front().SymbolName();
  if (head == "QUOTE") return items[1];
  if (head == "PROGN") {
    Value last;
    for (std::size_t i = 1; i < items.size(); ++i) last = Evaluate(items[i]);
    return last;
  }
  if (head == "DEFUN") {
    const std::string& name = items[1].SymbolName();
    // The stored body is every form after the parameter list. An empty native marks it as a LISP
    // function, and its display name is the upper-case symbol.
    functions_[name] = Function{name, {}, Value::List(items.begin() + 3, items.end())};
    return items[1];
  }
  // Any other list is a call with no arguments; Check proved the head names a function.
  return Call(head);
}

LispValue LispMachine::Call(const std::string& name) {
  const auto found = functions_.find(name);
  if (found == functions_.end()) EvalError("未知的函数 " + name);
  if (depth_ >= kMaxCallDepth) EvalError("函数调用嵌套过深（" + name + "）");
  const Function function = found->second;  // a copy: the call may redefine the function
  ++depth_;
  // The guard lowers depth_ also when the callee throws, so a failed command leaves the depth back
  // at zero.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{depth_};
  if (function.native) {
    function.native();
    // A native command gives nil.
    return {};
  }
  Value last;
  for (const auto& form : function.body) last = Evaluate(form);
  return last;
}

bool LispMachine::HasCommand(std::string_view name) const { return functions_.contains(CommandKey(name)); }

// Names come out in the map's key order (upper case); the text is the display name, which keeps a
// native command's case as defined.
std::vector<std::string> LispMachine::CommandNames() const {
  std::vector<std::string> names;
  for (const auto& [key, function] : functions_) {
    if (key.starts_with(kCommandPrefix)) names.push_back(function.displayName.substr(kCommandPrefix.size()));
  }
  return names;
}

// Replaces any existing entry of that name, native or LISP alias.
void LispMachine::DefineNativeCommand(std::string name, std::function<void()> run) {
  if (name.empty() || !run) throw RuntimeError(ErrorNumber::InvalidCall, "命令名称或命令为空");
  functions_[CommandKey(name)] = Function{std::string(kCommandPrefix) + name, std::move(run), {}};
}

void LispMachine::RunCommand(std::string_view name) {
  const std::string key = CommandKey(name);
  // Checked here so an unknown command gets the command error rather than Call's function error.
  if (!functions_.contains(key)) throw RuntimeError(ErrorNumber::InvalidCall, "未知命令：" + std::string(name));
  Call(key);
}

}  // namespace bexel::host::kit
