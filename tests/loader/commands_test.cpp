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
  // clang-format off
  const Case cases[] = {
      {std::nullopt, {"Trabex", "TB", "deltbs", "DH", "deltbf", "DF", "pjbsc", "PJB", "DaKongHG", "DK"}, "XB", false},
      {"(XB DH DF PJB DK)", {"Trabex", "XB", "deltbs", "DH", "deltbf", "DF", "pjbsc", "PJB", "DaKongHG", "DK"}, "TB", false},
      // the short name is the full name: nothing to define; fewer names: the last rows keep their defaults
      {"trabex DH", {"Trabex", "deltbs", "DH", "deltbf", "DF", "pjbsc", "PJB", "DaKongHG", "DK"}, "TB", false},
      // no plain command name: refused with a problem, the row keeps its default
      {"T(B DH DF PJB DK", {"Trabex", "TB", "deltbs", "DH", "deltbf", "DF", "pjbsc", "PJB", "DaKongHG", "DK"}, "T(B", true},
      // the host refuses the definition (a full name as another row's alias): only the full name works
      {"TB deltbf DF PJB DK", {"Trabex", "TB", "deltbs", "deltbf", "DF", "pjbsc", "PJB", "DaKongHG", "DK"}, "DH", true},
  };
  // clang-format on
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

TEST(HostCommandsTest, AHandEditedValueCanNeitherRunNorRedefineACommand) {
  bexel::testing::TempRoot root;
  auto app = host::embedded::ApplicationImpl::Start();
  // Each name, put into a definition as it stands, would run Trabex while it is defined or make
  // TB run another command.
  app->registry().WriteString(kShortNamesKey, kShortNamesValue,
                              "X()(C:Trabex))(C:Trabex)(progn Y()(C:deltbf))(defun!C:TB DF PJB DK");
  std::vector<std::string> ran;
  const DefinedCommands defined =
      DefineHostCommands(*app, *app, app->registry(), [&](const CommandRow& row) { ran.emplace_back(row.fullName); });
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(defined.problems.size(), 2u);
  app->RunCommand("TB");
  app->RunCommand("dh");
  EXPECT_EQ(ran, (std::vector<std::string>{"Trabex", "deltbs"}));
}

}  // namespace
}  // namespace bexel::loader
