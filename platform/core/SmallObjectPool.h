#pragma once
// Memory for the small objects that an inspection makes and frees by the thousand (rows,
// property editors, the lists of sub-rows): blocks of a few fixed sizes taken from larger
// chunks, so that building and freeing rows costs no heap call per object. For the GUI
// thread only. The chunks go back to the heap once the last pooled block is freed.
#include <cstddef>

void* PoolAllocate(std::size_t size);
// `size` is the size that the block was allocated with.
void PoolFree(void* block, std::size_t size) noexcept;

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
