#include "host/embedded/entity_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define BEXEL_ENTITY_MEMORY_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define BEXEL_ENTITY_MEMORY_FROM_HEAP 1
#endif
#endif

namespace bexel::host::embedded {

#if defined(BEXEL_ENTITY_MEMORY_FROM_HEAP)

void* AllocateEntityMemory(std::size_t size) { return ::operator new(size); }
void FreeEntityMemory(void* memory, std::size_t /*size*/) noexcept { ::operator delete(memory); }

#else

namespace {

constexpr std::size_t kGrain = kEntityMemoryAlignment;
constexpr std::size_t kLargest = 1024;      // larger pieces come from the heap
constexpr std::size_t kRegion = 8 << 20;    // one mapping
constexpr std::size_t kHugePage = 2 << 20;  // the regions start on this boundary

struct FreePiece {
  FreePiece* next;
};

std::size_t SizeClass(std::size_t size) { return (size + kGrain - 1) / kGrain; }

class Pool {
 public:
  void* Allocate(std::size_t size) {
    const std::size_t index = SizeClass(size);
    std::lock_guard<std::mutex> lock(mutex_);
    if (FreePiece* piece = free_[index]) {
      free_[index] = piece->next;
      return piece;
    }
    const std::size_t bytes = index * kGrain;
    if (static_cast<std::size_t>(end_ - next_) < bytes) NewRegion();
    void* piece = next_;
    next_ += bytes;
    return piece;
  }

  void Free(void* memory, std::size_t size) noexcept {
    const std::size_t index = SizeClass(size);
    std::lock_guard<std::mutex> lock(mutex_);
    auto* piece = static_cast<FreePiece*>(memory);
    piece->next = free_[index];
    free_[index] = piece;
  }

 private:
  void NewRegion() {
    // What is left of the current region is kept for a piece of its size.
    const std::size_t left = static_cast<std::size_t>(end_ - next_) / kGrain;
    if (left > 0) {
      auto* piece = reinterpret_cast<FreePiece*>(next_);
      piece->next = free_[left];
      free_[left] = piece;
    }
    void* mapped = ::mmap(nullptr, kRegion + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    // Only the aligned part stays mapped: a kernel that backs it with huge pages can do so
    // from its first byte.
    const auto address = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = (address + kHugePage - 1) / kHugePage * kHugePage;
    if (start > address) ::munmap(mapped, start - address);
    const std::uintptr_t tail = start + kRegion;
    if (address + kRegion + kHugePage > tail)
      ::munmap(reinterpret_cast<void*>(tail), address + kRegion + kHugePage - tail);
    ::madvise(reinterpret_cast<void*>(start), kRegion, MADV_HUGEPAGE);  // a hint: refused where there are none
    next_ = reinterpret_cast<char*>(start);
    end_ = next_ + kRegion;
  }

  std::mutex mutex_;
  FreePiece* free_[kLargest / kGrain + 1] = {};
  char* next_ = nullptr;
  char* end_ = nullptr;
};

// Never destroyed: an entity may be let go while the program ends.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

}  // namespace

void* AllocateEntityMemory(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  return ThePool().Allocate(size);
}

void FreeEntityMemory(void* memory, std::size_t size) noexcept {
  if (memory == nullptr) return;
  if (size == 0 || size > kLargest) return ::operator delete(memory);
  ThePool().Free(memory, size);
}

#endif

}  // namespace bexel::host::embedded
