#pragma once
// Heap bytes taken and given back while a THeapCount is alive, counted by the benchmark
// program's own operator new and delete (as the allocator hands them out, rounding included).
// Outside a count they cost one flag test.
class THeapCount {
public:
    THeapCount();
    ~THeapCount();
    THeapCount(const THeapCount&) = delete;
    THeapCount& operator=(const THeapCount&) = delete;

    // Bytes allocated minus bytes freed so far.
    long long Bytes() const;
};
