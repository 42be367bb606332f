/*
 * Keeps run-time descriptions of classes and looks up their published properties, methods and
 * fields by name, and the classes themselves. A description must be filled before its properties
 * are queried, since the first query merges the parent's list with the class's own and fixes the
 * result. Method and field searches walk up the parents at each call instead. A single registry
 * maps upper-cased names to classes.
 */
#include "core/Object.h"

#include <algorithm>
#include <map>

#include "core/ClassBuilder.h"
#include "core/Exceptions.h"
#include "core/TextCase.h"

TClass::TClass(std::string name, const TClass* parent, bool hasTypeInfo) : FName(std::move(name)), FParent(parent) {
    if (parent != nullptr) FAncestors = parent->FAncestors;
    // Taken before the class adds itself, so that FAncestors[FDepth] is this class: 0 for a root,
    // 1 for its child.
    FDepth = FAncestors.size();
    FAncestors.push_back(this);
    if (hasTypeInfo) {
        FTypeInfo = std::make_unique<TTypeInfo>();
        FTypeInfo->Kind = tkClass;
        FTypeInfo->Name = FName;
        FTypeInfo->ClassType = this;
    }
}

TClass::~TClass() = default;

void TClass::AddProperty(std::unique_ptr<TPropInfo> prop) { FOwnProps.push_back(std::move(prop)); }

const std::vector<PPropInfo>& TClass::AllProperties() const {
    ListProperties();
    return FAllProps;
}

const std::vector<PPropInfo>& TClass::SortedProperties() const {
    ListProperties();
    return FSortedProps;
}

const std::vector<PPropInfo>& TClass::SortedProperties(TypeKindSet kinds) const {
    const auto kept = FSortedByKinds.find(kinds);
    if (kept != FSortedByKinds.end()) return kept->second;
    // The entry is made before it is filled, so a set of kinds that matches nothing is kept as an
    // empty list too.
    std::vector<PPropInfo>& list = FSortedByKinds[kinds];
    for (PPropInfo p : SortedProperties())
        if (p->PropType != nullptr && (kinds & KindBit(p->PropType->Kind)) != 0) list.push_back(p);
    return list;
}

void TClass::ListProperties() const {
    if (FListed) return;
    // A property added after this point stays out of the lists; listing a descendant fixes its
    // ancestors' lists as well.
    FListed = true;
    if (FParent != nullptr) FAllProps = FParent->AllProperties();
    for (const auto& own : FOwnProps) {
        auto same =
            std::find_if(FAllProps.begin(), FAllProps.end(), [&](PPropInfo p) { return SameText(p->Name, own->Name); });
        if (same != FAllProps.end()) {
            // NameIndex is the place in FAllProps. With inherited A (0) and B (1), a class
            // declaring b and C gives b index 1 and C index 2.
            own->NameIndex = (*same)->NameIndex;
            *same = own.get();
        } else {
            own->NameIndex = static_cast<int16_t>(FAllProps.size());
            FAllProps.push_back(own.get());
        }
    }
    FSortedProps = FAllProps;
    std::stable_sort(FSortedProps.begin(), FSortedProps.end(),
                     [](PPropInfo a, PPropInfo b) { return CompareText(a->Name, b->Name) < 0; });
}

const TMethodEntry* TClass::FindMethod(const std::string& name) const {
    // The nearest class wins, so a descendant's method hides an ancestor's of the same name.
    for (const TClass* c = this; c != nullptr; c = c->FParent)
        for (const TMethodEntry& m : c->FMethods)
            if (SameText(m.Name, name)) return &m;
    return nullptr;
}

const TFieldEntry* TClass::FindField(const std::string& name) const {
    for (const TClass* c = this; c != nullptr; c = c->FParent)
        for (const TFieldEntry& f : c->FFields)
            if (SameText(f.Name, name)) return &f;
    return nullptr;
}

std::string TClass::MethodName(const void* code) const {
    for (const TClass* c = this; c != nullptr; c = c->FParent)
        for (const TMethodEntry& m : c->FMethods)
            if (m.Code == code) return m.Name;
    return {};
}

const TClass& TObject::StaticClass() {
    static const TClass cls("TObject", nullptr, false);
    return cls;
}

void* TObject::MethodAddress(const std::string& name) const {
    const TMethodEntry* m = ClassType()->FindMethod(name);
    return m != nullptr ? m->Code : nullptr;
}

namespace {
struct ClassRegistry {
    std::vector<std::unique_ptr<TClass>> Kept;
    std::map<std::string, const TClass*> ByName;  // upper-cased names
};
ClassRegistry& Registry() {
    static ClassRegistry registry;
    return registry;
}
}  // namespace

void KeepClass(std::unique_ptr<TClass> cls) { Registry().Kept.push_back(std::move(cls)); }

// Keeps only the address, so the class must outlive its lookups; a later class of the same name
// replaces the earlier one.
void RegisterClass(const TClass& cls) { Registry().ByName[UpperCase(cls.ClassName())] = &cls; }

const TClass* FindClass(const std::string& name) {
    auto& byName = Registry().ByName;
    auto it = byName.find(UpperCase(name));
    return it != byName.end() ? it->second : nullptr;
}

const TClass& TPersistent::StaticClass() {
    static const TClass& cls = TClassBuilder<TPersistent, TObject>("TPersistent").Build();
    return cls;
}

// The target hands over to the source, so a copy can be supported by overriding Assign in the
// target or AssignTo in the source. An AssignTo that calls Assign back on a target without its own
// override would recurse endlessly.
void TPersistent::Assign(const TPersistent* source) {
    if (source != nullptr)
        source->AssignTo(this);
    else
        throw EConvertError("Cannot assign a nil to a " + ClassName());
}

bool TPersistent::ReadLayoutValue(const std::string&, const std::string&) { return false; }

void TPersistent::AssignTo(TPersistent* dest) const {
    throw EConvertError("Cannot assign a " + ClassName() + " to a " + dest->ClassName());
}
