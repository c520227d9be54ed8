// The bolt-hole dialog under a random user (support/random_user.h): the shear figure shows only
// while the checks behind it pass, and a confirmed splice is kept so that the next dialog opens
// with it and confirms the same splice again.
//
// A change of the hole allowance alone refreshes no figure, so the figures are judged with the
// allowance of their last refresh (a change of the plate, the bolt, the friction or a spacing).
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "boltholes/bolt_record.h"
#include "boltholes/da_kong_checks.h"
#include "boltholes/frm_da_kong.h"
#include "common/data_file.h"
#include "common/error.h"
#include "common/paths.h"
#include "session/session.h"
#include "support/random_user.h"
#include "support/temp_root.h"

namespace bexel::boltholes::testing {
namespace {

using bexel::testing::RandomEngine;

// clang-format off
const std::vector<std::string> kNumbers = {
    "0", "1", "2", "6", "8", "10", "16", "20", "24", "30", "40", "41", "50", "60", "90", "100", "120", "150",
    "200", "300", "1500", "-1", "1.5", "0.3", "0.45", "0.55", "0.6", " 100 ", "1e3",
};
const std::vector<std::string> kSpecs = {
    "20x240x900", "16x200x600", "20X240X900", "x240x900", "20x240", "700x180x6x8", "500x200x8x10", "700x180",
    "25x300x1500", "20x240x1501",
};
const std::vector<std::string> kSlopes = {"10", "1:10", "0", "-10", "90", "1:0", "abc"};
// clang-format on

class DaKongAdapter : public bexel::testing::RandomDialogAdapter {
 public:
  explicit DaKongAdapter(forms::Ui& ui) : ui_(ui) {}

  forms::Form& Open() override {
    form_.reset();
    session::Session().gResult.clear();
    stored_ = Stored();
    form_ = std::make_unique<frmDaKong>(ui_);
    form_->Show();
    triggers_ = Triggers(*form_);
    allowance_ = form_->Text("txtDa");
    return *form_;
  }

  bool Excluded(const forms::Control& control) const override {
    return control.Name() == "cmdOk" || control.Name() == "cmdCancel";
  }

  std::vector<std::string> Texts(const forms::Control& control) const override {
    const std::string& name = control.Name();
    if (name == "cboDuanBan" || name == "cboXingGang") return kSpecs;
    if (name == "cboPoDu") return kSlopes;
    return kNumbers;
  }

  void Confirm(forms::User& user, RandomEngine& /*random*/) override { user.Click("cmdOk"); }
  void Cancel(forms::User& user, RandomEngine& random) override {
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
      user.Click("cmdCancel");
    } else {
      user.Close();
    }
  }

  std::string Verify() override {
    const std::vector<std::string> triggers = Triggers(*form_);
    if (triggers != triggers_) {
      triggers_ = triggers;
      allowance_ = form_->Text("txtDa");
    }
    return VerifyFigures(*form_, allowance_);
  }

  std::string VerifyClosed(bool& withResult) override {
    const std::string result = session::Session().gResult;
    withResult = !result.empty();
    if (!withResult) return Stored() == stored_ ? "" : "a dialog closed without a result changed the settings file";
    const std::optional<BoltHoleRecord> record = SplitRecord(result);
    if (!record) return "the result does not read back as a record: " + result;
    if (Stored() != std::vector<std::string>{result}) return "the settings file does not hold the result";
    // The next dialog opens with the splice and confirms it unchanged.
    session::Session().gResult.clear();
    frmDaKong again(ui_);
    again.Show();
    if (std::string problem = VerifyFigures(again, again.Text("txtDa")); !problem.empty()) {
      return "the reopened dialog: " + problem;
    }
    forms::User(again).Click("cmdOk");
    if (again.Visible()) return "the reopened dialog does not confirm the splice " + result;
    if (session::Session().gResult != result) {
      return "the reopened dialog confirms\n" + session::Session().gResult + "\nfor\n" + result;
    }
    return "";
  }

 private:
  static std::vector<std::string> Stored() {
    const std::filesystem::path file = SettingsFile();
    return std::filesystem::exists(file) ? ReadQuotedLines(file) : std::vector<std::string>{};
  }

  // What the figures follow: the plate, the bolt grade and diameter, the friction, the spacings.
  static std::vector<std::string> Triggers(const frmDaKong& form) {
    std::vector<std::string> values = {form.Text("cboDuanBan"), std::to_string(form.ListIndex("cboJi")),
                                       form.Text("txtM"), form.Text("txtXiShu")};
    for (const char* group : {"txtDJia", "txtDJian"}) {
      for (int row = 0; row < 13; ++row) values.push_back(form.Text(group, row));
    }
    return values;
  }

  // The dialog with the hole allowance of the figures' last refresh.
  class AtRefresh : public forms::ControlValues {
   public:
    AtRefresh(const frmDaKong& form, const std::string& allowance) : form_(form), allowance_(allowance) {}
    std::string Text(std::string_view c, int i) const override { return c == "txtDa" ? allowance_ : form_.Text(c, i); }
    bool Enabled(std::string_view c, int i) const override { return form_.Enabled(c, i); }
    bool Checked(std::string_view c, int i) const override { return form_.Checked(c, i); }
    int ListIndex(std::string_view c, int i) const override { return form_.ListIndex(c, i); }

   private:
    const frmDaKong& form_;
    const std::string& allowance_;
  };

  // The shear capacity shows a figure only while the checks behind the figures pass.
  static std::string VerifyFigures(const frmDaKong& form, const std::string& allowance) {
    const std::string& shear = form.Get<forms::Label>("Lb", 64).Caption();
    if (shear == "=") return "";
    const AtRefresh values(form, allowance);
    DaKongCheck check(values);
    bool passed = false;
    try {
      passed = SilentCheck(check);
    } catch (const RuntimeError&) {
    }
    return passed ? "" : "the shear capacity shows " + shear + " while the checks behind it fail";
  }

  forms::Ui& ui_;
  std::unique_ptr<frmDaKong> form_;
  std::vector<std::string> stored_;
  std::vector<std::string> triggers_;
  std::string allowance_;
};

// A few thousand actions from each of a few fixed seeds, each in an install folder of its own;
// BEXEL_RANDOM_ACTIONS sets a longer run (the count for each seed).
TEST(DaKongRandomTest, SurvivesRandomUseWithItsFiguresAndRecordIntact) {
  const long actions = bexel::testing::RandomActionCount(2000);
  for (const std::uint64_t seed : bexel::testing::RandomSeeds({1, 2, 3})) {
    const bexel::testing::TempRoot root;
    session::ResetSession();
    session::Session().gInstallDir = MakeInstallDir();
    bexel::testing::RandomUi ui;
    DaKongAdapter adapter(ui);
    const bexel::testing::RandomRun run = bexel::testing::RunRandomUser(adapter, ui, seed, actions);
    EXPECT_TRUE(run.failure.empty()) << run.Report();
    EXPECT_GT(run.confirmed, 0) << "seed " << seed << ": no splice was confirmed";
    std::cout << "seed " << seed << ": " << run.actions << " actions, " << run.confirmed << " splices confirmed\n";
    session::ResetSession();
  }
}

}  // namespace
}  // namespace bexel::boltholes::testing
