/*
 * Maps error numbers to their Chinese descriptions and builds RuntimeError from them. The
 * one-argument constructor delegates to the two-argument one through DescriptionOf, and Raise
 * throws the result.
 */
#include "common/error.h"

#include <array>
#include <utility>

namespace bexel {
namespace {

struct Description {
  ErrorNumber number;
  const char* text;
};

constexpr std::array kDescriptions{
    Description{ErrorNumber::InvalidCall, "无效的过程调用或参数"},
    Description{ErrorNumber::Overflow, "溢出"},
    Description{ErrorNumber::SubscriptOutOfRange, "下标越界"},
    Description{ErrorNumber::DivisionByZero, "除数为零"},
    Description{ErrorNumber::TypeMismatch, "类型不匹配"},
    Description{ErrorNumber::FileNotFound, "文件未找到"},
    Description{ErrorNumber::InputPastEnd, "输入超出文件尾"},
    Description{ErrorNumber::PathFileAccess, "路径/文件访问错误"},
    Description{ErrorNumber::PathNotFound, "路径未找到"},
    Description{ErrorNumber::ObjectNotSet, "对象变量或 With 块变量未设置"},
    Description{ErrorNumber::Automation, "自动化错误"},
};

}  // namespace

// The description becomes both what() and description(), so both give the same text.
RuntimeError::RuntimeError(ErrorNumber number, std::string description)
    : std::runtime_error(description), number_(number), description_(std::move(description)) {}

RuntimeError::RuntimeError(ErrorNumber number) : RuntimeError(number, DescriptionOf(number)) {}

// A linear scan of kDescriptions. Any number not listed gets the generic text below.
std::string DescriptionOf(ErrorNumber number) {
  for (const Description& entry : kDescriptions) {
    if (entry.number == number) return entry.text;
  }
  return "应用程序定义或对象定义的错误";
}

void Raise(ErrorNumber number) { throw RuntimeError(number); }

}  // namespace bexel
