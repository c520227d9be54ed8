#pragma once
// The one runtime error type of the tool. Like the platform the dialogs come from, an error
// carries a number and a description; the description is what the user sees in the
// information box of an error trap.
#include <stdexcept>
#include <string>

namespace bexel {

// Numbers of the platform's common run-time errors.
enum class ErrorNumber : long {
  InvalidCall = 5,          // 无效的过程调用或参数
  Overflow = 6,             // 溢出
  SubscriptOutOfRange = 9,  // 下标越界
  DivisionByZero = 11,      // 除数为零
  TypeMismatch = 13,        // 类型不匹配
  FileNotFound = 53,        // 文件未找到
  InputPastEnd = 62,        // 输入超出文件尾
  PathFileAccess = 75,      // 路径/文件访问错误
  PathNotFound = 76,        // 路径未找到
  ObjectNotSet = 91,        // 对象变量或 With 块变量未设置
  Automation = 440,         // a host call that the host refused (description from the host)
};

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(ErrorNumber number, std::string description);
  // An error with the platform's own Chinese description of `number`.
  explicit RuntimeError(ErrorNumber number);

  ErrorNumber number() const noexcept { return number_; }
  const std::string& description() const noexcept { return description_; }

 private:
  ErrorNumber number_;
  std::string description_;
};

// The platform's Chinese description of a common error ("溢出", "除数为零", ...).
std::string DescriptionOf(ErrorNumber number);

// Throws the matching RuntimeError; convenient in conversions.
[[noreturn]] void Raise(ErrorNumber number);

}  // namespace bexel
