/*
 * Creates a unique folder with mkdtemp and points the Windows root at it; the destructor clears
 * the root first, then deletes the folder, ignoring errors.
 */
#include "support/temp_root.h"

#include <cstdlib>
#include <string>

#include "common/paths.h"

namespace bexel::testing {

TempRoot::TempRoot() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bexel-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  SetWindowsRoot(path_);
}

TempRoot::~TempRoot() {
  SetWindowsRoot({});
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace bexel::testing
