#pragma once
// The property descriptors of one object's class for a set of type kinds, in the platform's
// listing order (by name without regard to case).
#include <vector>

#include "core/Object.h"
#include "core/SmallObjectPool.h"
#include "core/TypInfo.h"

class TPropInfoList {
public:
    // An absent object, or one whose class has no type information, has no properties.
    TPropInfoList(const TObject* instance, TypeKindSet kinds);

    int Count() const { return static_cast<int>(FDescriptors.size()); }
    PPropInfo Items(int index) const { return FDescriptors.at(static_cast<size_t>(index)); }
    // Removes entry `index`; the entries behind it move up, keeping the order.
    void Delete(int index);
    // Whether an entry has the very type description of `prop` and its name (without regard
    // to case).
    bool Contains(PPropInfo prop) const;
    // Deletes every entry that `other` does not contain.
    void Intersect(const TPropInfoList& other);

private:
    // A sub-object's list is short and made at every inspection.
    std::vector<PPropInfo, TPoolAllocator<PPropInfo>> FDescriptors;
};
