#pragma once
// A selection: an ordered list of persistent objects, not owned and not checked for
// duplicates.
#include <vector>

#include "core/Object.h"
#include "core/SmallObjectPool.h"

class TComponentList {
public:
    void Add(TPersistent* item) { FItems.push_back(item); }
    int Count() const { return static_cast<int>(FItems.size()); }
    TPersistent* Items(int index) const { return FItems.at(static_cast<size_t>(index)); }

private:
    // Selections are mostly one object, and a class editor makes one per sub-object.
    std::vector<TPersistent*, TPoolAllocator<TPersistent*>> FItems;
};
