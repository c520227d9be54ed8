/*
 * Keeps at most one held descriptor in a process-wide slot guarded by a mutex. Keeping a new one
 * replaces the old one and closes it, and taking empties the slot.
 */
#include "host/embedded/replaced_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <mutex>

namespace bexel::host::embedded {
namespace {

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

int kept = -1;

}  // namespace

int HoldReplacedFile(const std::filesystem::path& file) { return ::open(file.c_str(), O_PATH | O_CLOEXEC); }

void KeepReplacedFile(int held) {
  if (held < 0) return;
  int before = -1;
  {
    std::lock_guard lock(Mutex());
    before = kept;
    kept = held;
  }
  // The close runs outside the lock, so a slow close does not block other callers.
  if (before >= 0) ::close(before);
}

int TakeReplacedFile() {
  std::lock_guard lock(Mutex());
  const int held = kept;
  kept = -1;
  return held;
}

}  // namespace bexel::host::embedded
