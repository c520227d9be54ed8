// Reading action scripts: every action's arguments, and bad lines reported with their number.
#include <gtest/gtest.h>

#include <sstream>

#include "script/script.h"

namespace bexel::script {
namespace {

// Wraps the text in a stream because ParseScript reads from an istream.
std::vector<ScriptAction> Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseScript(in);
}

TEST(ScriptTest, ReadsEveryKindOfAction) {
  const std::vector<ScriptAction> actions = Parse(
      "# a comment\n"
      "\n"
      "  type txtJieMian1 450\r\n"
      "set txtGJName GL 1 \n"
      "set txtGJName\n"
      "click optType 2\n"
      "click Label1(11)\n"
      "check chkBlock 0\n"
      "pick cboHouDu1 16\n"
      "pick lstGuiGe #3\n"
      "key txtGouJianName 度\n"
      "key txtZiGaoJM backspace\n"
      "wheel Pic 243 243 -120\n"
      "drag Pic 10 20 30.5 40 right\n"
      "answer no\n"
      "pickpoint -100.5,2e3\n"
      "pickpoint 7 8\n"
      "picktext H400~300x200x6x10/12\n"
      "confirm\n");
  ASSERT_EQ(actions.size(), 17u);
  auto expect = [&](std::size_t i, ActionKind kind, int line, const char* control, int index, const char* text) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actions[i].kind, kind);
    EXPECT_EQ(actions[i].line, line);
    EXPECT_EQ(actions[i].control, control);
    EXPECT_EQ(actions[i].index, index);
    EXPECT_EQ(actions[i].text, text);
  };
  expect(0, ActionKind::Type, 3, "txtJieMian1", -1, "450");
  // Set keeps inner spaces but trims the trailing one; with no value it sets an empty text.
  expect(1, ActionKind::Set, 4, "txtGJName", -1, "GL 1");
  expect(2, ActionKind::Set, 5, "txtGJName", -1, "");
  expect(3, ActionKind::Click, 6, "optType", 2, "");
  // A control index can be a separate argument or written in parentheses.
  expect(4, ActionKind::Click, 7, "Label1", 11, "");
  expect(5, ActionKind::Check, 8, "chkBlock", -1, "");
  // Check keeps its 0 or 1 in numbers, not in text.
  EXPECT_EQ(actions[5].numbers, std::vector<double>{0});
  expect(6, ActionKind::Pick, 9, "cboHouDu1", -1, "16");
  EXPECT_EQ(actions[6].item, -1);
  expect(7, ActionKind::Pick, 10, "lstGuiGe", -1, "");
  // "#3" picks by list position into item; a plain value goes to text and leaves item at -1.
  EXPECT_EQ(actions[7].item, 3);
  expect(8, ActionKind::Key, 11, "txtGouJianName", -1, "度");
  expect(9, ActionKind::Key, 12, "txtZiGaoJM", -1, "backspace");
  EXPECT_EQ(actions[10].numbers, (std::vector<double>{243, 243, -120}));
  EXPECT_EQ(actions[11].numbers, (std::vector<double>{10, 20, 30.5, 40}));
  EXPECT_EQ(actions[11].text, "right");
  expect(12, ActionKind::Answer, 15, "", -1, "no");
  EXPECT_FALSE(actions[12].IsDialogAction());
  // pickpoint accepts "X,Y" or "X Y"; "2e3" reads as 2000.
  EXPECT_EQ(actions[13].numbers, (std::vector<double>{-100.5, 2000}));
  EXPECT_EQ(actions[14].numbers, (std::vector<double>{7, 8}));
  expect(15, ActionKind::PickText, 18, "", -1, "H400~300x200x6x10/12");
  // confirm becomes a click on cmdOk.
  expect(16, ActionKind::Click, 19, "cmdOk", -1, "");
}

TEST(ScriptTest, ReportsTheFirstBadLineWithItsNumber) {
  // clang-format off
  const std::pair<const char*, const char*> cases[] = {
      {"frobnicate txtX", "不认识的操作"},
      {"type txtX", "缺少参数"},
      {"click", "缺少参数"},
      {"click optType 1 2", "参数太多"},
      {"click optType(1) 2", "下标给了两次"},
      {"click opt-Type", "控件名写法不对"},
      {"click optType(x)", "控件下标应为整数"},
      {"check chkBlock 2", "0 或 1"},
      {"key txtX ab", "按键应为一个字符"},
      {"wheel Pic 1 2 1.5", "应为整数"},
      {"wheel Pic 1 two 120", "应为数值"},
      {"drag Pic 1 2 3 4 sideways", "鼠标键"},
      {"answer maybe", "回答应为"},
      {"pickpoint 1", "X Y 或 X,Y"},
      {"pickpoint 1,x", "应为数值"},
      {"pick cboX #-1", "列表位置"},
      {"confirm now", "参数太多"},
  };
  // clang-format on
  for (const auto& [line, problem] : cases) {
    SCOPED_TRACE(line);
    try {
      Parse("# header\nconfirm\n" + std::string(line) + "\nconfirm\n");
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.line(), 3);
      EXPECT_NE(std::string(error.what()).find("第3行"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
    }
  }
  // The bytes 0xFF and 0xFE never occur in UTF-8, and such a line is refused.
  EXPECT_THROW(Parse("type txtX \xff\xfe\n"), ScriptError);
}

}  // namespace
}  // namespace bexel::script
