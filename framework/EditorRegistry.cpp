/*
 * Keeps the registered property and component editors and picks the editor class for a property.
 * Registration puts new records at the front of a list, and FindEditorClass relies on that order
 * when it scans for the most specific match. If no record matches, a table indexed by type kind
 * decides. The lists are function-local statics, created on first use, so registering during
 * static initialisation in another source file works too.
 */
#include "framework/EditorRegistry.h"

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

// Equal type descriptions, equal type names (byte for byte), or a class type whose class
// descends from the registered one.
bool TypeMatches(PTypeInfo registered, PTypeInfo type) {
    if (registered == type || registered->Name == type->Name) return true;
    // The null check matters because a class type may carry no class; it then matches only by
    // identity or name.
    return registered->Kind == tkClass && type->Kind == tkClass && type->ClassType != nullptr &&
           type->ClassType->InheritsFrom(registered->ClassType);
}

bool Matches(const TPropertyClassRec& r, PPropInfo prop, const TPersistent* instance) {
    // The instance is looked at only when the record has a class filter, so records without one
    // never touch it.
    return TypeMatches(r.PropertyTypeInfo, prop->PropType) &&
           (r.ComponentClassFilter == nullptr || instance->ClassType()->InheritsFrom(r.ComponentClassFilter)) &&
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
    // A name given without a class is dropped, which makes the record match by type alone.
    // FindEditorClass can therefore count on a name filter implying a class filter.
    if (componentClass != nullptr) rec.PropertyNameFilter = propertyName;
    rec.EditorClass = editorClass;
    auto& list = PropertyEditors();
    // Front insertion keeps the newest first. It also moves the existing records, so pointers and
    // references into the list do not survive a registration.
    list.insert(list.begin(), std::move(rec));
}

void RegisterComponentEditor(const TClass* componentClass, TComponentEditorClass editorClass) {
    auto& list = ComponentEditors();
    list.insert(list.begin(), ComponentEditorRec{RegistrationGroup, componentClass, editorClass});
}

void ClearEditorRegistries() {
    PropertyEditors().clear();
    ComponentEditors().clear();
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

// Suppose the newest record has only a type, an older one adds a class and the oldest adds a name
// too: each replaces the one before, and the oldest wins. Between records with equally many
// filters the first met, the newest, stays. An exact type match earns no preference over a match
// through an ancestor class, so a newer registration for the ancestor wins.
TPropertyEditorClass FindEditorClass(PPropInfo prop, const TPersistent* instance) {
    const TPropertyClassRec* best = nullptr;
    for (const TPropertyClassRec& r : PropertyEditors()) {
        if (!Matches(r, prop, instance)) continue;
        // An older registration wins only by being more specific.
        if (best == nullptr || (best->ComponentClassFilter == nullptr && r.ComponentClassFilter != nullptr) ||
            (best->PropertyNameFilter.empty() && !r.PropertyNameFilter.empty()))
            best = &r;
    }
    if (best != nullptr) return best->EditorClass;
    // May be null; EnumerateCommonProperties leaves such properties out.
    return DefaultEditorClasses()[prop->PropType->Kind];
}
