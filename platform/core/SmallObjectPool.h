#pragma once
// Memory for the small objects that an inspection makes and frees by the thousand (rows,
// property editors, the lists of sub-rows): blocks of a few fixed sizes taken from larger
// chunks, so that building and freeing rows costs no heap call per object. For the GUI
// thread only. The chunks go back to the heap once the last pooled block is freed.
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

// The pool's state is here rather than hidden in its source so that taking a freed block and
// giving one back are inline: an object's operator new and delete know its size when they are
// compiled, which leaves a few instructions of list work per object.
namespace SmallObjectPoolDetail {

// Block sizes are multiples of the grain; larger requests (a grid's list of top-level rows)
// are rare and go to the heap directly.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestPooled = 256;
constexpr std::size_t kClasses = kLargestPooled / kGrain;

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
extern constinit TPool Pool;

constexpr bool Pooled(std::size_t size) { return size != 0 && size <= kLargestPooled; }
constexpr std::size_t ClassIndex(std::size_t size) { return (size - 1) / kGrain; }
constexpr std::size_t BlockSize(std::size_t index) { return (index + 1) * kGrain; }

// A use after free still reaches the address sanitizer, which cannot see into the pool.
inline void Poison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(block, size);
#endif
}
inline void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
}

// A block with no freed one to take: cut from a chunk, or from the heap when not pooled.
void* AllocateNew(std::size_t size);
// A block that is not simply put on its free list: the heap's, or the last pooled one.
void FreeLast(void* block, std::size_t size) noexcept;

inline void PutOnFreeList(void* block, std::size_t index) {
    TSizeClass& c = Pool.Classes[index];
    auto* freed = static_cast<TFreeBlock*>(block);
    freed->Next = c.Free;
    c.Free = freed;
    Poison(block, BlockSize(index));
    --Pool.Live;
}

}  // namespace SmallObjectPoolDetail

inline void* PoolAllocate(std::size_t size) {
    using namespace SmallObjectPoolDetail;
    if (!Pooled(size)) return AllocateNew(size);
    const std::size_t index = ClassIndex(size);
    TSizeClass& c = Pool.Classes[index];
    TFreeBlock* block = c.Free;
    if (block == nullptr) return AllocateNew(size);
    // A block on a free list was handed out since the pool was last empty: its class is
    // marked used already.
    Unpoison(block, BlockSize(index));
    c.Free = block->Next;
    ++Pool.Live;
    return block;
}

// `size` is the size that the block was allocated with.
inline void PoolFree(void* block, std::size_t size) noexcept {
    using namespace SmallObjectPoolDetail;
    if (block == nullptr) return;
    if (!Pooled(size) || Pool.Live == 1) {
        FreeLast(block, size);
        return;
    }
    PutOnFreeList(block, ClassIndex(size));
}

// A standard allocator over the pool, for containers of pooled objects.
template <class T>
struct TPoolAllocator {
    using value_type = T;
    TPoolAllocator() = default;
    template <class U>
    TPoolAllocator(const TPoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { PoolFree(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const TPoolAllocator<U>&) const noexcept {
        return true;
    }
};
