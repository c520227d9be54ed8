#include "common/paths.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "common/error.h"

namespace bexel {
namespace {

namespace fs = std::filesystem;

struct RootOverride {
  std::mutex mutex;
  fs::path root;
};

RootOverride& Override() {
  static RootOverride instance;
  return instance;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path HomeFolder() {
#ifdef _WIN32
  return Environment("USERPROFILE");
#else
  std::string home = Environment("HOME");
  if (home.empty()) {
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) home = entry->pw_dir;
  }
  return home;
#endif
}

// A UTF-8 text as a path (on Windows a narrow string would be read in the ANSI code page).
fs::path Utf8Path(std::string_view text) { return fs::path(std::u8string(text.begin(), text.end())); }

// Where the paths of a drive begin: on Windows the drive itself, elsewhere its folder under
// the root.
fs::path DriveFolder(char lowerLetter) {
#ifdef _WIN32
  return Utf8Path(std::string(1, static_cast<char>(lowerLetter - 'a' + 'A')) + ":\\");
#else
  return WindowsRoot() / std::string(1, lowerLetter);
#endif
}

fs::path DefaultRoot() {
  if (std::string root = Environment("BEXEL_ROOT"); !root.empty()) return root;
  if (fs::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) return data / "trabex";
  return HomeFolder() / ".local" / "share" / "trabex";
}

// The "systemdrive" variable as the platform reads it; the upper-case spelling is accepted
// when the lower-case one is missing.
std::string SystemDrive() {
  const char* drive = std::getenv("systemdrive");
  if (drive == nullptr) drive = std::getenv("SYSTEMDRIVE");
  return drive != nullptr && *drive != '\0' ? drive : "C:";
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool HasDrive(std::string_view path) { return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':'; }

char LowerDriveLetter(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// A path without a drive lies on the system drive.
char DriveFolderOf(std::string_view path) {
  if (HasDrive(path)) return LowerDriveLetter(path[0]);
  const std::string system = SystemDrive();
  return HasDrive(system) ? LowerDriveLetter(system[0]) : 'c';
}

// Appends one path component; a component that could leave the root or name another drive or
// stream is refused.
void AppendComponent(fs::path& mapped, std::string_view component) {
  if (component.empty() || component == ".") return;
  if (component == ".." || component.find_first_of(std::string_view(":\0", 2)) != std::string_view::npos) {
    Raise(ErrorNumber::PathNotFound);
  }
  mapped /= Utf8Path(component);
}

}  // namespace

fs::path WindowsRoot() {
  {
    RootOverride& state = Override();
    const std::lock_guard lock(state.mutex);
    if (!state.root.empty()) return state.root;
  }
  return DefaultRoot();
}

void SetWindowsRoot(fs::path root) {
  RootOverride& state = Override();
  const std::lock_guard lock(state.mutex);
  state.root = std::move(root);
}

fs::path MapWindowsPath(std::string_view windowsPath) {
  fs::path mapped = DriveFolder(DriveFolderOf(windowsPath));
  std::string_view rest = HasDrive(windowsPath) ? windowsPath.substr(2) : windowsPath;
  while (!rest.empty()) {
    const auto separator = rest.find_first_of("\\/");
    AppendComponent(mapped, rest.substr(0, separator));
    rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
  }
  return mapped;
}

std::string MakeInstallDir() {
  const std::string folder = SystemDrive() + "\\MERVANE";
  const fs::path mapped = MapWindowsPath(folder);
  std::error_code error;
  fs::create_directories(mapped, error);
  if (!fs::is_directory(mapped, error)) Raise(ErrorNumber::PathNotFound);
  return folder;
}

}  // namespace bexel
