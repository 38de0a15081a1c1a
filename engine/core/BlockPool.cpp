#include "engine/core/BlockPool.h"

#include <new>

namespace engine {

BlockPool& BlockPool::Shared() {
    // Never destroyed: a routine frame or a tween may be freed by a static destructor.
    static BlockPool* pool = new BlockPool();
    return *pool;
}

void* BlockPool::Take(size_t size) {
    if (!kKeepsBlocks || size > kLargest) {
        return ::operator new(size);
    }
    std::vector<void*>& kept = free_[ClassOf(size)];
    if (kept.empty()) {
        return ::operator new(ClassOf(size) * kGranule);
    }
    void* block = kept.back();
    kept.pop_back();
    return block;
}

void BlockPool::Give(void* block, size_t size) {
    if (block == nullptr) {
        return;
    }
    if (!kKeepsBlocks || size > kLargest) {
        ::operator delete(block);
        return;
    }
    free_[ClassOf(size)].push_back(block);
}

}  // namespace engine
