#include "core/SmallObjectPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct TBlock {
    void* Memory;
    std::size_t Size;
};

// Blocks of sizes on both sides of every edge the pool has: the grain, its largest pooled
// size and a chunk's size.
TEST(SmallObjectPoolTest, BlocksOfEverySizeAreAlignedAndKeepTheirContents) {
    const std::size_t sizes[] = {1, 8, 16, 17, 64, 100, 255, 256, 257, 4000, 5000};
    std::vector<TBlock> blocks;
    // Several chunks' worth of each size, interleaved, with some freed and made again midway.
    for (int round = 0; round < 300; ++round) {
        for (std::size_t size : sizes) {
            void* memory = PoolAllocate(size);
            ASSERT_NE(memory, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % 16, 0u) << size;
            std::memset(memory, static_cast<int>(blocks.size() % 251), size);
            blocks.push_back({memory, size});
        }
        if (round % 3 == 2) {
            const TBlock dropped = blocks[blocks.size() / 2];
            PoolFree(dropped.Memory, dropped.Size);
            blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(blocks.size() / 2));
            void* again = PoolAllocate(dropped.Size);
            std::memset(again, 0x5A, dropped.Size);
            PoolFree(again, dropped.Size);
        }
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i].Memory);
        bool intact = true;
        for (std::size_t b = 0; b < blocks[i].Size; ++b) intact = intact && bytes[b] == bytes[0];
        EXPECT_TRUE(intact) << "block " << i << " of " << blocks[i].Size << " bytes was overwritten";
    }
    for (const TBlock& block : blocks) PoolFree(block.Memory, block.Size);
    // Emptied, the pool hands out blocks again.
    void* after = PoolAllocate(48);
    std::memset(after, 1, 48);
    PoolFree(after, 48);
}

TEST(SmallObjectPoolTest, AllocatorServesStandardContainers) {
    std::vector<int, TPoolAllocator<int>> numbers;
    for (int i = 0; i < 1000; ++i) numbers.push_back(i);
    long long sum = 0;
    for (int n : numbers) sum += n;
    EXPECT_EQ(sum, 999LL * 1000 / 2);
}

#if defined(__SANITIZE_ADDRESS__)
// The pool keeps freed blocks from the heap, so it must tell the address sanitizer itself.
TEST(SmallObjectPoolDeathTest, UseOfAFreedBlockIsReported) {
    EXPECT_DEATH(
        {
            void* keep = PoolAllocate(40);
            auto* block = static_cast<volatile char*>(PoolAllocate(40));
            PoolFree(const_cast<char*>(block), 40);
            block[3] = 'x';
            PoolFree(keep, 40);
        },
        "use-after-poison");
}
#endif

}  // namespace
