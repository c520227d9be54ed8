// The command table, and its commands in the host under their full names and their short names
// from the registry.
#include <gtest/gtest.h>

#include <algorithm>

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

TEST(CommandTableTest, FiveHostCommandsInTheirFixedOrder) {
  const std::vector<std::pair<std::string_view, std::string_view>> expected{
      {"Trabex", "TB"}, {"deltbs", "DH"}, {"deltbf", "DF"}, {"pjbsc", "PJB"}, {"DaKongHG", "DK"}};
  std::vector<std::pair<std::string_view, std::string_view>> names;
  for (const CommandRow& row : HostCommands()) names.emplace_back(row.fullName, row.shortName);
  EXPECT_EQ(names, expected);
  EXPECT_EQ(DefaultShortNames(), "TB DH DF PJB DK");
  EXPECT_EQ(FindCommand(HostCommands(), "trabex"), &HostCommands()[0]);
  EXPECT_EQ(FindCommand(HostCommands(), "TB"), nullptr);  // short names live in the registry
}

TEST(HostCommandsTest, FullAndShortNamesRunTheirRow) {
  struct Case {
    std::optional<std::string> stored;
    std::vector<std::string> names;  // what gets defined, in table order
    const char* unknown;             // a name that must not run
    bool problem;                    // an alias could not be defined
  };
  const std::vector<std::string> full{"Trabex", "deltbs", "deltbf", "pjbsc", "DaKongHG"};
  const Case cases[] = {
      {std::nullopt, {"Trabex", "TB", "deltbs", "DH", "deltbf", "DF", "pjbsc", "PJB", "DaKongHG", "DK"}, "XB", false},
      {"(XB DH DF PJB DK)", {"Trabex", "XB", "deltbs", "DH", "deltbf", "DF", "pjbsc", "PJB", "DaKongHG", "DK"}, "TB", false},
      // the short name is the full name: nothing to define; fewer names: the last rows have none
      {"trabex DH", {"Trabex", "deltbs", "DH", "deltbf", "pjbsc", "DaKongHG"}, "TB", false},
      // no LISP name: only the full name works
      {"T(B DH DF PJB DK", {"Trabex", "deltbs", "DH", "deltbf", "DF", "pjbsc", "PJB", "DaKongHG", "DK"}, "TB", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("<none>"));
    bexel::testing::TempRoot root;
    auto app = host::embedded::ApplicationImpl::Start();
    if (c.stored) app->registry().WriteString(kShortNamesKey, kShortNamesValue, *c.stored);
    std::vector<std::string> ran;
    const DefinedCommands defined =
        DefineHostCommands(*app, *app, app->registry(), [&](const CommandRow& row) { ran.emplace_back(row.fullName); });
    EXPECT_EQ(defined.names, c.names);
    EXPECT_EQ(defined.problems.size(), c.problem ? 1u : 0u);
    // Each name runs the row of the full name it follows.
    std::vector<std::string> expected;
    for (const std::string& name : defined.names) {
      app->RunCommand(name);
      const bool isFull = std::find(full.begin(), full.end(), name) != full.end();
      expected.push_back(isFull ? name : expected.back());
    }
    EXPECT_EQ(ran, expected);
    EXPECT_THROW(app->RunCommand(c.unknown), RuntimeError);
  }
}

}  // namespace
}  // namespace bexel::loader
