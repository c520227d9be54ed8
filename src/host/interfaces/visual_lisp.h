#pragma once
// The host's VisualLISP automation object: its active document's function collection calls
// LISP functions by name.
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace bexel::host {

// A LISP value that only the LISP machine can look into.
class LispObject {
 public:
  virtual ~LispObject();
  virtual std::string Print() const = 0;  // "1", "C:TB", ...
};

// An argument of funcall: a text or a value returned by an earlier call.
using LispArgument = std::variant<std::string, std::shared_ptr<const LispObject>>;

class VisualLispFunction {
 public:
  virtual ~VisualLispFunction();
  virtual std::shared_ptr<const LispObject> funcall(const std::vector<LispArgument>& arguments) = 0;
};

class VisualLispFunctions {
 public:
  virtual ~VisualLispFunctions();
  virtual std::shared_ptr<VisualLispFunction> Item(const std::string& name) = 0;
};

class VisualLispDocument {
 public:
  virtual ~VisualLispDocument();
  virtual std::shared_ptr<VisualLispFunctions> Functions() = 0;
};

class VisualLispApplication {
 public:
  virtual ~VisualLispApplication();
  virtual std::shared_ptr<VisualLispDocument> ActiveDocument() = 0;
};

}  // namespace bexel::host
