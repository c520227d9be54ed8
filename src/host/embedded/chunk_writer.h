#pragma once
// Writing a file in large chunks on a thread of its own: the chunk being made and the one
// being written (copied into the system's cache, then to the disk) take turns in two buffers,
// so the copying and the disk work while the next chunk is made. Each chunk's write-back to
// the disk is started as soon as it is written and the one before it is waited for, so that
// the sync at the end of the file has little left to do.
#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace bexel::host::embedded {

class ChunkWriter {
 public:
  // Writes to the open file `fd` from its start. The thread is started here and joined by the
  // destructor (after the chunk it is writing, if any); `fd` must stay open until then. The
  // thread first closes `closeFirst` (unless it is -1) while the first chunk is made.
  explicit ChunkWriter(int fd, int closeFirst = -1);
  ~ChunkWriter();
  ChunkWriter(const ChunkWriter&) = delete;
  ChunkWriter& operator=(const ChunkWriter&) = delete;

  // Takes the first `size` bytes of `chunk` to be written and gives back, in `chunk`, the
  // buffer of the chunk written before (a free one the first time). Waits while that one is still
  // being written. The system's error number of a write that failed, else 0; after a failure
  // nothing more is written.
  int Hand(std::string& chunk, std::size_t size);
  // Waits until everything handed over is written: the system's error number of the first
  // write that failed, else 0.
  int Finish();

 private:
  void Run();
  int WaitIdle(std::unique_lock<std::mutex>& lock);
  void WriteChunk(const std::string& chunk, std::size_t size);

  const int fd_;
  const int closeFirst_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string pending_;  // the chunk handed over (while busy_) or the one written last
  std::size_t pendingSize_ = 0;
  bool busy_ = false;
  bool stop_ = false;
  int error_ = 0;
  // Only the thread uses these.
  off_t offset_ = 0;
  off_t previousOffset_ = 0, previousSize_ = 0;
  std::thread thread_;
};

}  // namespace bexel::host::embedded
