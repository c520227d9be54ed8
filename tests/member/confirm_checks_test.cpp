/*
 * Table tests for RunConfirmChecks, which reads the name, count, text-height and first-number
 * inputs with their enabled flags. It returns either a ConfirmFailure, with a message, a control
 * to focus and an optional selection length, or the ConfirmedValues. Each failure case expects one
 * message, which pins the order: name, then count, then height, then first number.
 */
#include "member/confirm_checks.h"

#include <gtest/gtest.h>

#include <vector>

namespace bexel::member {
namespace {

// Text and flag alternate per input: name, count, height, first number, as the literal cases below
// spell out.
ConfirmInputs Enabled(const char* name, const char* count, const char* height, const char* first) {
  return {name, true, count, true, height, true, first, true};
}
ConfirmInputs Disabled(const char* name, const char* count, const char* height, const char* first) {
  return {name, false, count, false, height, false, first, false};
}

// selectLength compares as an optional, so a case expecting nullopt fails if any length is set.
struct FailureCase {
  ConfirmInputs inputs;
  const char* message;
  const char* focus;
  std::optional<int> selectLength;
};

// "A 1" with count "0" fails on the name, so only the first failure reports. The bounds run 999 in
// and 1000 out for count, 49 out and 150 in for height, 0 out for the first number. "2.0" fails as
// not an integer.
TEST(ConfirmChecks, FirstFailureOnAnEnabledBox) {
  // clang-format off
  const std::vector<FailureCase> cases = {
      {Enabled(" ", "1", "100", "1"), "请填写构件名称。", "txtGJName", std::nullopt},
      {Enabled("1A", "1", "100", "1"), "构件名称不能以数字开头。", "txtGJName", 6},
      {Enabled("A 1", "0", "100", "1"), "构件名称中不能含有空格。", "txtGJName", 6},
      {Enabled("A1", "1000", "100", "1"), "构件数量需要1～999之间的整数。", "txtGJNum", 4},
      {Enabled("A1", "2.0", "100", "1"), "构件数量需要1～999之间的整数。", "txtGJNum", 4},
      {Enabled("A1", "999", "49", "1"), "详图字高需要50～150之间的整数。", "txtXTZiGao", 4},
      {Enabled("A1", "1", "150", "0"), "编号起始号需要1～999之间的整数。", "txtID", 4},
      {{"A1", true, "1", true, "100", true, "", true}, "编号起始号需要1～999之间的整数。", "txtID", 4},
  };
  // clang-format on
  for (const FailureCase& c : cases) {
    const ConfirmOutcome outcome = RunConfirmChecks(c.inputs);
    ASSERT_TRUE(std::holds_alternative<ConfirmFailure>(outcome)) << c.message;
    const auto& failure = std::get<ConfirmFailure>(outcome);
    EXPECT_EQ(failure.message, c.message);
    EXPECT_EQ(failure.focus, c.focus);
    EXPECT_EQ(failure.selectLength, c.selectLength) << c.message;
  }
}

struct ValuesCase {
  ConfirmInputs inputs;
  ConfirmedValues expected;
};

// Enabled boxes come back trimmed, and 50 and 999 pass as bounds. With every box disabled, the
// name is "", the count "1" and the height "100" whatever was typed. The first number kept "100"
// and "0" but turned "1000" into "0".
TEST(ConfirmChecks, ValuesTrimmedOrReplacedOnDisabledBoxes) {
  // clang-format off
  const std::vector<ValuesCase> cases = {
      {Enabled(" G3 ", " 12 ", "50", "999"), {"G3", "12", "50", "999"}},
      {Disabled("", "1", "100", "100"), {"", "1", "100", "100"}},
      {Disabled("1A", "0", "151", "0"), {"", "1", "100", "0"}},
      {Disabled("A B", "x", "", "1000"), {"", "1", "100", "0"}},
      // The first number box alone is off: numbering is off, the other inputs are checked.
      {{"Z1", true, "2", true, "80", true, "0", false}, {"Z1", "2", "80", "0"}},
  };
  // clang-format on
  for (const ValuesCase& c : cases) {
    const ConfirmOutcome outcome = RunConfirmChecks(c.inputs);
    ASSERT_TRUE(std::holds_alternative<ConfirmedValues>(outcome)) << c.inputs.name;
    const auto& values = std::get<ConfirmedValues>(outcome);
    EXPECT_EQ(values.name, c.expected.name);
    EXPECT_EQ(values.count, c.expected.count);
    EXPECT_EQ(values.textHeight, c.expected.textHeight);
    EXPECT_EQ(values.firstNumber, c.expected.firstNumber);
  }
}

}  // namespace
}  // namespace bexel::member
