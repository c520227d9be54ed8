#pragma once
// A session on a new drawing of the embedded host, as a command sets it up before its dialog:
// the Windows drive root in a fresh temporary folder (support/temp_root.h), the install folder
// made, the host, its active drawing and model space in the session, and the preview's texts
// on "H-文字" in green. Tests, fixtures and benchmarks all start their sessions here.
#include <filesystem>
#include <memory>

#include "host/embedded/application.h"
#include "support/temp_root.h"

namespace bexel::testing {

class HostSession {
 public:
  // `textScale`: the width factor of the preview's texts (jkdf4u's; 0.8 as the loader gives it).
  explicit HostSession(float textScale = 0.8f);
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  const std::filesystem::path& Root() const { return root_.path(); }
  host::embedded::ApplicationImpl& Application() const { return *app_; }
  const std::shared_ptr<host::embedded::ApplicationImpl>& ApplicationPtr() const { return app_; }
  // The drawing, also after a test took it out of the session.
  host::Document& Document() const { return *document_; }

 private:
  TempRoot root_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_;
  std::shared_ptr<host::Document> document_;
};

}  // namespace bexel::testing
