#include "core/SmallObjectPool.h"

#include <bit>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define OI_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define OI_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define OI_POISON(p, n) ((void)(p), (void)(n))
#define OI_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {

// Block sizes are multiples of the grain; larger requests (a grid's list of top-level rows)
// are rare and go to the heap directly. The standard library's pool resource was measured
// first: it costs more per block than the heap's own fast path.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestPooled = 256;
constexpr std::size_t kClasses = kLargestPooled / kGrain;
// Chunks of one size, so that the heap's count of bytes follows the number of objects
// closely. A chunk's first grain links it to the chunk made before it.
constexpr std::size_t kChunkBytes = 4096;

struct TFreeBlock {
    TFreeBlock* Next;
};

struct TSizeClass {
    TFreeBlock* Free;
    // The part of the newest chunk that no block has been cut from yet.
    char* Next;
    char* End;
    // The newest chunk. The oldest stays when the pool empties, so that making and freeing
    // one object at a time does not take a chunk from the heap each time.
    char* Chunks;
};

// Plain data, never destroyed: rows and editors may still be freed while the program's
// statics go.
struct TPool {
    TSizeClass Classes[kClasses];
    std::size_t Live;
    // Bit i: size class i has handed out a block since the pool was last empty.
    uint32_t Used;
};
constinit TPool pool{};

constexpr std::size_t BlockSize(std::size_t index) { return (index + 1) * kGrain; }

char*& ChunkLink(char* chunk) { return *reinterpret_cast<char**>(chunk); }

void StartCutting(TSizeClass& c, std::size_t index) {
    c.Next = c.Chunks + kGrain;
    c.End = c.Next + (kChunkBytes - kGrain) / BlockSize(index) * BlockSize(index);
}

[[gnu::noinline]] void* CutFromNewChunk(TSizeClass& c, std::size_t index) {
    char* chunk = static_cast<char*>(::operator new(kChunkBytes));
    ChunkLink(chunk) = c.Chunks;
    c.Chunks = chunk;
    StartCutting(c, index);
    OI_POISON(c.Next, kChunkBytes - kGrain);
    void* block = c.Next;
    c.Next += BlockSize(index);
    return block;
}

// Every block is free: the chunks go back to the heap, all but each size's oldest.
[[gnu::noinline]] void Empty() {
    for (; pool.Used != 0; pool.Used &= pool.Used - 1) {
        const auto index = static_cast<std::size_t>(std::countr_zero(pool.Used));
        TSizeClass& c = pool.Classes[index];
        while (ChunkLink(c.Chunks) != nullptr) {
            char* older = ChunkLink(c.Chunks);
            OI_UNPOISON(c.Chunks, kChunkBytes);
            ::operator delete(c.Chunks);
            c.Chunks = older;
        }
        c.Free = nullptr;
        StartCutting(c, index);
    }
}

}  // namespace

void* PoolAllocate(std::size_t size) {
    if (size > kLargestPooled || size == 0) return ::operator new(size);
    const std::size_t index = (size - 1) / kGrain;
    TSizeClass& c = pool.Classes[index];
    void* block = nullptr;
    if (c.Free != nullptr) {
        OI_UNPOISON(c.Free, BlockSize(index));
        block = c.Free;
        c.Free = c.Free->Next;
    } else if (c.Next != c.End) {
        block = c.Next;
        c.Next += BlockSize(index);
    } else {
        block = CutFromNewChunk(c, index);
    }
    OI_UNPOISON(block, BlockSize(index));
    ++pool.Live;
    pool.Used |= uint32_t{1} << index;
    return block;
}

void PoolFree(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size > kLargestPooled || size == 0) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = (size - 1) / kGrain;
    TSizeClass& c = pool.Classes[index];
    auto* freed = static_cast<TFreeBlock*>(block);
    freed->Next = c.Free;
    c.Free = freed;
    // A use after free still reaches the address sanitizer, which cannot see into the pool.
    OI_POISON(block, BlockSize(index));
    if (--pool.Live == 0) Empty();
}
