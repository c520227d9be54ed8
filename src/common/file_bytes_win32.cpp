// Whole-file reading and the safe replacement of a file on Windows: the temporary file is
// flushed to disk and moved over the target with write-through.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>

#include "common/data_file.h"
#include "common/error.h"
#include "common/file_bytes.h"

namespace bexel {
namespace {

namespace fs = std::filesystem;

// A file handle closed when it goes out of scope.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) ::CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  HANDLE get() const { return handle_; }
  // Only INVALID_HANDLE_VALUE counts as invalid, which is what CreateFileW returns on failure;
  // copying is disabled, so each handle is closed exactly once.
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// A bare file name has no parent path, so "." stands for the current folder, and the temporary
// file is created there beside it.
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

bool FolderExists(const fs::path& file) {
  std::error_code ignored;
  return fs::is_directory(FolderOf(file), ignored);
}

// ERROR_FILE_NOT_FOUND becomes FileNotFound only when the containing folder exists, otherwise
// PathNotFound; every code not named here becomes PathFileAccess.
[[noreturn]] void RaiseOpenFailure(const fs::path& file, DWORD error) {
  if (error == ERROR_FILE_NOT_FOUND) {
    Raise(FolderExists(file) ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound);
  }
  if (error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME) Raise(ErrorNumber::PathNotFound);
  Raise(ErrorNumber::PathFileAccess);
}

// A fresh temporary file beside a target, removed again unless it was moved into place.
class TempFile {
 public:
  explicit TempFile(const fs::path& target) {
    // The counter is atomic and shared by every TempFile, so two threads of one process never
    // build the same name; the process id and the tick count set processes apart.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::wstring suffix = std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(counter++) + L"-" +
                                  std::to_wstring(::GetTickCount() % 1000000);
      path_ = FolderOf(target) / (L"." + target.filename().wstring() + L".tmp-" + suffix);
      // CREATE_NEW fails when the name already exists, and share mode 0 keeps others out while the
      // handle is open; a name clash tries again with the next counter value, up to 100 times,
      // while any other error is raised at once.
      handle_ = ::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (handle_ != INVALID_HANDLE_VALUE) return;
      const DWORD error = ::GetLastError();
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) RaiseOpenFailure(path_, error);
    }
    Raise(ErrorNumber::PathFileAccess);
  }
  ~TempFile() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    if (!moved_) ::DeleteFileW(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      // WriteFile takes a DWORD count, so the bytes go in pieces of at most 1 GiB; a short write
      // continues where it stopped, and zero bytes written counts as failure so the loop cannot
      // spin.
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      DWORD written = 0;
      if (!::WriteFile(handle_, bytes.data(), chunk, &written, nullptr) || written == 0) {
        Raise(ErrorNumber::PathFileAccess);
      }
      bytes.remove_prefix(written);
    }
  }

  void FlushCloseAndMoveTo(const fs::path& target) {
    // handle_ is cleared first so the destructor never closes this handle a second time when a
    // step below raises.
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    // The flush comes before the close so the data is on disk before the rename; if any step here
    // raises, moved_ stays false and the destructor deletes the temporary file.
    const bool flushed = ::FlushFileBuffers(handle) != 0;
    if (!::CloseHandle(handle) || !flushed) Raise(ErrorNumber::PathFileAccess);
    if (!::MoveFileExW(path_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      Raise(ErrorNumber::PathFileAccess);
    }
    moved_ = true;
  }

 private:
  fs::path path_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool moved_ = false;
};

}  // namespace

std::string ReadFileBytes(const fs::path& file) {
  // FILE_SHARE_READ admits other readers during the read but no writers.
  Handle handle(::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle.valid()) RaiseOpenFailure(file, ::GetLastError());
  std::string bytes;
  char buffer[8192];
  for (;;) {
    DWORD count = 0;
    if (!::ReadFile(handle.get(), buffer, sizeof buffer, &count, nullptr)) Raise(ErrorNumber::PathFileAccess);
    // ReadFile reports end of file as success with zero bytes, which ends the loop; an empty file
    // gives an empty string.
    if (count == 0) return bytes;
    bytes.append(buffer, count);
  }
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  // Checked first so that a missing folder gives PathNotFound rather than whatever creating the
  // temporary file would report.
  if (!FolderExists(file)) Raise(ErrorNumber::PathNotFound);
  TempFile temp(file);
  temp.Write(bytes);
  temp.FlushCloseAndMoveTo(file);
}

}  // namespace bexel
