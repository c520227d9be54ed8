/*
 * Tests RuntimeError. Given only an ErrorNumber, it carries that number's fixed description
 * through both description() and what(). Given a text as well, it keeps that text, and Raise
 * throws it with the number's description.
 */
#include "common/error.h"

#include <gtest/gtest.h>

namespace bexel {
namespace {

TEST(RuntimeErrorTest, CarriesThePlatformDescriptionOfEachNumber) {
  const struct {
    ErrorNumber number;
    const char* description;
    // clang-format off
  } cases[] = {
      {ErrorNumber::InvalidCall, "无效的过程调用或参数"},
      {ErrorNumber::Overflow, "溢出"},
      {ErrorNumber::SubscriptOutOfRange, "下标越界"},
      {ErrorNumber::DivisionByZero, "除数为零"},
      {ErrorNumber::TypeMismatch, "类型不匹配"},
      {ErrorNumber::FileNotFound, "文件未找到"},
      {ErrorNumber::InputPastEnd, "输入超出文件尾"},
      {ErrorNumber::PathFileAccess, "路径/文件访问错误"},
      {ErrorNumber::PathNotFound, "路径未找到"},
      {ErrorNumber::ObjectNotSet, "对象变量或 With 块变量未设置"},
      {ErrorNumber::Automation, "自动化错误"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Each number given alone must yield exactly the text in its row, and what() must agree with
    // description().
    const RuntimeError error(c.number);
    EXPECT_EQ(error.number(), c.number);
    EXPECT_EQ(error.description(), c.description);
    EXPECT_STREQ(error.what(), c.description);
  }
}

TEST(RuntimeErrorTest, KeepsAGivenDescription) {
  const RuntimeError error(ErrorNumber::Automation, "图层不存在");
  EXPECT_EQ(error.number(), ErrorNumber::Automation);
  EXPECT_STREQ(error.what(), "图层不存在");
}

TEST(RuntimeErrorTest, RaiseThrowsTheNumberedError) {
  try {
    // Raise must not return, so the FAIL line is reached only if it does.
    Raise(ErrorNumber::DivisionByZero);
    FAIL() << "Raise returned";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), ErrorNumber::DivisionByZero);
    EXPECT_EQ(error.description(), "除数为零");
  }
}

}  // namespace
}  // namespace bexel
