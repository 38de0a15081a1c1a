#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// Keeps freed blocks by size for the next request of that size, so that things made and
// dropped many times a frame (routine frames, tweens) do not go to the heap each time. Blocks
// above kLargest go to the heap directly. Single-threaded, like the world. Under
// AddressSanitizer every block goes to the heap and back, so that a use after free inside a
// routine frame or a tween is still reported.
class BlockPool {
  public:
    static constexpr bool kUnderAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
        true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        true;
#else
        false;
#endif
#else
        false;
#endif
    // Whether freed blocks are kept for the next request.
    static constexpr bool kKeepsBlocks = !kUnderAddressSanitizer;

    static constexpr size_t kGranule = 32;
    static constexpr size_t kLargest = 2048;

    // The pool of the process; it lives until the end, so blocks freed at exit still find it.
    static BlockPool& Shared();

    void* Take(size_t size);
    void Give(void* block, size_t size);

  private:
    static size_t ClassOf(size_t size) {
        return (size + kGranule - 1) / kGranule;
    }

    std::array<std::vector<void*>, kLargest / kGranule + 1> free_;
};

// An allocator from the shared pool, for std::allocate_shared.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(BlockPool::Shared().Take(n * sizeof(T))); }
    void deallocate(T* block, size_t n) { BlockPool::Shared().Give(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine
