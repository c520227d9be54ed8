/*
 * Sets up and tears down the process-wide session around one embedded host drawing. The
 * constructor resets the session, then fills it from the started application's active document;
 * the destructor resets it again.
 */
#include "support/host_session.h"

#include "common/paths.h"
#include "session/session.h"

namespace bexel::testing {

// Members start in declaration order, so root_ exists before the application starts.
HostSession::HostSession(float textScale) : app_(host::embedded::ApplicationImpl::Start()) {
  session::ResetSession();
  session::SessionState& s = session::Session();
  s.gInstallDir = MakeInstallDir();
  s.gApp = app_;
  s.gDoc = app_->ActiveDocument();
  s.gModelSpace = s.gDoc->ModelSpace();
  s.gTextLayer = "H-文字";
  s.gTextColor = host::TrueColor{0, 255, 0};
  s.gTextScale = textScale;
  // This separate owner keeps Document() valid after a test clears the session.
  document_ = s.gDoc;
}

HostSession::~HostSession() { session::ResetSession(); }

}  // namespace bexel::testing
