#include "framework/EditorRegistry.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>

#include "core/TextCase.h"
#include "framework/ClassEditor.h"
#include "framework/FloatEditor.h"
#include "framework/MethodEditor.h"
#include "framework/OrdinalEditors.h"
#include "framework/SetEditors.h"
#include "framework/StringEditor.h"

namespace {

// Both registries live until the program ends.
std::vector<TPropertyClassRec>& PropertyEditors() {
    static std::vector<TPropertyClassRec> list;
    return list;
}

std::vector<ComponentEditorRec>& ComponentEditors() {
    static std::vector<ComponentEditorRec> list;
    return list;
}

// The registrations a property's type can match, so that a lookup tests only those. A type
// matches a registration with the same description or the same name (equal descriptions have
// equal names), or, for a class type, one registered for the class or an ancestor. Each list
// keeps the registry's order, which is also the order of the records' addresses.
struct TNamedRegistrations {
    // The type's name when the list was made: a description that has been freed may leave its
    // address to another type.
    std::string TypeName;
    std::vector<const TPropertyClassRec*> Records;
    // No record names a component class or a property: the type decides alone.
    bool Unfiltered = true;
    bool Filled = false;
};

struct TTypeIndex {
    bool Built = false;
    std::unordered_map<PTypeInfo, TNamedRegistrations> ByType;
    // The entries of ByType last used, by a few bits of the description's address: most
    // lookups of an inspection meet a handful of types again and again, and a slot costs
    // less than hashing.
    std::array<std::pair<PTypeInfo, TNamedRegistrations*>, 64> Recent{};
    std::vector<const TPropertyClassRec*> ClassTypes;
};

void Rebuild(TTypeIndex& index) {
    index.ByType.clear();
    index.Recent.fill({});
    index.ClassTypes.clear();
    for (const TPropertyClassRec& r : PropertyEditors())
        if (r.PropertyTypeInfo->Kind == tkClass) index.ClassTypes.push_back(&r);
    index.Built = true;
}

// Emptied by every change of the registry. Inline, as every lookup starts here.
[[gnu::always_inline]] inline TTypeIndex& Index() {
    static TTypeIndex index;
    if (!index.Built) Rebuild(index);
    return index;
}

// The registrations whose type has the name of `type`.
const TNamedRegistrations& RegisteredByName(TTypeIndex& index, PTypeInfo type) {
    // The top bits of the address times the golden ratio, so that descriptions laid out at
    // regular distances spread over the slots.
    const auto hash = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type)) * 0x9E3779B97F4A7C15u;
    auto& slot = index.Recent[hash >> (64 - std::bit_width(index.Recent.size() - 1))];
    if (slot.first != type) slot = {type, &index.ByType[type]};
    TNamedRegistrations& entry = *slot.second;
    if (entry.Filled && entry.TypeName == type->Name) return entry;
    entry.Filled = true;
    entry.TypeName = type->Name;
    entry.Records.clear();
    entry.Unfiltered = true;
    for (const TPropertyClassRec& r : PropertyEditors()) {
        if (r.PropertyTypeInfo->Name != type->Name) continue;
        entry.Records.push_back(&r);
        if (r.ComponentClassFilter != nullptr || !r.PropertyNameFilter.empty()) entry.Unfiltered = false;
    }
    return entry;
}

void RegistryChanged() { Index().Built = false; }

// The component class and name conditions; the type is matched by the index.
bool FiltersMatch(const TPropertyClassRec& r, PPropInfo prop, const TPersistent* instance) {
    return (r.ComponentClassFilter == nullptr || instance->ClassType()->InheritsFrom(r.ComponentClassFilter)) &&
           (r.PropertyNameFilter.empty() || SameText(r.PropertyNameFilter, prop->Name));
}

}  // namespace

const std::vector<TPropertyClassRec>& EditorRegistry() { return PropertyEditors(); }

const std::vector<ComponentEditorRec>& ComponentEditorRegistry() { return ComponentEditors(); }

