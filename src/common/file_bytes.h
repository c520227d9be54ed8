#pragma once
// Whole-file reading, beside WriteFileAtomically (data_file.h): the two file operations that
// differ between POSIX systems (file_bytes_posix.cpp) and Windows (file_bytes_win32.cpp).
#include <filesystem>
#include <string>

namespace bexel {

// The bytes of `file`. Raises a RuntimeError: file not found (53), path not found (76) when
// its folder is missing, path/file access (75) for any other failure.
std::string ReadFileBytes(const std::filesystem::path& file);

}  // namespace bexel
