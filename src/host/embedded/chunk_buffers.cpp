/*
 * Holds a process-wide pool of at most two kChunkSize strings, guarded by a single mutex, so that
 * saves reuse buffers. TakeChunkBuffer pops a kept buffer or makes a new one. KeepChunkBuffer
 * hands one back and drops it when the pool is full or its size is wrong.
 */
#include "host/embedded/chunk_buffers.h"

#include <mutex>
#include <vector>

namespace bexel::host::embedded {
namespace {

// Two: the one being filled and the one being written.
constexpr std::size_t kKept = 2;

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<std::string>& Kept() {
  static std::vector<std::string> kept;
  return kept;
}

}  // namespace

std::string TakeChunkBuffer() {
  std::string buffer;
  {
    std::lock_guard lock(Mutex());
    if (!Kept().empty()) {
      buffer = std::move(Kept().back());
      Kept().pop_back();
    }
  }
  // The resize runs outside the lock. A newly made buffer is zero-filled up to kChunkSize.
  if (buffer.size() != kChunkSize) buffer.resize(kChunkSize);
  return buffer;
}

void KeepChunkBuffer(std::string&& buffer) {
  // A buffer of any other size, such as an emptied one, is dropped.
  if (buffer.size() != kChunkSize) return;
  // Moved out before the lock is taken: a buffer the full pool rejects is freed only after the
  // lock is released.
  std::string kept = std::move(buffer);
  std::lock_guard lock(Mutex());
  if (Kept().size() < kKept) Kept().push_back(std::move(kept));
}

}  // namespace bexel::host::embedded
