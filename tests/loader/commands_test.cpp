// The member command in the host under its full name and its short name from the registry.
#include <gtest/gtest.h>

#include "common/error.h"
#include "host/embedded/application.h"
#include "loader/commands.h"
#include "support/temp_root.h"

namespace bexel::loader {
namespace {

TEST(ShortNamesTest, NormalisesTheStoredValue) {
  const std::vector<std::string> defaults{"TB", "DH", "DF", "PJB", "DK"};
  const std::pair<std::optional<std::string>, std::vector<std::string>> cases[] = {
      {std::nullopt, defaults},
      {"", defaults},
      {"  ( )", defaults},
      {"(XB  DH DF   PJB DK)", {"XB", "DH", "DF", "PJB", "DK"}},
      {" A B", {"A", "B"}},
  };
  for (const auto& [stored, names] : cases) EXPECT_EQ(ShortNames(stored), names) << stored.value_or("<none>");
}

TEST(MemberCommandNamesTest, FullAndShortNamesRunTheCommand) {
  struct Case {
    std::optional<std::string> stored;
    std::optional<std::string> alias;  // what gets defined
    const char* unknown;               // a name that must not run
  };
  const Case cases[] = {
      {std::nullopt, "TB", "XB"},
      {"(XB DH DF PJB DK)", "XB", "TB"},
      {"trabex DH DF PJB DK", "trabex", "TB"},  // the short name is the full name: nothing to define
      {"T(B DH DF PJB DK", std::nullopt, "TB"},  // no LISP name: only the full name works
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("<none>"));
    bexel::testing::TempRoot root;
    auto app = host::embedded::ApplicationImpl::Start();
    if (c.stored) app->registry().WriteString(kShortNamesKey, kShortNamesValue, *c.stored);
    int runs = 0;
    std::string problem;
    EXPECT_EQ(DefineMemberCommand(*app, [&] { ++runs; }, &problem), c.alias);
    EXPECT_EQ(problem.empty(), c.alias.has_value()) << problem;
    RunCommand(*app, "Trabex");
    if (c.alias) RunCommand(*app, *c.alias);
    EXPECT_EQ(runs, c.alias ? 2 : 1);
    EXPECT_THROW(RunCommand(*app, c.unknown), RuntimeError);
  }
}

}  // namespace
}  // namespace bexel::loader
