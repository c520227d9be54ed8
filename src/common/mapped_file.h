#pragma once
// The bytes of a file for a reader that goes through them once: mapped into memory where the
// system can, else read. A large file is then not held in memory twice, and the pages the
// reader has passed can be let go. POSIX systems only (mapped_file_posix.cpp).
#include <filesystem>
#include <string>
#include <string_view>

namespace bexel {

class MappedFile {
 public:
  // Why the file's bytes are not there; the caller words it for the user.
  enum class Problem {
    None,
    CannotOpen,  // systemError() says why
    IsFolder,
    NotPlainFile,  // a device, a pipe, ...
  };

  explicit MappedFile(const std::filesystem::path& file);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  Problem problem() const { return problem_; }
  int systemError() const { return systemError_; }  // errno, for CannotOpen
  std::string_view bytes() const { return {data_, size_}; }
  // The mapped pages before `upTo` leave memory; they are read again from the file if touched.
  void Release(const char* upTo) const;

 private:
  void Open(const std::filesystem::path& file);
  void Fail(Problem problem, int systemError);

  int fd_ = -1;
  const char* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;
  std::string copy_;
  Problem problem_ = Problem::None;
  int systemError_ = 0;
};

// The system's reason for a failed file operation (errno), in words a user reads.
std::string SystemReason(int error);

}  // namespace bexel
