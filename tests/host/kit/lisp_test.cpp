/*
 * Tests LispMachine, which reads text into forms, prints them, and evaluates only a narrow set:
 * quote, progn, and defun of C: commands whose body calls another command. The fixture registers
 * three native commands that record their names when run. An alias defined with defun runs nothing
 * when defined; RunCommand runs it later through the chain of commands it calls. Command names are
 * matched regardless of case, and any form outside the supported set is rejected as a whole before
 * any part of it runs.
 */
#include "host/embedded/kit/lisp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error.h"

namespace bexel::host::kit {
namespace {

// A machine with the host's own commands, recording which of them ran.
class LispTest : public ::testing::Test {
 protected:
  LispTest() {
    for (const char* name : {"Trabex", "deltbs", "DaKongHG"}) {
      // Each native records its own name in ran, in call order; the lambda captures this and name
      // by value.
      lisp.DefineNativeCommand(name, [this, name] { ran.push_back(name); });
    }
  }

  // Read errors are thrown before evaluation starts.
  LispMachine::Value Run(const std::string& text) { return lisp.Eval(lisp.Read(text)); }

  LispMachine lisp;
  std::vector<std::string> ran;
};

TEST_F(LispTest, AliasDefinitionDefinesACommandThatReachesTheNativeOne) {
  // progn gives its last value, 1; the defun only records the alias, so nothing runs yet.
  EXPECT_EQ(LispMachine::Print(Run("(progn(defun C:TB()(C:Trabex))1)")), "1");
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(lisp.HasCommand("TB"));
  EXPECT_TRUE(lisp.HasCommand("tb"));
  EXPECT_FALSE(lisp.HasCommand("DK"));
  lisp.RunCommand("tb");
  EXPECT_EQ(ran, std::vector<std::string>{"Trabex"});
  // Sorted regardless of case: dakonghg before deltbs, tb before trabex. Each keeps the spelling
  // it was defined with.
  EXPECT_EQ(lisp.CommandNames(), (std::vector<std::string>{"DaKongHG", "deltbs", "TB", "Trabex"}));
}

TEST_F(LispTest, RedefiningAnAliasReplacesIt) {
  Run("(progn(defun C:TB()(C:Trabex))1)");
  // Same name in other case: the new body replaces the old one, so only deltbs runs.
  Run("(progn(defun c:tb()(C:deltbs))1)");
  lisp.RunCommand("TB");
  EXPECT_EQ(ran, std::vector<std::string>{"deltbs"});
}

TEST_F(LispTest, AnAliasMayCallAnotherAlias) {
  // B reaches DaKongHG through A; the calls resolve when B runs.
  Run("(progn (defun C:A () (C:DaKongHG)) (defun C:B () (C:A)) 1)");
  lisp.RunCommand("B");
  EXPECT_EQ(ran, std::vector<std::string>{"DaKongHG"});
}

// Every form must throw, and nothing may run or be defined. In the third form the defun is not
// applied; in the fourth Trabex is not called though it comes before the bad form, so the whole
// form is checked before evaluating. Afterwards the native command still works.
TEST_F(LispTest, FormsItCannotEvaluateAreErrorsAndNothingOfThemRuns) {
  // clang-format off
  const char* forms[] = {
      "(startapp \"x\")",
      "(command \"_line\" \"0,0\" \"1,1\" \"\")",
      "(progn (defun C:X () (C:Trabex)) (startapp \"x\"))",  // checked before the defun runs
      "(progn (C:Trabex) (startapp \"x\"))",
      "(defun C:X () (startapp \"x\"))",
      "(defun C:X () (C:Undefined))",
      "(defun C:X (a) (C:Trabex))",
      "(defun C:X (/ a) (C:Trabex))",
      "(defun C:X ())",
      "(defun C:X () (defun C:Y () (C:Trabex)))",
      "(defun quote () (C:Trabex))",
      "(defun C:Trabex () (C:deltbs))",  // the host's own command is not replaced
      "(C:Trabex 1)",
      "(setq a 1)",
      "(eval (read \"(C:Trabex)\"))",
      "somevariable",
      "(1 2)",
      "((C:Trabex))",
      "(quote)",
  };
  // clang-format on
  for (const char* form : forms) {
    EXPECT_THROW(Run(form), RuntimeError) << form;
  }
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(lisp.HasCommand("X"));
  lisp.RunCommand("Trabex");
  EXPECT_EQ(ran, std::vector<std::string>{"Trabex"});
}

TEST_F(LispTest, MalformedTextIsASyntaxError) {
  // 1000 open parentheses, none closed.
  const std::string deep(1000, '(');
  // In order: nothing, only a comment, an unclosed list, a stray close, an extra close, an
  // unclosed string, a dotted pair, two forms where one is expected, a quote with nothing after
  // it.
  const char* texts[] = {"",  "   ; only a comment", "(progn", ")", "(a))", "\"abc", "(a . b)", "1 2",
                         "'", deep.c_str()};
  for (const char* text : texts) {
    EXPECT_THROW(lisp.Read(text), RuntimeError) << text;
  }
}

// Symbols print in upper case while strings keep their case and escapes. A whole number past 32
// bits becomes a real, 2147483648.0, and reals always print with a fractional part. The empty list
// prints as nil, and 'x as (QUOTE X).
TEST_F(LispTest, ReadAndPrint) {
  const struct {
    const char* text;
    const char* printed;
    // clang-format off
  } cases[] = {
      {"1", "1"},
      {"-42", "-42"},
      {"1.5", "1.5"},
      {"2.", "2.0"},
      {".5", "0.5"},
      {"1e3", "1000.0"},
      {"2147483648", "2147483648.0"},  // past the 32-bit integers: a real
      {"\"a\\\"b\\\\c\\n\"", "\"a\\\"b\\\\c\\n\""},
      {"\"中文\"", "\"中文\""},
      {"c:tb", "C:TB"},
      {"nil", "nil"},
      {"()", "nil"},
      {"'x", "(QUOTE X)"},
      {" ( a (b  c) ) ; comment", "(A (B C))"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(LispMachine::Print(lisp.Read(c.text)), c.printed) << c.text;
  }
}

TEST_F(LispTest, QuoteReturnsItsArgumentUnevaluated) {
  // The quoted form is returned unevaluated, so the disallowed startapp inside it is not rejected.
  EXPECT_EQ(LispMachine::Print(Run("'(startapp \"x\")")), "(STARTAPP \"x\")");
  EXPECT_EQ(LispMachine::Print(Run("(progn)")), "nil");
  // defun returns the name of what it defines, not the last value of its body.
  EXPECT_EQ(LispMachine::Print(Run("(defun C:Q () 1 2)")), "C:Q");
  EXPECT_TRUE(ran.empty());
}

// The self-calling body is accepted when defined and fails only when run, after replacing the
// earlier body that called Trabex, so Trabex never runs.
TEST_F(LispTest, AnAliasThatCallsItselfStopsWithAnError) {
  Run("(defun C:LOOP () (C:Trabex))");
  Run("(defun C:LOOP () (C:LOOP))");
  EXPECT_THROW(lisp.RunCommand("LOOP"), RuntimeError);
  EXPECT_TRUE(ran.empty());
  lisp.RunCommand("Trabex");  // the machine still works afterwards
  EXPECT_EQ(ran.size(), 1U);
}

// A name that is neither native nor defined throws when run.
TEST_F(LispTest, RunningAnUnknownCommandIsAnError) { EXPECT_THROW(lisp.RunCommand("NOPE"), RuntimeError); }

}  // namespace
}  // namespace bexel::host::kit
