#include "host/embedded/chunk_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "host/embedded/chunk_buffers.h"

namespace bexel::host::embedded {

ChunkWriter::ChunkWriter(int fd, int closeFirst) : fd_(fd), closeFirst_(closeFirst) {
  try {
    pending_ = TakeChunkBuffer();
    thread_ = std::thread([this] { Run(); });
  } catch (...) {
    if (closeFirst_ >= 0) ::close(closeFirst_);
    throw;
  }
}

ChunkWriter::~ChunkWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
  KeepChunkBuffer(std::move(pending_));
}

int ChunkWriter::WaitIdle(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [this] { return !busy_; });
  return error_;
}

int ChunkWriter::Hand(std::string& chunk, std::size_t size) {
  std::unique_lock lock(mutex_);
  if (const int error = WaitIdle(lock)) return error;
  pending_.swap(chunk);
  pendingSize_ = size;
  busy_ = true;
  lock.unlock();
  changed_.notify_all();
  return 0;
}

int ChunkWriter::Finish() {
  std::unique_lock lock(mutex_);
  return WaitIdle(lock);
}

void ChunkWriter::Run() {
  if (closeFirst_ >= 0) ::close(closeFirst_);
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || stop_; });
    if (!busy_) return;
    if (error_ == 0) {
      // The buffer is the thread's while busy_: the other side waits for that to end.
      lock.unlock();
      WriteChunk(pending_, pendingSize_);
      lock.lock();
    }
    busy_ = false;
    changed_.notify_all();
  }
}

void ChunkWriter::WriteChunk(const std::string& chunk, std::size_t size) {
  std::size_t written = 0;
  int error = 0;
  while (written < size && error == 0) {
    const ssize_t n = ::write(fd_, chunk.data() + written, size - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
    } else if (n == 0) {
      error = EIO;
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (error != 0) {
    std::lock_guard lock(mutex_);
    error_ = error;
    return;
  }
  // The disk starts on this chunk, and the one before it is waited for: what is being written
  // back stays within two chunks. A file system that cannot do this leaves it to the sync.
  ::sync_file_range(fd_, offset_, static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
  if (previousSize_ > 0) {
    ::sync_file_range(fd_, previousOffset_, previousSize_,
                      SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
  }
  previousOffset_ = offset_;
  previousSize_ = static_cast<off_t>(size);
  offset_ += static_cast<off_t>(size);
}

}  // namespace bexel::host::embedded
