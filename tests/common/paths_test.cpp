/*
 * Checks how Windows-style paths map below a root folder, how that root is chosen, and how the
 * install folder is made. ScopedEnv sets or clears an environment variable for a block and
 * restores the earlier state at its end, so each case sees a known environment. A
 * testing::TempRoot supplies the root where mapped paths are expected to land. Refused paths must
 * throw RuntimeError with PathNotFound.
 */
#include "common/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "common/error.h"
#include "support/temp_root.h"

namespace bexel {
namespace {

namespace fs = std::filesystem;

// Sets or removes an environment variable for the life of the object.
class ScopedEnv {
 public:
  // The old value is copied before any change, because the text getenv points to may not survive a
  // later setenv or unsetenv.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Restores the value seen at construction, or unsets the variable if it was unset then. Nested
  // objects are destroyed in reverse order, so their restores unwind correctly.
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Copying is deleted so that one variable is never restored twice.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; every use here passes a
  // literal.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PathsTest, MapsWindowsPathsBelowTheRoot) {
  testing::TempRoot root;
  // Paths with no drive letter take systemdrive's D:, so "\\fhg23rt59.wmf" and even "/etc/passwd"
  // land under d.
  const ScopedEnv drive("systemdrive", "D:");
  const struct {
    const char* windows;
    const char* mapped;  // below the root
    // clang-format off
  } cases[] = {
      {"C:\\MERVANE\\Bexel.dat", "c/MERVANE/Bexel.dat"},
      {"c:\\MERVANE\\Bexel.dat", "c/MERVANE/Bexel.dat"},
      {"E:\\Data\\中文.dat", "e/Data/中文.dat"},
      {"C:\\\\MERVANE\\\\x.wmf", "c/MERVANE/x.wmf"},
      {"C:/MERVANE/./x", "c/MERVANE/x"},
      {"C:", "c"},
      {"C:MERVANE", "c/MERVANE"},
      {"\\fhg23rt59.wmf", "d/fhg23rt59.wmf"},
      {"/etc/passwd", "d/etc/passwd"},
      {"C:\\a b\\...\\c", "c/a b/.../c"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Drive letters are lowered, doubled separators collapse and "." drops out, while "..." stays
    // as an ordinary name.
    EXPECT_EQ(MapWindowsPath(c.windows), root.path() / c.mapped) << c.windows;
  }
}

TEST(PathsTest, RefusesPathsThatWouldLeaveTheRoot) {
  testing::TempRoot root;
  // Each path holds a ".." component, a colon after the drive, or an embedded NUL; the last
  // string_view is given length 6 so that the NUL lies inside it.
  const std::string_view cases[] = {
      "C:\\..\\..\\etc\\passwd",      "C:\\MERVANE\\..", "..\\x", "C:\\a\\b:c", "C:\\D:\\x",
      std::string_view("C:\\a\0b", 6)};
  for (const std::string_view path : cases) {
    try {
      const fs::path mapped = MapWindowsPath(path);
      ADD_FAILURE() << path << " mapped to " << mapped;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), ErrorNumber::PathNotFound) << path;
    }
  }
}

TEST(PathsTest, RootComesFromTheOverrideThenTheEnvironment) {
  const ScopedEnv home("HOME", "/home/someone");
  {
    const ScopedEnv bexel("BEXEL_ROOT", "/srv/bexel");
    const ScopedEnv xdg("XDG_DATA_HOME", "/data");
    // The order is SetWindowsRoot first, then BEXEL_ROOT, then XDG_DATA_HOME/trabex, then
    // HOME/.local/share/trabex.
    EXPECT_EQ(WindowsRoot(), fs::path("/srv/bexel"));
    SetWindowsRoot("/tmp/override");
    EXPECT_EQ(WindowsRoot(), fs::path("/tmp/override"));
    // An empty path clears the override, and BEXEL_ROOT applies again.
    SetWindowsRoot({});
    EXPECT_EQ(WindowsRoot(), fs::path("/srv/bexel"));
  }
  // BEXEL_ROOT stays unset until the end of the test, so the later cases fall through to the XDG
  // and HOME rules.
  const ScopedEnv bexel("BEXEL_ROOT", std::nullopt);
  {
    const ScopedEnv xdg("XDG_DATA_HOME", "/data");
    EXPECT_EQ(WindowsRoot(), fs::path("/data/trabex"));
  }
  const ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  EXPECT_EQ(WindowsRoot(), fs::path("/home/someone/.local/share/trabex"));
}

TEST(PathsTest, InstallFolderFollowsTheSystemDrive) {
  const struct {
    std::optional<std::string> lower, upper;
    const char* folder;
    const char* mapped;
    // clang-format off
  } cases[] = {
      {std::nullopt, std::nullopt, "C:\\MERVANE", "c/MERVANE"},
      {"", "E:", "C:\\MERVANE", "c/MERVANE"},
      {"D:", "E:", "D:\\MERVANE", "d/MERVANE"},
      {std::nullopt, "E:", "E:\\MERVANE", "e/MERVANE"},
  };
  // clang-format on
  for (const auto& c : cases) {
    testing::TempRoot root;
    // Lower-case systemdrive decides when it is set and non-empty. An empty value gives C: instead
    // of deferring to SYSTEMDRIVE; an unset one lets SYSTEMDRIVE decide.
    const ScopedEnv lower("systemdrive", c.lower);
    const ScopedEnv upper("SYSTEMDRIVE", c.upper);
    EXPECT_EQ(MakeInstallDir(), c.folder);
    EXPECT_TRUE(fs::is_directory(root.path() / c.mapped)) << c.folder;
    // A second call on the folder that now exists returns the same name without error.
    EXPECT_EQ(MakeInstallDir(), c.folder) << "an existing folder is fine";
  }
}

TEST(PathsTest, InstallFolderThatCannotBeMadeRaisesPathNotFound) {
  testing::TempRoot root;
  const ScopedEnv lower("systemdrive", std::nullopt);
  const ScopedEnv upper("SYSTEMDRIVE", std::nullopt);
  const fs::path blocker = root.path() / "file";
  std::ofstream(blocker) << "not a folder";
  // With the root pointing at a regular file, the folder cannot be created, and that is reported
  // as PathNotFound.
  SetWindowsRoot(blocker);
  try {
    MakeInstallDir();
    ADD_FAILURE() << "made a folder below a file";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), ErrorNumber::PathNotFound);
  }
  SetWindowsRoot(root.path());
  // A drive value that climbs out of the root is refused too; here only the exception type is
  // checked.
  const ScopedEnv escaping("systemdrive", "..\\..");
  EXPECT_THROW(MakeInstallDir(), RuntimeError);
}

}  // namespace
}  // namespace bexel