void RegisterPropertyEditor(PTypeInfo propertyType, const TClass* componentClass, const std::string& propertyName,
                            TPropertyEditorClass editorClass) {
    // The lookup creates editors from the class reference alone.
    if (!editorClass->CanCreate())
        throw EPropertyError("Cannot register " + editorClass->ClassName() +
                             ": its editors are made only by other editors");
    TPropertyClassRec rec;
    rec.PropertyTypeInfo = propertyType;
    rec.ComponentClassFilter = componentClass;
    if (componentClass != nullptr) rec.PropertyNameFilter = propertyName;
    rec.EditorClass = editorClass;
    auto& list = PropertyEditors();
    list.insert(list.begin(), std::move(rec));
    RegistryChanged();
}

void RegisterComponentEditor(const TClass* componentClass, TComponentEditorClass editorClass) {
    auto& list = ComponentEditors();
    list.insert(list.begin(), ComponentEditorRec{RegistrationGroup, componentClass, editorClass});
}

void ClearEditorRegistries() {
    PropertyEditors().clear();
    ComponentEditors().clear();
    RegistryChanged();
}

const std::array<TPropertyEditorClass, 16>& DefaultEditorClasses() {
    // The position is the type kind's number, so the entries must stay in the order of the kinds.
    static const std::array<TPropertyEditorClass, 16> classes = {
        nullptr,                                // tkUnknown
        TIntegerProperty::StaticEditorClass(),  // tkInteger
        TCharProperty::StaticEditorClass(),     // tkChar
        TEnumProperty::StaticEditorClass(),     // tkEnumeration
        TFloatProperty::StaticEditorClass(),    // tkFloat
        TStringProperty::StaticEditorClass(),   // tkString
        TSetProperty::StaticEditorClass(),      // tkSet
        TClassProperty::StaticEditorClass(),    // tkClass
        TMethodProperty::StaticEditorClass(),   // tkMethod
        TPropertyEditor::StaticEditorClass(),   // tkWChar
        TStringProperty::StaticEditorClass(),   // tkLString
        TStringProperty::StaticEditorClass(),   // tkWString
        TPropertyEditor::StaticEditorClass(),   // tkVariant
        nullptr,                                // tkArray
        nullptr,                                // tkRecord
        nullptr,                                // tkInterface
    };
    return classes;
}

TPropertyEditorClass FindEditorClass(PPropInfo prop, const TPersistent* instance) {
    TTypeIndex& index = Index();
    const PTypeInfo type = prop->PropType;
    const TNamedRegistrations& named = RegisteredByName(index, type);
    const auto& byName = named.Records;
    const bool classType = type->Kind == tkClass && type->ClassType != nullptr;
    // With no filter to weigh and no class registrations to walk, the most recent registration
    // for the type's name is the one the walk below would choose.
    if (named.Unfiltered && !classType)
        return byName.empty() ? DefaultEditorClasses()[type->Kind] : byName.front()->EditorClass;
    const std::span<const TPropertyClassRec* const> byClass =
        classType ? std::span(index.ClassTypes) : std::span<const TPropertyClassRec* const>();
    // Both lists walked together in registry order, the most recent first.
    const TPropertyClassRec* best = nullptr;
    for (size_t i = 0, j = 0; i < byName.size() || j < byClass.size();) {
        const TPropertyClassRec* r = nullptr;
        if (j == byClass.size() || (i < byName.size() && std::less<>()(byName[i], byClass[j]))) {
            r = byName[i++];
        } else {
            r = byClass[j++];
            if (!type->ClassType->InheritsFrom(r->PropertyTypeInfo->ClassType)) continue;
        }
        if (!FiltersMatch(*r, prop, instance)) continue;
        // An older registration wins only by being more specific.
        if (best == nullptr || (best->ComponentClassFilter == nullptr && r->ComponentClassFilter != nullptr) ||
            (best->PropertyNameFilter.empty() && !r->PropertyNameFilter.empty()))
            best = r;
    }
    if (best != nullptr) return best->EditorClass;
    return DefaultEditorClasses()[type->Kind];
}
