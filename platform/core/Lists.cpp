/*
 * Index-based operations on a vector of untyped pointers, where removing an item only drops the
 * pointer and leaves the object it points to alone. Indexed calls go through CheckListIndex before
 * they touch the vector, so a bad index raises EListError and leaves the list unchanged. Searching
 * compares pointer values, not what they point to.
 */
#include "core/Lists.h"

#include <algorithm>

#include "core/ClassBuilder.h"
#include "core/Exceptions.h"
#include "core/Format.h"

const TClass& TList::StaticClass() {
    static const TClass& cls = TClassBuilder<TList, TObject>("TList", false).Build();
    return cls;
}

void ThrowListIndexError(int index) { throw EListError(Format("List index out of bounds (%d)", index)); }

void* TList::Items(int index) const {
    CheckListIndex(index, Count());
    return FItems[index];
}

void TList::SetItems(int index, void* item) {
    CheckListIndex(index, Count());
    FItems[index] = item;
}

int TList::Add(void* item) {
    FItems.push_back(item);
    return Count() - 1;
}

void TList::Insert(int index, void* item) {
    // One more than Count is allowed here, since inserting at Count appends.
    CheckListIndex(index, Count() + 1);
    FItems.insert(FItems.begin() + index, item);
}

void TList::InsertRange(int index, const std::vector<void*>& items) {
    CheckListIndex(index, Count() + 1);
    FItems.insert(FItems.begin() + index, items.begin(), items.end());
}

void TList::Delete(int index) {
    CheckListIndex(index, Count());
    FItems.erase(FItems.begin() + index);
}

void TList::DeleteRange(int index, int count) {
    if (count <= 0) return;
    CheckListIndex(index, Count());
    // With both ends checked, the whole range exists: DeleteRange(2, 3) needs indexes 2 and 4.
    CheckListIndex(index + count - 1, Count());
    FItems.erase(FItems.begin() + index, FItems.begin() + index + count);
}

int TList::Remove(void* item) {
    const int index = IndexOf(item);
    if (index >= 0) Delete(index);
    return index;
}

int TList::IndexOf(void* item) const {
    const auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TList::Exchange(int index1, int index2) {
    CheckListIndex(index1, Count());
    CheckListIndex(index2, Count());
    std::swap(FItems[index1], FItems[index2]);
}

void TList::Move(int curIndex, int newIndex) {
    CheckListIndex(curIndex, Count());
    CheckListIndex(newIndex, Count());
    void* item = FItems[curIndex];
    FItems.erase(FItems.begin() + curIndex);
    // The index counts in the list already shortened by the erase, so it is the item's final
    // position: Move(0, 2) turns A B C D into B C A D.
    FItems.insert(FItems.begin() + newIndex, item);
}

void TList::Sort(const TListSortCompare& compare) {
    // The sort wants a strict "comes before", so a result of 0 must give false.
    std::stable_sort(FItems.begin(), FItems.end(), [&](void* a, void* b) { return compare(a, b) < 0; });
}
