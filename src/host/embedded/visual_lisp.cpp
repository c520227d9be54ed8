/*
 * Exposes a document's LISP machine as VisualLISP automation objects. ActiveDocument fetches the
 * host's active DocumentImpl at each call and wraps it. The wrapper's Functions collection hands
 * out "read" or "eval" function objects, each sharing ownership of that document. funcall runs the
 * chosen function on the document's machine. The objects that read returns wrap a LispValue, and
 * eval accepts them back and evaluates their value.
 */
#include "host/embedded/visual_lisp.h"

#include "host/embedded/document.h"
#include "host/embedded/drawing.h"
#include "host/embedded/refusal.h"

namespace bexel::host::embedded {
namespace {

class LispObjectImpl final : public host::LispObject {
 public:
  explicit LispObjectImpl(kit::LispValue value) : value_(std::move(value)) {}
  std::string Print() const override { return kit::LispMachine::Print(value_); }
  const kit::LispValue& value() const { return value_; }

 private:
  kit::LispValue value_;
};

enum class Function { Read, Eval };

// "read" or "eval" of one document's LISP machine.
class FunctionImpl final : public host::VisualLispFunction {
 public:
  FunctionImpl(std::shared_ptr<DocumentImpl> document, Function function)
      : document_(std::move(document)), function_(function) {}

  std::shared_ptr<const host::LispObject> funcall(const std::vector<host::LispArgument>& arguments) override {
    // Both functions take exactly one argument.
    if (arguments.size() != 1) Refuse("参数太多或太少：函数只接受一个参数");
    kit::LispMachine& machine = document_->Lisp();
    if (function_ == Function::Read) {
      const auto* text = std::get_if<std::string>(&arguments[0]);
      if (text == nullptr) Refuse("参数类型错误：read 需要一个字符串");
      return std::make_shared<LispObjectImpl>(machine.Read(*text));
    }
    const auto* object = std::get_if<std::shared_ptr<const host::LispObject>>(&arguments[0]);
    // Only a LispObject made by this code casts back to a LispValue. An object of another
    // implementation gets a null result here and is then refused, because it is not a string.
    auto* form = object != nullptr ? dynamic_cast<const LispObjectImpl*>(object->get()) : nullptr;
    if (form == nullptr) {
      const auto* text = std::get_if<std::string>(&arguments[0]);
      if (text == nullptr) Refuse("参数类型错误：eval 需要一个 LISP 对象");
      // A string passed to eval comes back as a LISP string without going through the machine.
      return std::make_shared<LispObjectImpl>(kit::LispValue::String(*text));  // a string is its own value
    }
    return std::make_shared<LispObjectImpl>(machine.Eval(form->value()));
  }

 private:
  std::shared_ptr<DocumentImpl> document_;
  Function function_;
};

class FunctionsImpl final : public host::VisualLispFunctions {
 public:
  explicit FunctionsImpl(std::shared_ptr<DocumentImpl> document) : document_(std::move(document)) {}
  std::shared_ptr<host::VisualLispFunction> Item(const std::string& name) override {
    // Names match without regard to ASCII case, so "Read", "READ" and "read" all select the same
    // function.
    const std::string upper = UpperAscii(name);
    if (upper == "READ") return std::make_shared<FunctionImpl>(document_, Function::Read);
    if (upper == "EVAL") return std::make_shared<FunctionImpl>(document_, Function::Eval);
    Refuse("函数“" + name + "”不可用：只能调用 read 和 eval");
  }

 private:
  std::shared_ptr<DocumentImpl> document_;
};

class DocumentWrapper final : public host::VisualLispDocument {
 public:
  explicit DocumentWrapper(std::shared_ptr<DocumentImpl> document) : document_(std::move(document)) {}
  std::shared_ptr<host::VisualLispFunctions> Functions() override { return std::make_shared<FunctionsImpl>(document_); }

 private:
  std::shared_ptr<DocumentImpl> document_;
};

}  // namespace

std::shared_ptr<host::VisualLispDocument> VisualLispApplicationImpl::ActiveDocument() {
  // The callback runs on every call, so a change of the active drawing is picked up. An empty
  // pointer, meaning no drawing is open, is refused.
  std::shared_ptr<DocumentImpl> document = active_();
  if (!document) Refuse("没有打开的图形");
  return std::make_shared<DocumentWrapper>(std::move(document));
}

}  // namespace bexel::host::embedded
