#pragma once
// The help dialog over an embedded host whose drawing knows the five full commands (each run
// is counted), with the registry and the desktop of that host, in a temporary root.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/frm_help.h"
#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "host/embedded/application.h"
#include "support/temp_root.h"

namespace bexel::commands::testing {

class HelpTest : public ::testing::Test {
 protected:
  HelpTest();
  ~HelpTest() override;

  // A new dialog, loaded and shown (not modally) for `user_` to act on.
  frmHelp& Open();

  std::string Box(int row) const;
  std::vector<std::string> Boxes() const;
  std::optional<std::string> Stored() const;
  void Store(const std::string& value);
  bool Defined(const std::string& command) const;
  // Runs a command of the active drawing by name and returns which full commands ran.
  std::map<std::string, int> Run(const std::string& command);

  bexel::testing::TempRoot root_;
  forms::ScriptedUi ui_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_;
  std::map<std::string, int> runs_;  // full command → how often it ran
  std::unique_ptr<frmHelp> form_;
  std::unique_ptr<forms::User> user_;
};

}  // namespace bexel::commands::testing
