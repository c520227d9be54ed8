// The help dialog under a random user (support/random_user.h): the saved copies of the short
// names are always what the registry holds, a stored value reads back with no refusal, and each
// saved name runs its command at once.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "commands/frm_help.h"
#include "commands/short_names.h"
#include "host/embedded/application.h"
#include "session/session.h"
#include "support/random_user.h"
#include "support/temp_root.h"

namespace bexel::commands::testing {
namespace {

using bexel::testing::RandomEngine;

// clang-format off
const std::vector<std::string> kNames = {
    "TB", "DH", "DF", "PJB", "DK", "tb", "X", "AB12", " TB ", "T B", "T'B", "T\"B", "T.B", "T;B", "(TB", "TB)", "!TB",
    "?", "??", "中文", "Trabex", "LINE", "",
};
// clang-format on

class HelpAdapter : public bexel::testing::RandomDialogAdapter {
 public:
  HelpAdapter(forms::Ui& ui, host::embedded::ApplicationImpl& app) : ui_(ui), app_(app) {}

  forms::Form& Open() override {
    form_.reset();
    form_ = std::make_unique<frmHelp>(ui_);
    form_->Show();
    return *form_;
  }

  bool Excluded(const forms::Control& control) const override {
    return control.Name() == "cmdSave" || control.Name() == "cmdClose";
  }
  std::vector<std::string> Texts(const forms::Control& /*control*/) const override { return kNames; }

  void Confirm(forms::User& user, RandomEngine& /*random*/) override { user.Click("cmdSave"); }
  void Cancel(forms::User& user, RandomEngine& random) override {
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
      user.Click("cmdClose");
    } else {
      user.Close();
    }
  }

  std::string Verify() override { return VerifySaved(*form_); }

  std::string VerifyClosed(bool& withResult) override {
    withResult = Stored().has_value();
    // A new dialog opens with the stored names and has nothing to save.
    frmHelp again(ui_);
    again.Show();
    if (std::string problem = VerifySaved(again); !problem.empty()) return "the reopened dialog: " + problem;
    for (int row = 0; withResult && row < kCommandCount; ++row) {
      if (again.Text("txtNm", row) != again.SavedName(row)) return "the reopened dialog shows a name it did not read";
    }
    return "";
  }

 private:
  std::optional<std::string> Stored() const { return app_.registry().ReadString(kShortNamesKey, kShortNamesValue); }

  // The saved copies are the names the registry holds, each stored name passes the checks and
  // is defined as a command.
  std::string VerifySaved(const frmHelp& form) const {
    const std::optional<std::string> stored = Stored();
    if (!stored) return "";
    const ReadNames read = ReadShortNames(*stored);
    if (read.refusal || read.tooFew) return "the stored names do not read back: " + *stored;
    for (int row = 0; row < kCommandCount; ++row) {
      const std::string& name = *read.names[static_cast<std::size_t>(row)];
      if (form.SavedName(row) != name) {
        return "row " + std::to_string(row) + " keeps " + form.SavedName(row) + " as saved where the registry holds " +
               name;
      }
      if (!app_.Active()->Lisp().HasCommand(name)) return "the saved name " + name + " is no command";
    }
    return "";
  }

  forms::Ui& ui_;
  host::embedded::ApplicationImpl& app_;
  std::unique_ptr<frmHelp> form_;
};

// A few thousand actions from each of a few fixed seeds, each on a host of its own;
// BEXEL_RANDOM_ACTIONS sets a longer run (the count for each seed).
TEST(HelpRandomTest, SurvivesRandomUseWithTheSavedNamesIntact) {
  const long actions = bexel::testing::RandomActionCount(2000);
  for (const std::uint64_t seed : bexel::testing::RandomSeeds({1, 2, 3})) {
    const bexel::testing::TempRoot root;
    const auto app = host::embedded::ApplicationImpl::Start();
    session::ResetSession();
    session::Session().gApp = app;
    session::Session().gRegistry = &app->registry();
    session::Session().gDesktop = app->desktop().get();
    for (const CommandRow& row : kCommandRows) app->DefineCommand(std::string(row.fullName), [] {});
    bexel::testing::RandomUi ui;
    HelpAdapter adapter(ui, *app);
    const bexel::testing::RandomRun run = bexel::testing::RunRandomUser(adapter, ui, seed, actions);
    EXPECT_TRUE(run.failure.empty()) << run.Report();
    EXPECT_GT(run.confirmed, 0) << "seed " << seed << ": no names were saved";
    std::cout << "seed " << seed << ": " << run.actions << " actions\n";
    session::ResetSession();
  }
}

}  // namespace
}  // namespace bexel::commands::testing
