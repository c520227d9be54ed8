// Whole-file reading and the safe replacement of a file on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <string>
#include <string_view>

#include "common/data_file.h"
#include "common/error.h"
#include "common/file_bytes.h"

namespace bexel {
namespace {

namespace fs = std::filesystem;

// A file descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; false when the close reported an error (a write that failed late).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

bool FolderExists(const fs::path& file) {
  std::error_code ignored;
  return fs::is_directory(FolderOf(file), ignored);
}

[[noreturn]] void RaiseOpenFailure(const fs::path& file, int error) {
  if (error == ENOENT || error == ENOTDIR) {
    Raise(error == ENOENT && FolderExists(file) ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound);
  }
  Raise(ErrorNumber::PathFileAccess);
}

// A fresh temporary file beside a target, removed again unless it was renamed into place.
class TempFile {
 public:
  explicit TempFile(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string suffix =
          std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(random() % 1000000);
      path_ = FolderOf(target) / ("." + target.filename().string() + ".tmp-" + suffix);
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) return;
      if (errno != EEXIST) RaiseOpenFailure(path_, errno);
    }
    Raise(ErrorNumber::PathFileAccess);
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // Gives the new file the permissions of the one it replaces.
  void CopyModeOf(const fs::path& target) const {
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::fchmod(fd_, status.st_mode & 07777);
  }

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) Raise(ErrorNumber::PathFileAccess);
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void SyncCloseAndRenameTo(const fs::path& target) {
    const int fd = fd_;
    fd_ = -1;
    const bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced) Raise(ErrorNumber::PathFileAccess);
    if (::rename(path_.c_str(), target.c_str()) != 0) Raise(ErrorNumber::PathFileAccess);
    renamed_ = true;
  }

 private:
  fs::path path_;
  int fd_ = -1;
  bool renamed_ = false;
};

// Makes the rename itself durable; a failure here no longer endangers either file.
void SyncFolder(const fs::path& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

std::string ReadFileBytes(const fs::path& file) {
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) RaiseOpenFailure(file, errno);
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count == 0) return bytes;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Raise(ErrorNumber::PathFileAccess);
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  if (!FolderExists(file)) Raise(ErrorNumber::PathNotFound);
  TempFile temp(file);
  temp.CopyModeOf(file);
  temp.Write(bytes);
  temp.SyncCloseAndRenameTo(file);
  SyncFolder(FolderOf(file));
}

}  // namespace bexel
