#pragma once
// Windows paths. The tool computes paths as the platform it comes from does
// ("C:\MERVANE\Bexel.dat") and maps them onto this system's files in one place, the way a
// compatibility layer maps drive letters to folders: drive "C:" becomes the folder <root>/c,
// and each backslash a folder separator.
//
// The root is, in this order: the one set by SetWindowsRoot (tests), the environment variable
// BEXEL_ROOT, or $XDG_DATA_HOME/trabex (default ~/.local/share/trabex). On Windows no mapping
// is needed: a path leads to the file it names, with the same checks on its components.
#include <filesystem>
#include <string>
#include <string_view>

namespace bexel {

std::filesystem::path WindowsRoot();
void SetWindowsRoot(std::filesystem::path root);  // an empty path goes back to the default

// "C:\MERVANE\Bexel.dat" → <root>/c/MERVANE/Bexel.dat. The drive folder is the lower-case
// letter; the other components are kept as written. "/" separates like "\", doubled separators
// and "." components count for nothing, and a path without a drive lies on the system drive.
// A ".." component, or a ":" or NUL inside a component, raises the path-not-found error, so no
// path can lead out of the root.
std::filesystem::path MapWindowsPath(std::string_view windowsPath);

// The install folder: the environment variable "systemdrive" (or "SYSTEMDRIVE" when that is
// missing; "C:" when it is empty or missing) followed by "\MERVANE". Creates the mapped folder
// when it is missing; raises a RuntimeError (path not found) when it cannot be made. Returns the
// Windows form.
std::string MakeInstallDir();

}  // namespace bexel
