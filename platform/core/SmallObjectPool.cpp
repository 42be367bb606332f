#include "core/SmallObjectPool.h"

#include <bit>
#include <new>

namespace SmallObjectPoolDetail {

constinit TPool Pool{};

namespace {

// Chunks of one size, so that the heap's count of bytes follows the number of objects
// closely. A chunk's first grain links it to the chunk made before it. The standard
// library's pool resource was measured first: it costs more per block than the heap's own
// fast path.
constexpr std::size_t kChunkBytes = 4096;

char*& ChunkLink(char* chunk) { return *reinterpret_cast<char**>(chunk); }

void StartCutting(TSizeClass& c, std::size_t index) {
    c.Next = c.Chunks + kGrain;
    c.End = c.Next + (kChunkBytes - kGrain) / BlockSize(index) * BlockSize(index);
}

void TakeNewChunk(TSizeClass& c, std::size_t index) {
    char* chunk = static_cast<char*>(::operator new(kChunkBytes));
    ChunkLink(chunk) = c.Chunks;
    c.Chunks = chunk;
    StartCutting(c, index);
    Poison(c.Next, kChunkBytes - kGrain);
}

// Every block is free: the chunks go back to the heap, all but each size's oldest.
void Empty() {
    for (; Pool.Used != 0; Pool.Used &= Pool.Used - 1) {
        const auto index = static_cast<std::size_t>(std::countr_zero(Pool.Used));
        TSizeClass& c = Pool.Classes[index];
        while (ChunkLink(c.Chunks) != nullptr) {
            char* older = ChunkLink(c.Chunks);
            Unpoison(c.Chunks, kChunkBytes);
            ::operator delete(c.Chunks);
            c.Chunks = older;
        }
        c.Free = nullptr;
        StartCutting(c, index);
    }
}

}  // namespace

void* AllocateNew(std::size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    const std::size_t index = ClassIndex(size);
    TSizeClass& c = Pool.Classes[index];
    if (c.Next == c.End) TakeNewChunk(c, index);
    void* block = c.Next;
    c.Next += BlockSize(index);
    Unpoison(block, BlockSize(index));
    ++Pool.Live;
    Pool.Used |= uint32_t{1} << index;
    return block;
}

void FreeLast(void* block, std::size_t size) noexcept {
    if (!Pooled(size)) {
        ::operator delete(block);
        return;
    }
    PutOnFreeList(block, ClassIndex(size));
    if (Pool.Live == 0) Empty();
}

}  // namespace SmallObjectPoolDetail
