#pragma once
// The tool's version, as its dialogs show it ("1.0").
#include <string>

namespace bexel {

inline constexpr int kMajorVersion = 1;
inline constexpr int kMinorVersion = 0;

inline std::string VersionText() { return std::to_string(kMajorVersion) + "." + std::to_string(kMinorVersion); }

}  // namespace bexel
