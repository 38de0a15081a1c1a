#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <utility>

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

    // The pool of the process. It is set up before any code runs and never torn down, so blocks
    // freed by static destructors at exit still find it.
    static BlockPool& Shared() {
        return shared_;
    }

    // Inline, so that the size class of a block of fixed size is worked out when compiling.
    void* Take(size_t size) {
        if (kKeepsBlocks && size <= kLargest) {
            FreeBlock*& kept = free_[ClassOf(size)];
            if (kept != nullptr) {
                return std::exchange(kept, kept->next);
            }
            return ::operator new(ClassOf(size) * kGranule);
        }
        return ::operator new(size);
    }
    void Give(void* block, size_t size) {
        if (kKeepsBlocks && block != nullptr && size <= kLargest) {
            FreeBlock*& kept = free_[ClassOf(size)];
            kept = ::new (block) FreeBlock{kept};
            return;
        }
        ::operator delete(block);
    }

  private:
    // A kept block holds the link to the next kept block of its class.
    struct FreeBlock {
        FreeBlock* next;
    };

    // Even an empty block gets a granule, the room for its link once it is kept.
    static constexpr size_t ClassOf(size_t size) {
        return (std::max(size, size_t{1}) + kGranule - 1) / kGranule;
    }

    static BlockPool shared_;
    std::array<FreeBlock*, kLargest / kGranule + 1> free_{};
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
