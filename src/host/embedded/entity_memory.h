#pragma once
// The memory of the drawing's entities. A drawing holds up to millions of them, each a few
// hundred bytes: they come from large regions that the system may back with huge pages (one
// page fault per 2 MB instead of one per 4 KB), cut into sizes rounded to 8 bytes, and the
// memory of a deleted entity is kept for the next one of its size. Larger or unusual requests,
// and builds with the address sanitizer (which must see every allocation), use the heap.
#include <cstddef>
#include <memory>
#include <new>

namespace bexel::host::embedded {

// Memory aligned to kEntityMemoryAlignment bytes; freed with the size it was asked for.
inline constexpr std::size_t kEntityMemoryAlignment = 8;
void* AllocateEntityMemory(std::size_t size);
void FreeEntityMemory(void* memory, std::size_t size) noexcept;

// An allocator over that memory, for std::allocate_shared (it holds no state, so the shared
// pointer's control block keeps no copy of it).
template <class T>
struct EntityAllocator {
  using value_type = T;
  EntityAllocator() = default;
  template <class U>
  EntityAllocator(const EntityAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    if constexpr (alignof(T) > kEntityMemoryAlignment) {
      return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
    } else {
      return static_cast<T*>(AllocateEntityMemory(n * sizeof(T)));
    }
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if constexpr (alignof(T) > kEntityMemoryAlignment) {
      static_cast<void>(n);
      ::operator delete(p, std::align_val_t(alignof(T)));
    } else {
      FreeEntityMemory(p, n * sizeof(T));
    }
  }
  template <class U>
  friend bool operator==(const EntityAllocator&, const EntityAllocator<U>&) noexcept {
    return true;
  }
};

// A new entity of the drawing model, shared as make_shared would, in entity memory.
template <class T, class... Args>
std::shared_ptr<T> MakeEntity(Args&&... args) {
  return std::allocate_shared<T>(EntityAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace bexel::host::embedded
