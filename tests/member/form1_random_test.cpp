// The member dialog under a random user (support/random_user.h): after every action the
// preview's verdict is the live checks' (the confirm button enabled exactly when every check
// passes, the banner showing exactly the first failure), and a confirmed member's record opens
// a new dialog that shows it as the restore rules say, passes its checks and writes the
// record's section as its section text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "common/data_file.h"
#include "common/error.h"
#include "common/paths.h"
#include "common/text_ops.h"
#include "member/form1.h"
#include "member/input_table.h"
#include "member/live_checks.h"
#include "member/restore_rules.h"
#include "member/settings_record.h"
#include "member/spec_text.h"
#include "session/session.h"
#include "support/host_session.h"
#include "support/random_user.h"

namespace bexel::member::testing {
namespace {

using bexel::testing::RandomEngine;

// The dialog's controls as the checks read them, taken from the dialog as it stands.
class ShownInputs : public CheckInputs {
 public:
  explicit ShownInputs(const Form1& form) : form_(form) {}
  std::string Text(std::string_view c, int i) const override { return form_.Text(c, i); }
  bool Enabled(std::string_view c, int i) const override { return form_.Enabled(c, i); }
  bool Checked(std::string_view c, int i) const override { return form_.Checked(c, i); }
  int ListIndex(std::string_view c, int i) const override { return form_.ListIndex(c, i); }
  int MemberType() const override { return form_.MemberType(); }
  std::string EndTwoPlateName() const override {
    return ReplaceAll(form_.Get<forms::Frame>("Frame1", 8).Caption(), "特征", "");
  }

 private:
  const Form1& form_;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "[" + line + "]";
  return text;
}

// clang-format off
const std::vector<std::string> kNumbers = {
    "0", "1", "6", "8", "10", "12", "14", "20", "50", "99", "100", "150", "200", "220", "250", "300",
    "350", "400", "600", "700", "800", "1000", "2500", "2501", "8000", "12000", "-5", "1.5", " 300 ", "3e2",
};
const std::vector<std::string> kSpecTexts = {
    "H600~400x220x6x10", "H400x200x6x10", "H500x250x8x12/14", "GZ450~300x200~250x6x10/12", "H", "H400x200", "Hx",
    "h300x150x4.5x6", "H1000X300X10X16",
};
const std::vector<std::string> kSlopes = {"1:10", "1:20", "10", "5.71", "90", "270", "0", "-10", "1:0", "360", "abc"};
const std::vector<std::string> kNames = {"H", "GL", "GZ", "a", "1H", "G L", "构件", "GL-1", "KL1", ""};
// clang-format on

class Form1Adapter : public bexel::testing::RandomDialogAdapter {
 public:
  explicit Form1Adapter(forms::Ui& ui) : ui_(ui) {}

  forms::Form& Open() override {
    form_.reset();
    session::Session().gResult.clear();
    stored_ = StoredLines();
    form_ = std::make_unique<Form1>(ui_);
    form_->Show();
    return *form_;
  }

  bool Excluded(const forms::Control& control) const override {
    const std::string& name = control.Name();
    return name == "cmdOk" || name == "cmdCancel" || name == "cmdReadGuiGe";
  }

  std::vector<std::string> Texts(const forms::Control& control) const override {
    const std::string& name = control.Name();
    if (name == "txtGuiGe") return kSpecTexts;
    if (name == "txtGouJianName" || name == "txtGJName") return kNames;
    if (name == "cboAngle" || name.rfind("cboPoDu", 0) == 0) return kSlopes;
    std::vector<std::string> texts = kNumbers;
    if (const InputDefault* row = FindInput(name)) texts.emplace_back(row->initial);
    for (const std::string& item : ComboItems(name)) texts.push_back(item);
    return texts;
  }

  void Confirm(forms::User& user, RandomEngine& /*random*/) override { user.Click("cmdOk"); }

  void Cancel(forms::User& user, RandomEngine& random) override {
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
      user.Click("cmdCancel");
    } else {
      user.Close();
    }
  }

  // "屏幕选取" hides the dialog; the loader reads a section text in the drawing (or none, when the
  // pick is cancelled) and shows the dialog again with it. A text the dialog refuses ends the
  // command there (the loader's error trap shows the error), and the dialog goes.
  void Special(forms::User& user, RandomEngine& random) override {
    if (!user.Click("cmdReadGuiGe")) return;
    session::Session().gResult.clear();
    const int pick = std::uniform_int_distribution<int>(0, static_cast<int>(kSpecTexts.size()))(random);
    try {
      if (pick < static_cast<int>(kSpecTexts.size())) form_->JiShiGX(kSpecTexts[static_cast<std::size_t>(pick)]);
    } catch (const RuntimeError&) {
      form_->Unload();
      return;
    }
    form_->Show();
  }

  std::string Verify() override { return VerifyShown(*form_); }

