/*
 * A test fixture that starts an embedded host application and fills the session's globals the way
 * the command does before it shows the purlin dialog. Open repeats that binding before each
 * dialog, since a dialog that closes clears it. It then builds, shows and wraps a new frmQT in a
 * scripted User. The accessors read controls by name and index from the current form, and Entities
 * counts the active document's model space afresh on each call. Teardown destroys the user, then
 * the form, then resets the session.
 */
#include "frm_qt_fixture.h"

#include "session/session.h"

namespace bexel::purlin::testing {

// Six rows are filled, and each sum is the running total of the rows before it: 1200, 1200 + 1500
// = 2700, and so on up to 10900. The last four rows stay blank, and every row's facing flag is 1.
std::string SettingsWith(int type, Point start, Point end) {
  PurlinSettings s;
  s.type = type;
  s.textHeight = "100";
  s.start = start;
  s.end = end;
  s.height = "160";
  s.firstDistance = "200";
  s.spacing = "1500";
  s.facing.fill(1);
  s.rows = {"1200", "1500", "2200", "2500", "1500", "2000", "", "", "", ""};
  s.sums = {"1200", "2700", "4900", "7400", "8900", "10900", "", "", "", ""};
  return JoinPurlinSettings(s);
}

FrmQTTest::FrmQTTest() : app_(host::embedded::ApplicationImpl::Start()) {
  session::ResetSession();
  auto& state = session::Session();
  state.gApp = app_;
  state.gDoc = app_->ActiveDocument();
  state.gModelSpace = state.gDoc->ModelSpace();
  state.gBaseCount = state.gModelSpace->Count();
  state.gPurlinTextHeight = 100;
}

// The User refers to the form, so it must go first, before the form it drives.
FrmQTTest::~FrmQTTest() {
  user_.reset();
  form_.reset();
  session::ResetSession();
}

// Dropping the old User first keeps it from outliving the form it refers to, because the
// assignment below destroys the previous form.
frmQT& FrmQTTest::Open(const std::string& settings) {
  user_.reset();
  auto& state = session::Session();
  state.gApp = app_;  // a dialog that closed released the session
  state.gDoc = app_->ActiveDocument();
  state.gModelSpace = state.gDoc->ModelSpace();
  state.gPurlinSet = settings;
  form_ = std::make_unique<frmQT>(ui_);
  form_->Show();
  user_ = std::make_unique<forms::User>(*form_);
  return *form_;
}

const std::string& FrmQTTest::Text(std::string_view control, int index) const {
  return form_->Get<forms::EditControl>(control, index).Text();
}

const std::string& FrmQTTest::Caption(std::string_view control, int index) const {
  return form_->Get<forms::CaptionedControl>(control, index).Caption();
}

bool FrmQTTest::Enabled(std::string_view control, int index) const {
  return form_->Get<forms::Control>(control, index).Enabled();
}

std::string FrmQTTest::ActiveName() const {
  const forms::Control* active = form_->ActiveControl();
  // An empty string means no control has focus. The Id carries the index, for example "txtDt(1)".
  return active == nullptr ? "" : active->Id();
}

std::string FrmQTTest::Image(int row) const { return form_->Get<forms::Image>("Img", row).PictureName(); }

long FrmQTTest::Entities() const { return app_->ActiveDocument()->ModelSpace()->Count(); }

}  // namespace bexel::purlin::testing
