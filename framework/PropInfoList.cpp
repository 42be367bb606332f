#include "framework/PropInfoList.h"

#include <algorithm>

#include "core/TextCase.h"

TPropInfoList::TPropInfoList(const TObject* instance, TypeKindSet kinds) {
    const PTypeInfo classInfo = instance != nullptr ? instance->ClassType()->ClassInfo() : nullptr;
    FDescriptors.resize(static_cast<size_t>(GetPropList(classInfo, kinds, nullptr)));
    GetPropList(classInfo, kinds, FDescriptors.data());
}

void TPropInfoList::Delete(int index) {
    FDescriptors.erase(FDescriptors.begin() + static_cast<std::ptrdiff_t>(index));
}

bool TPropInfoList::Contains(PPropInfo prop) const {
    return std::any_of(FDescriptors.begin(), FDescriptors.end(), [&](PPropInfo p) {
        return p->PropType == prop->PropType && SameText(p->Name, prop->Name);
    });
}

void TPropInfoList::Intersect(const TPropInfoList& other) {
    for (int i = Count() - 1; i >= 0; --i)
        if (!other.Contains(Items(i))) Delete(i);
}