  std::string VerifyClosed(bool& withResult) override {
    const std::string result = session::Session().gResult;
    withResult = !result.empty();
    if (!withResult) {
      return StoredLines() == stored_ ? "" : "a dialog closed without a result changed the data file";
    }
    const std::vector<std::string> fields = SplitText(result, kFieldSeparator);
    if (fields.size() != kResultFieldCount) return "the result has " + std::to_string(fields.size()) + " fields";
    const std::vector<std::string> lines = StoredLines();
    if (lines.empty() || !SplitSettings(lines[0])) return "the data file's record does not read back";

    // The record opens a new dialog that shows what the restore rules make of it (a beam with
    // its ends exchanged, the insets and the centring as a new dialog has them), whose checks
    // pass and whose section text is the result's.
    const std::optional<std::vector<RestoreStep>> plan = RestorePlan(*SplitSettings(lines[0]));
    if (!plan) return "the record names no member type";
    session::Session().gResult.clear();
    Form1 again(ui_);
    again.Show();
    if (std::string problem = RestoredAsPlanned(again, *plan); !problem.empty()) return problem;
    if (std::string problem = VerifyShown(again); !problem.empty()) return "the reopened dialog: " + problem;
    if (!again.Enabled("cmdOk")) return "the reopened dialog cannot be confirmed";
    // The section text the reopened dialog writes reads back as the section it shows (its numbers
    // written plainly). The result's own field is the box as the user left it: typing there
    // changes no other input.
    const std::string& specText = again.Text("txtGuiGe");
    const AppliedSpec spec = ParseAppliedSpec(specText);
    const auto number = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
    const std::vector<double> read = {number(spec.heights.first), number(spec.widths.first), number(spec.web),
                                      number(spec.flanges.first)};
    const std::vector<double> shown = {number(again.Text("txtJieMian1")), number(again.Text("txtWidth1")),
                                       number(again.Text("txtFuBanHou")), number(again.Text("txtYiHou1"))};
    if (spec.name != Trim(again.Text("txtGouJianName")) || read != shown) {
      return "the section text " + specText + " reads back as another section";
    }
    return "";
  }

 private:
  // Every control the plan sets last shows what it set.
  static std::string RestoredAsPlanned(const Form1& form, const std::vector<RestoreStep>& plan) {
    std::map<std::string, const RestoreStep*> last;
    for (const RestoreStep& step : plan) {
      if (!step.control.empty() && step.action != RestoreAction::Disable) last[step.control] = &step;
    }
    for (const auto& [control, step] : last) {
      std::string shown;
      std::string planned;
      switch (step->action) {
        case RestoreAction::SetText:
          shown = form.Text(control);
          planned = step->text;
          break;
        case RestoreAction::SetCheck:
          shown = std::to_string(form.Checked(control) ? 1 : 0);
          planned = std::to_string(step->number);
          break;
        case RestoreAction::SetListIndex:
          shown = std::to_string(form.ListIndex(control));
          planned = std::to_string(step->number);
          break;
        default: continue;
      }
      if (shown != planned) return "the reopened dialog shows " + control + " = " + shown + " for " + planned;
    }
    return "";
  }

  static std::vector<std::string> StoredLines() {
    const std::filesystem::path file = MapWindowsPath(session::InstallFile("Bexel.dat"));
    return std::filesystem::exists(file) ? ReadQuotedLines(file) : std::vector<std::string>{};
  }

  static std::string Readable(const std::string& result) {
    std::string text = result;
    for (char& c : text) c = c == kFieldSeparator ? '|' : c;
    return text;
  }

  std::vector<std::string> MessageTexts() const {
    const auto* scripted = dynamic_cast<const forms::ScriptedUi*>(&ui_);
    return scripted != nullptr ? scripted->MessageTexts() : std::vector<std::string>{};
  }

  // The banner's lines: the texts printed since the last filled box.
  static std::vector<std::string> Banner(const Form1& form) {
    std::vector<std::string> lines;
    for (const forms::DisplayItem& item : form.Get<forms::PictureBox>("Pic").Display().items) {
      if (std::holds_alternative<forms::BoxShape>(item.shape)) lines.clear();
      if (const auto* text = std::get_if<forms::TextShape>(&item.shape)) lines.push_back(text->text);
    }
    return lines;
  }

  static std::string VerifyShown(const Form1& form) {
    const std::optional<CheckFailure> failure = FirstFailingLiveCheck(ShownInputs(form));
    const bool ok = form.Enabled("cmdOk");
    // A list entry that is no section text shows its own banner and holds the confirm button (the
    // section text box is emptied) until an input changes.
    if (!failure && !ok && Banner(form) == std::vector<std::string>{std::string(kInvalidSpecMessage)}) return "";
    if (ok == failure.has_value()) {
      return std::string("the confirm button is ") + (ok ? "enabled" : "disabled") + " while the checks " +
             (failure ? "fail: " + failure->firstLine : std::string("pass"));
    }
    std::vector<std::string> expected;
    if (failure) {
      for (const std::string* line : {&failure->firstLine, &failure->secondLine}) {
        if (!line->empty()) expected.push_back(*line);
      }
    }
    const std::vector<std::string> shown = Banner(form);
    if (shown != expected) return "the banner shows " + Joined(shown) + " where the checks give " + Joined(expected);
    return "";
  }

  forms::Ui& ui_;
  std::unique_ptr<Form1> form_;
  std::vector<std::string> stored_;
};

// A few thousand actions from each of a few fixed seeds, each on a session of its own;
// BEXEL_RANDOM_ACTIONS sets a longer run (the count for each seed).
TEST(Form1RandomTest, SurvivesRandomUseWithItsVerdictAndRecordIntact) {
  const long actions = bexel::testing::RandomActionCount(2000);
  for (const std::uint64_t seed : bexel::testing::RandomSeeds({1, 2, 3})) {
    const bexel::testing::HostSession session;
    bexel::testing::RandomUi ui;
    Form1Adapter adapter(ui);
    const bexel::testing::RandomRun run = bexel::testing::RunRandomUser(adapter, ui, seed, actions);
    EXPECT_TRUE(run.failure.empty()) << run.Report();
    EXPECT_GT(run.confirmed, 0) << "seed " << seed << ": no member was confirmed";
    std::cout << "seed " << seed << ": " << run.actions << " actions, " << run.confirmed << " members confirmed\n";
  }
}

}  // namespace
}  // namespace bexel::member::testing
