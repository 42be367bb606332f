#include "framework/PropInfoList.h"

#include <algorithm>

#include "core/TextCase.h"

TPropInfoList::TPropInfoList(const TObject* instance, TypeKindSet kinds) {
    if (instance == nullptr || instance->ClassType()->ClassInfo() == nullptr) return;
    const std::vector<PPropInfo>& listed = instance->ClassType()->SortedProperties(kinds);
    FDescriptors.assign(listed.begin(), listed.end());
}

void TPropInfoList::Delete(int index) { FDescriptors.erase(FDescriptors.begin() + static_cast<std::ptrdiff_t>(index)); }

bool TPropInfoList::Contains(PPropInfo prop) const {
    return std::any_of(FDescriptors.begin(), FDescriptors.end(),
                       [&](PPropInfo p) { return p->PropType == prop->PropType && SameText(p->Name, prop->Name); });
}

// Both lists are in listing order and name each property once, so one walk through both
// finds every shared entry: intersecting stays linear in the number of properties. Lists of
// one class share their descriptors, which match without comparing names.
void TPropInfoList::Intersect(const TPropInfoList& other) {
    auto theirs = other.FDescriptors.begin();
    const auto end = other.FDescriptors.end();
    std::erase_if(FDescriptors, [&](PPropInfo mine) {
        while (theirs != end && *theirs != mine && CompareText((*theirs)->Name, mine->Name) < 0) ++theirs;
        if (theirs == end) return true;
        return *theirs != mine && ((*theirs)->PropType != mine->PropType || !SameText((*theirs)->Name, mine->Name));
    });
}
