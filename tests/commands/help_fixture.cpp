/*
 * Sets up each help-dialog test on a fresh embedded host. The constructor resets the session and
 * points its app, registry and desktop at that host, then defines each row's full command so that
 * running it adds one to its count in runs_. Open replaces the dialog and builds a new user over
 * it. Run clears the counts first, so its map holds only the commands that one call ran.
 */
#include "help_fixture.h"

#include "session/session.h"

namespace bexel::commands::testing {

HelpTest::HelpTest() : app_(host::embedded::ApplicationImpl::Start()) {
  session::ResetSession();
  auto& state = session::Session();
  state.gApp = app_;
  state.gRegistry = &app_->registry();
  state.gDesktop = app_->desktop().get();
  for (const CommandRow& row : kCommandRows) {
    const std::string name(row.fullName);
    app_->DefineCommand(name, [this, name] { ++runs_[name]; });
  }
}

HelpTest::~HelpTest() {
  // The user built over the form is released before the form, and both go before the session is
  // reset.
  user_.reset();
  form_.reset();
  session::ResetSession();
}

frmHelp& HelpTest::Open() {
  user_.reset();
  form_ = std::make_unique<frmHelp>(ui_);
  form_->Show();
  user_ = std::make_unique<forms::User>(*form_);
  return *form_;
}

std::string HelpTest::Box(int row) const { return form_->Get<forms::TextBox>("txtNm", row).Text(); }

std::vector<std::string> HelpTest::Boxes() const {
  std::vector<std::string> boxes;
  for (int row = 0; row < kCommandCount; ++row) boxes.push_back(Box(row));
  return boxes;
}

std::optional<std::string> HelpTest::Stored() const {
  return app_->registry().ReadString(kShortNamesKey, kShortNamesValue);
}

void HelpTest::Store(const std::string& value) {
  app_->registry().WriteString(kShortNamesKey, kShortNamesValue, value);
}

bool HelpTest::Defined(const std::string& command) const { return app_->Active()->Lisp().HasCommand(command); }

std::map<std::string, int> HelpTest::Run(const std::string& command) {
  runs_.clear();
  app_->Active()->Lisp().RunCommand(command);
  return runs_;
}

}  // namespace bexel::commands::testing
