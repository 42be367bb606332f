/*
 * Replaces the global allocation operators so that, while a flag is set, usable block sizes are
 * added on allocation and subtracted on release. Flag and total are shared by the whole program,
 * so two counts must not overlap.
 */
#include "HeapCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<long long> counted{0};
}  // namespace

THeapCount::THeapCount() {
    counted = 0;
    counting = true;
}
THeapCount::~THeapCount() { counting = false; }
long long THeapCount::Bytes() const { return counted.load(); }

void* operator new(std::size_t size) {
    // malloc may return null for size 0, which would look like a failure here.
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr) throw std::bad_alloc();
    if (counting.load(std::memory_order_relaxed)) counted += static_cast<long long>(malloc_usable_size(p));
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
    if (p != nullptr && counting.load(std::memory_order_relaxed))
        counted -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
