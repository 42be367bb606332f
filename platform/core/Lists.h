#pragma once
// A list of pointers that it does not own.
#include <functional>
#include <vector>

#include "core/Object.h"

// Raises EListError "List index out of bounds (%d)" unless 0 <= index < count. Inline, as every
// indexed access checks; only the raising is a call.
[[noreturn]] void ThrowListIndexError(int index);
inline void CheckListIndex(int index, int count) {
    if (index < 0 || index >= count) ThrowListIndexError(index);
}

class TList : public TObject {
    OI_DECLARE_CLASS(TList)
public:
    // Below 0, 0 or above 0 as the first item sorts before, with or after the second.
    using TListSortCompare = std::function<int(void* item1, void* item2)>;

    int Count() const { return static_cast<int>(FItems.size()); }
    // Every index outside the list raises EListError "List index out of bounds (%d)".
    void* Items(int index) const;
    void SetItems(int index, void* item);

    // Appends and returns the new item's index.
    int Add(void* item);
    // `index` may be Count, which appends.
    void Insert(int index, void* item);
    // Inserts `items` in their order before `index`, which may be Count; one move of the tail.
    void InsertRange(int index, const std::vector<void*>& items);
    void Delete(int index);
    // Deletes `count` items from `index` on, all of which must exist.
    void DeleteRange(int index, int count);
    // Deletes the first occurrence of `item` and returns its index, or -1 when absent.
    int Remove(void* item);
    int IndexOf(void* item) const;
    void Clear() { FItems.clear(); }
    void Exchange(int index1, int index2);
    // Takes the item at `curIndex` out and puts it back at `newIndex`.
    void Move(int curIndex, int newIndex);
    // Items that compare equal keep their order.
    void Sort(const TListSortCompare& compare);

private:
    std::vector<void*> FItems;
};
