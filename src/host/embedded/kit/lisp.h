#pragma once
// A tiny, safe LISP reader and evaluator for the alias definitions the host evaluates, e.g.
// "(progn(defun C:TB()(C:Trabex))1)". It knows integers, reals, strings, symbols
// (case-insensitive), lists, quote, progn and defun of functions without arguments whose
// bodies only call functions already defined; nothing else is evaluated. A whole form is
// checked before any of it runs, so a form that names an unknown function, passes arguments
// or has any other form it cannot evaluate is an error and nothing of it runs. Commands are
// the functions named "C:<name>"; the host's own commands are native functions, which a LISP
// definition cannot replace.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bexel::host::kit {

// A LISP value: nil, an integer (32 bits), a real, a string, a symbol or a non-empty list.
class LispValue {
 public:
  struct Symbol {
    std::string name;  // upper case
    friend bool operator==(const Symbol&, const Symbol&) = default;
  };
  using List = std::vector<LispValue>;

  LispValue() = default;  // nil
  static LispValue Integer(std::int32_t value);
  static LispValue Real(double value);
  static LispValue String(std::string value);
  static LispValue MakeSymbol(std::string_view name);  // case-insensitive: kept in upper case
  static LispValue MakeList(List items);               // an empty list is nil

  bool IsNil() const { return std::holds_alternative<std::monostate>(data_); }
  bool IsInteger() const { return std::holds_alternative<std::int32_t>(data_); }
  bool IsReal() const { return std::holds_alternative<double>(data_); }
  bool IsString() const { return std::holds_alternative<std::string>(data_); }
  bool IsSymbol() const { return std::holds_alternative<Symbol>(data_); }
  bool IsList() const { return std::holds_alternative<List>(data_); }

  // The value of the kind asked for; the type-mismatch RuntimeError for another kind.
  std::int32_t AsInteger() const;
  double AsReal() const;
  const std::string& AsString() const;
  const std::string& SymbolName() const;
  const List& Items() const;

  friend bool operator==(const LispValue&, const LispValue&) = default;

 private:
  std::variant<std::monostate, std::int32_t, double, std::string, Symbol, List> data_;
};

class LispMachine {
 public:
  using Value = LispValue;

  // One expression; a RuntimeError for a syntax error or text after the expression.
  Value Read(std::string_view text) const;
  // RuntimeError on anything it cannot evaluate (checked before anything runs).
  Value Eval(const Value& form);
  bool HasCommand(std::string_view name) const;   // "TB" → is C:TB defined?
  std::vector<std::string> CommandNames() const;  // without "C:", sorted
  // The host's own commands, e.g. "Trabex"; defining one again replaces its action.
  void DefineNativeCommand(std::string name, std::function<void()> run);
  // Runs C:<name>: an alias follows its body to a native command. RuntimeError for an
  // unknown command or calls nested too deeply (an alias that calls itself).
  void RunCommand(std::string_view name);
  static std::string Print(const Value& value);  // "1", "C:TB", "\"text\"", "(QUOTE A)", "nil"

 private:
  struct Function {
    std::string displayName;
    std::function<void()> native;  // set for the host's own commands
    std::vector<Value> body;       // otherwise the LISP body
  };
  using Known = std::map<std::string, bool, std::less<>>;  // function name → is native

  Known KnownFunctions() const;
  void Check(const Value& form, Known& known, bool topLevel) const;
  void CheckDefun(const Value::List& items, Known& known) const;
  void CheckCall(const Value::List& items, const Known& known) const;
  Value Evaluate(const Value& form);
  Value Call(const std::string& name);

  std::map<std::string, Function, std::less<>> functions_;  // key: upper-case name, "C:TB"
  int depth_ = 0;
};

}  // namespace bexel::host::kit
