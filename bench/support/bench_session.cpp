/*
 * Sets up and tears down a benchmark session. The constructor makes a unique temporary folder,
 * points the Windows root into it, starts the embedded application and fills the global session.
 * The destructor undoes these in reverse order.
 */
#include "support/bench_session.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "common/paths.h"
#include "session/session.h"

namespace bexel::bench {

BenchSession::BenchSession() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bexel-bench-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so afterwards pattern holds the created folder's path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  root_ = pattern;
  SetWindowsRoot(root_);
  app_ = host::embedded::ApplicationImpl::Start();
  session::ResetSession();
  session::SessionState& s = session::Session();
  s.gApp = app_;
  s.gDoc = app_->ActiveDocument();
  s.gModelSpace = s.gDoc->ModelSpace();
  s.gInstallDir = "C:\\MERVANE";
  s.gTextLayer = "H-文字";
  s.gTextColor = host::TrueColor{0, 255, 0};
  s.gTextScale = 0.8f;
  std::filesystem::create_directories(MapWindowsPath(s.gInstallDir));
}

BenchSession::~BenchSession() {
  session::ResetSession();
  app_.reset();
  SetWindowsRoot({});
  std::error_code ignored;
  // Errors are ignored so that the destructor never throws.
  std::filesystem::remove_all(root_, ignored);
}

}  // namespace bexel::bench
