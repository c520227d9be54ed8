// The purlin dialog under a random user (support/random_user.h), in the loader's loop: a pick
// hands the dialog back for two new points, a preview for another look, a confirm ends the
// command. Every result the dialog hands back reads back into a new dialog that holds exactly
// the settings it came from; the running sums follow the spacing boxes throughout.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "frm_qt_fixture.h"
#include "purlin/frm_qt.h"
#include "purlin/layout_rules.h"
#include "purlin/settings_record.h"
#include "session/session.h"
#include "support/random_user.h"

namespace bexel::purlin::testing {
namespace {

using bexel::testing::RandomEngine;

// clang-format off
const std::vector<std::string> kNumbers = {
    "0", "1", "5", "10", "50", "100", "120", "160", "200", "250", "300", "1000", "1200", "1500", "2000", "2500",
    "3000", "8000", "20000", "-100", "1.5", " 1500 ", "1e3",
};
// clang-format on

class FrmQTAdapter : public bexel::testing::RandomDialogAdapter {
 public:
  FrmQTAdapter(forms::Ui& ui, host::embedded::ApplicationImpl& app) : ui_(ui), app_(app) {}

  forms::Form& Open() override {
    form_ = Show(settings_);
    return *form_;
  }

  bool Excluded(const forms::Control& control) const override {
    const std::string& name = control.Name();
    return name == "cmdOk" || name == "cmdCancel" || name == "cmdGetPt" || name == "cmdYuLan";
  }
  std::vector<std::string> Texts(const forms::Control& /*control*/) const override { return kNumbers; }

  void Confirm(forms::User& user, RandomEngine& random) override {
    user.Click(std::uniform_int_distribution<int>(0, 2)(random) == 0 ? "cmdYuLan" : "cmdOk");
  }
  void Cancel(forms::User& user, RandomEngine& random) override {
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
      user.Click("cmdCancel");
    } else {
      user.Close();
    }
  }
  // "重新选择": the loader picks two new points (now and then the same point twice).
  void Special(forms::User& user, RandomEngine& random) override {
    std::uniform_real_distribution<double> at(-12000.0, 12000.0);
    next_ = Point{at(random), at(random)};
    nextEnd_ = std::uniform_int_distribution<int>(0, 9)(random) == 0 ? *next_ : Point{at(random), at(random)};
    user.Click("cmdGetPt");
  }

  // The running sums follow the spacing boxes after every keystroke.
  std::string Verify() override {
    std::array<std::string, kRowCount> rows;
    for (int i = 0; i < kRowCount; ++i) rows[static_cast<std::size_t>(i)] = form_->Text("txtDt", i);
    const std::array<std::string, kRowCount> sums = RunningSums(rows);
    for (int i = 0; i < kRowCount; ++i) {
      const std::string& shown = form_->Get<forms::Label>("lbLeiJi", i).Caption();
      if (shown != sums[static_cast<std::size_t>(i)]) {
        return "row " + std::to_string(i) + " shows the sum " + shown + " for " + sums[static_cast<std::size_t>(i)];
      }
    }
    return "";
  }

  std::string VerifyClosed(bool& withResult) override {
    const std::string result = session::Session().gResult;
    withResult = !result.empty();
    if (!withResult) {
      settings_ = SettingsWith(0, {0, 0}, {0, 6000});
      return "";
    }
    const std::optional<SplitResult> split = SplitPurlinResult(result);
    if (!split || !PurlinFields(split->settings)) return "the result does not read back: " + result;
    // A new dialog restored from the settings holds them unchanged.
    const std::unique_ptr<frmQT> again = Show(split->settings);
    const std::string held = JoinPurlinSettings(again->CollectSettings());
    again->Unload();
    if (held != split->settings) return "the settings\n" + split->settings + "\nopen a dialog that holds\n" + held;
    settings_ =
        split->code == kPickPointsCode && next_ ? WithPoints(split->settings, *next_, nextEnd_) : split->settings;
    next_.reset();
    return "";
  }

 private:
  std::unique_ptr<frmQT> Show(const std::string& settings) {
    auto& state = session::Session();
    state.gApp = app_.shared_from_this();
    state.gDoc = app_.ActiveDocument();
    state.gModelSpace = state.gDoc->ModelSpace();
    state.gPurlinSet = settings;
    state.gResult.clear();
    auto form = std::make_unique<frmQT>(ui_);
    form->Show();
    return form;
  }

  forms::Ui& ui_;
  host::embedded::ApplicationImpl& app_;
  std::unique_ptr<frmQT> form_;
  std::string settings_ = SettingsWith(0, {0, 0}, {8000, 800});
  std::optional<Point> next_;
  Point nextEnd_;
};

// A few thousand actions from each of a few fixed seeds, each on a drawing of its own;
// BEXEL_RANDOM_ACTIONS sets a longer run (the count for each seed).
class FrmQTRandomTest : public FrmQTTest {};

TEST_F(FrmQTRandomTest, SurvivesRandomUseAndItsResultsReadBack) {
  const long actions = bexel::testing::RandomActionCount(2000);
  for (const std::uint64_t seed : bexel::testing::RandomSeeds({1, 2, 3})) {
    bexel::testing::RandomUi ui;
    FrmQTAdapter adapter(ui, *app_);
    const bexel::testing::RandomRun run = bexel::testing::RunRandomUser(adapter, ui, seed, actions);
    EXPECT_TRUE(run.failure.empty()) << run.Report();
    EXPECT_GT(run.confirmed, 0) << "seed " << seed << ": the dialog never handed a result back";
    std::cout << "seed " << seed << ": " << run.actions << " actions, " << run.confirmed << " results\n";
  }
}

}  // namespace
}  // namespace bexel::purlin::testing
