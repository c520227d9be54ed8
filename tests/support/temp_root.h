#pragma once
// A fresh folder for one test: the Windows drive root of the tool points into it while the
// object lives, so install folders, data files and the registry file of a test never touch
// the user's own.
#include <filesystem>

namespace bexel::testing {

class TempRoot {
 public:
  TempRoot();
  ~TempRoot();
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace bexel::testing
