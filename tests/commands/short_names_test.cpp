// Short names without the dialog: the checks with their messages and rows, the normalisation
// of a stored value, names refused when read, and the alias expressions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/short_names.h"
#include "common/error.h"
#include "host/embedded/user_registry.h"
#include "support/temp_root.h"

namespace bexel::commands {
namespace {

// The list of refused characters that each character-refusal message ends with, after a line
// break.
const std::string kCharacterLine = "' ( ) \" . ; 及空格！";

TEST(ShortNameChecks, RefuseWithTheirMessagesInOrder) {
  struct Case {
    std::string name;
    int row;
    std::string message;  // empty: accepted
  };
  // clang-format off
  const Case cases[] = {
      {"T B", 0, "命令名称T B中不能含有以下字符：\n" + kCharacterLine},
      {"A'", 1, "命令名称A'中不能含有以下字符：\n" + kCharacterLine},
      {"A\"", 1, "命令名称A\"中不能含有以下字符：\n" + kCharacterLine},
      {"A.B", 2, "命令名称A.B中不能含有以下字符：\n" + kCharacterLine},
      {"A;", 2, "命令名称A;中不能含有以下字符：\n" + kCharacterLine},
      {"(A", 3, "命令名称(A中不能含有以下字符：\n" + kCharacterLine},
      {"A)", 3, "命令名称A)中不能含有以下字符：\n" + kCharacterLine},
      {"!(X", 4, "命令名称!(X中不能含有以下字符：\n" + kCharacterLine},  // characters come first
      {"!X", 0, "命令名称!X不能以!开头。"},
      {"?", 0, "命令名称不能使用单独一个问号。"},
      {" ? ", 0, "命令名称不能使用单独一个问号。"},  // judged trimmed
      {"", 3, "命令名称不能为空白，可以使用默认简化命令：PJB。"},
      {"   ", 4, "命令名称不能为空白，可以使用默认简化命令：DK。"},
      {"??", 0, ""},
      {"X!", 0, ""},
      {"画梁", 0, ""},
      {" TB2 ", 0, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    // An empty message means the name must pass; otherwise the failure must carry exactly that
    // message and send focus to the txtNm box of the case's row.
    const auto failure = CheckShortName(c.name, c.row);
    if (c.message.empty()) {
      EXPECT_FALSE(failure) << c.name;
      continue;
    }
    // ASSERT stops the case before failure is dereferenced when a name that should be refused
    // passes.
    ASSERT_TRUE(failure) << c.name;
    EXPECT_EQ(failure->Message(), c.message);
    EXPECT_EQ(failure->focus, "txtNm");
    EXPECT_EQ(failure->focusIndex, c.row);
  }
}

// As the cases show, the value is trimmed, one enclosing pair of brackets is dropped and the rest
// splits at runs of blanks. A blank just inside the brackets is not trimmed again, so it gives an
// empty first name. A value with no names left gives the five defaults.
TEST(StoredNames, AreNormalisedAsRead) {
  using Names = std::vector<std::string>;
  struct Case {
    std::string stored;
    Names names;
  };
  // clang-format off
  const Case cases[] = {
      {"TB DH DF PJB DK", {"TB", "DH", "DF", "PJB", "DK"}},
      {"(TB  DH DF   PJB DK)", {"TB", "DH", "DF", "PJB", "DK"}},
      {"   A    B C D E  ", {"A", "B", "C", "D", "E"}},
      {"", {"TB", "DH", "DF", "PJB", "DK"}},
      {"()", {"TB", "DH", "DF", "PJB", "DK"}},
      {"  ", {"TB", "DH", "DF", "PJB", "DK"}},
      {"A B C", {"A", "B", "C"}},
      {"( A B C D E)", {"", "A", "B", "C", "D", "E"}},  // the blank inside stays: an empty first name
      {"(A B", {"(A", "B"}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(SplitStoredNames(c.stored), c.names) << c.stored;
}

TEST(StoredNames, NamesThatAreNoPlainCommandNamesAreRefused) {
  // Each would put forms of its own into the alias definition.
  const ReadNames read = ReadShortNames("X()(C:Trabex))(C:Trabex TB)(defun!C:TB ? DF;x DK");
  EXPECT_FALSE(read.names[0]);
  EXPECT_FALSE(read.names[1]);
  EXPECT_FALSE(read.names[2]);
  EXPECT_FALSE(read.names[3]);
  EXPECT_EQ(read.names[4], "DK");
  EXPECT_FALSE(read.tooFew);
  ASSERT_TRUE(read.refusal);
  EXPECT_EQ(read.refusal->focusIndex, 0);

  // Three names fill rows 0 to 2 and leave rows 3 and 4 empty, which is reported as tooFew and not
  // as a refusal.
  const ReadNames three = ReadShortNames("A B C");
  EXPECT_TRUE(three.tooFew);
  EXPECT_EQ(three.names[2], "C");
  EXPECT_FALSE(three.names[3]);
  EXPECT_FALSE(three.refusal);
}

TEST(StoredNames, TheLoaderFallsBackToTheDefaultOfEachRow) {
  bexel::testing::TempRoot root;
  host::embedded::UserRegistry registry(root.path() / "HKCU.reg");
  ShortNameSet defaults{"TB", "DH", "DF", "PJB", "DK"};
  EXPECT_EQ(LoaderShortNames(registry), defaults);  // no key

  registry.WriteString(kShortNamesKey, kShortNamesValue, "A (B) C");
  // Only the refused (B) in row 1 falls back to its default; A and C stay.
  EXPECT_EQ(LoaderShortNames(registry), (ShortNameSet{"A", "DH", "C", "PJB", "DK"}));

  registry.WriteString(kShortNamesKey, kShortNamesValue, std::string(kStoredValueLimit + 1, 'A'));
  // One character past kStoredValueLimit makes every row take its default.
  EXPECT_EQ(LoaderShortNames(registry), defaults);  // does not fit the reading buffer

  // The value holds a NUL after Q2; only the text before it is read, so rows 2 to 4 take their
  // defaults.
  registry.WriteString(kShortNamesKey, kShortNamesValue, std::string("Q1 Q2\0 Q3", 9));
  EXPECT_EQ(LoaderShortNames(registry), (ShortNameSet{"Q1", "Q2", "DF", "PJB", "DK"}));
}

TEST(AliasExpression, DefinesTheRowsCommandAndRefusesAnyOtherText) {
  // Each row maps to its own full command inside a progn that yields 1, and the name is trimmed
  // first, as " dk " in row 4 shows.
  EXPECT_EQ(AliasExpression("TB", 0), "(progn(defun C:TB()(C:Trabex))1)");
  EXPECT_EQ(AliasExpression(" dk ", 4), "(progn(defun C:dk()(C:DaKongHG))1)");
  EXPECT_EQ(AliasExpression("??", 3),
            "(progn(defun C:?"
            "?()(C:pjbsc))1)");
  // Text that could close the defun and add forms, a quote, a semicolon, an empty name and a
  // leading ! all throw instead of giving an expression.
  for (const char* hostile : {"X()(C:Trabex))(C:Trabex", "X)(defun C:TB", "'X", "X;", "", "!X"}) {
    EXPECT_THROW(AliasExpression(hostile, 1), RuntimeError) << hostile;
  }
  // Row 5 lies past the last of the five rows and throws as well.
  EXPECT_THROW(AliasExpression("TB", 5), RuntimeError);
}

TEST(ShortNames, JoinWithSingleBlanks) {
  EXPECT_EQ(JoinShortNames({"TB", "DH", "DF", "PJB", "DK"}), "TB DH DF PJB DK");
}

}  // namespace
}  // namespace bexel::commands
