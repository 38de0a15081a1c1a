/*
 * Checks that the block pool reuses freed blocks by size class, last freed first, and that a
 * sanitized build still reports a use after free. The tests share one pool, so they give back what
 * they take.
 */
#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
using engine::BlockPool;

TEST(BlockPoolTest, AFreedBlockServesTheNextRequestOfItsSizeClassAndNoOther) {
    if (!BlockPool::kKeepsBlocks) {
        GTEST_SKIP() << "a sanitized build hands every block back to the heap";
    }
    BlockPool& pool = BlockPool::Shared();
    void* frame = pool.Take(100);
    std::memset(frame, 0xab, 100);
    pool.Give(frame, 100);
    // 100 and 120 bytes share a class of BlockPool::kGranule-byte steps; 200 bytes does not.
    void* larger = pool.Take(200);
    // The freed block is available at this point, so getting it here would mean the pool had mixed
    // size classes.
    EXPECT_NE(larger, frame);
    void* again = pool.Take(120);
    EXPECT_EQ(again, frame);
    pool.Give(again, 120);
    pool.Give(larger, 200);
}

TEST(BlockPoolTest, EveryKeptBlockOfAClassIsHandedOutAgainLastFreedFirst) {
    if (!BlockPool::kKeepsBlocks) {
        GTEST_SKIP() << "a sanitized build hands every block back to the heap";
    }
    BlockPool& pool = BlockPool::Shared();
    constexpr size_t kSize = 3 * BlockPool::kGranule;
    // All three are held at once and so are distinct. Freed in the order 0, 1, 2, they must come
    // back as 2, 1, 0.
    void* blocks[] = {pool.Take(kSize), pool.Take(kSize), pool.Take(kSize)};
    for (void* block : blocks) {
        std::memset(block, 0xcd, kSize);
        pool.Give(block, kSize);
    }
    EXPECT_EQ(pool.Take(kSize), blocks[2]);
    EXPECT_EQ(pool.Take(kSize), blocks[1]);
    EXPECT_EQ(pool.Take(kSize), blocks[0]);
    for (void* block : blocks) {
        pool.Give(block, kSize);
    }
}

TEST(BlockPoolDeathTest, AUseAfterFreeOfAPooledBlockIsReportedUnderTheSanitizer) {
    if (!BlockPool::kUnderAddressSanitizer) {
        GTEST_SKIP() << "only a sanitized build reports a use after free";
    }
    // The statement runs in a child process, so the abort doesn't end the test run. The volatile
    // pointer keeps the compiler from dropping the write to the freed block.
    EXPECT_DEATH(
        {
            BlockPool& pool = BlockPool::Shared();
            auto* frame = static_cast<volatile char*>(pool.Take(64));
            pool.Give(const_cast<char*>(frame), 64);
            frame[3] = 1;
        },
        "heap-use-after-free");
}

}  // namespace
