/*
 * Sets up and tears down the bolt-hole dialog fixture. Each test starts from a reset session
 * pointed at a newly made install folder. Open builds and shows a new dialog and binds a scripted
 * user to it. The accessors read labels, edit texts, the focused control, the last message and the
 * settings file. The user refers to the form, so it is always released before the form.
 */
#include "da_kong_fixture.h"

#include "boltholes/bolt_record.h"
#include "common/data_file.h"
#include "common/paths.h"
#include "session/session.h"

namespace bexel::boltholes::testing {

// Every test begins with a reset session pointed at its own newly made install folder.
DaKongTest::DaKongTest() {
  session::ResetSession();
  session::Session().gInstallDir = MakeInstallDir();
}

// The user is dropped before the form it refers to, and the session is reset so nothing carries
// into the next test.
DaKongTest::~DaKongTest() {
  user_.reset();
  form_.reset();
  session::ResetSession();
}

// Releasing the old user first keeps it from outliving the form it refers to when a test opens a
// second dialog.
frmDaKong& DaKongTest::Open() {
  user_.reset();
  form_ = std::make_unique<frmDaKong>(ui_);
  form_->Show();
  user_ = std::make_unique<forms::User>(*form_);
  return *form_;
}

// gResult is cleared first, so a value left by an earlier confirm cannot pass for this click's
// result.
std::string DaKongTest::Confirm() {
  session::Session().gResult.clear();
  user_->Click("cmdOk");
  return session::Session().gResult;
}

std::string DaKongTest::Label(int index) const { return form_->Get<forms::Label>("Lb", index).Caption(); }

const std::string& DaKongTest::Text(std::string_view control, int index) const {
  return form_->Get<forms::EditControl>(control, index).Text();
}

std::string DaKongTest::ActiveName() const {
  const forms::Control* active = form_->ActiveControl();
  return active == nullptr ? "" : active->Id();
}

// Empty when no message has been shown yet.
std::string DaKongTest::LastMessage() const { return ui_.Messages().empty() ? "" : ui_.Messages().back().text; }

// at(0) throws when the file holds no line.
std::string DaKongTest::StoredLine() const { return ReadQuotedLines(SettingsFile()).at(0); }

void DaKongTest::Store(const std::string& line) const { WriteQuotedLines(SettingsFile(), {line}); }

}  // namespace bexel::boltholes::testing
