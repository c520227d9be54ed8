#pragma once
// A session on a new drawing of the embedded host whose install folder lies in a temporary
// root, with the preview's texts on "H-文字". The Windows drive root points into the temporary
// folder while the object lives.
#include <filesystem>
#include <memory>

#include "host/embedded/application.h"

namespace bexel::bench {

class BenchSession {
 public:
  BenchSession();
  ~BenchSession();
  BenchSession(const BenchSession&) = delete;
  BenchSession& operator=(const BenchSession&) = delete;

 private:
  std::filesystem::path root_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_;
};

}  // namespace bexel::bench
