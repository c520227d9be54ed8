/*
 * Opens a file read-only, accepts only regular files, and maps it privately with sequential
 * read-ahead, falling back to reading it whole into copy_ when mmap fails. Fail closes the
 * descriptor, empties the bytes and records the problem, so bytes() is empty after any failure.
 * Release lets the reader drop mapped pages it has passed, and the destructor unmaps and closes.
 */
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/mapped_file.h"

namespace bexel {

MappedFile::MappedFile(const std::filesystem::path& file) { Open(file); }

void MappedFile::Open(const std::filesystem::path& file) {
  fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return Fail(Problem::CannotOpen, errno);
  struct stat status {};
  if (::fstat(fd_, &status) != 0) return Fail(Problem::CannotOpen, errno);
  if (S_ISDIR(status.st_mode)) return Fail(Problem::IsFolder, 0);
  if (!S_ISREG(status.st_mode)) return Fail(Problem::NotPlainFile, 0);
  size_ = static_cast<std::size_t>(status.st_size);
  // An empty file ends here with no data, size 0 and no problem, since a mapping of length 0
  // cannot be made.
  if (size_ == 0) return;
  void* mapped = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd_, 0);
  if (mapped != MAP_FAILED) {
    ::madvise(mapped, size_, MADV_SEQUENTIAL);
    data_ = static_cast<const char*>(mapped);
    mapped_ = true;
    return;
  }
  copy_.resize(size_);
  std::size_t done = 0;
  while (done < size_) {
    const ssize_t n = ::read(fd_, copy_.data() + done, size_ - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(Problem::CannotOpen, errno);
    // A read of 0 before size_ bytes means the file got shorter; the copy is cut to what was read.
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  copy_.resize(done);
  size_ = done;
  data_ = copy_.data();
}

MappedFile::~MappedFile() {
  if (mapped_) ::munmap(const_cast<char*>(data_), size_);
  if (fd_ >= 0) ::close(fd_);
}

void MappedFile::Fail(Problem problem, int systemError) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  copy_.clear();
  data_ = nullptr;
  size_ = 0;
  problem_ = problem;
  systemError_ = systemError;
}

void MappedFile::Release(const char* upTo) const {
  if (!mapped_) return;
  const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  // The length is rounded down to whole pages from the start of the mapping, which madvise needs;
  // with 4096-byte pages, upTo 10000 bytes in gives 8192. The private mapping is never written, so
  // dropped pages come back from the file.
  const std::size_t length = static_cast<std::size_t>(upTo - data_) / page * page;
  if (length > 0) ::madvise(const_cast<char*>(data_), length, MADV_DONTNEED);
}

std::string SystemReason(int error) {
  switch (error) {
    case ENOENT: return "文件或文件夹不存在";
    case EACCES:
    case EPERM: return "没有权限";
    case ENOSPC: return "磁盘空间不足";
    case EDQUOT: return "超出磁盘配额";
    case EROFS: return "文件系统是只读的";
    case EFBIG: return "文件超出了允许的大小";
    case EISDIR: return "这是一个文件夹";
    case ENOTDIR: return "路径中有一部分不是文件夹";
    case ENAMETOOLONG: return "文件名太长";
    case EIO: return "输入输出错误";
    // Codes not listed fall back to the system's own strerror text.
    default: return std::strerror(error);
  }
}

}  // namespace bexel
