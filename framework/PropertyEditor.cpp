/*
 * Reads and writes one property across several selected objects through an array of instance and
 * descriptor pairs, leaving most text conversion to subclasses. The entries have to be filled with
 * SetInstanceEntry before anything reads them, because they start out null and the getters use
 * them unchecked. Reads pass through the bounds-checked Entry; writes pass through WriteEach,
 * which ends in a single Modified call to the designer. The base virtual methods give neutral
 * answers, such as no values and no sub-properties.
 */
#include "framework/PropertyEditor.h"

#include <algorithm>
#include <stdexcept>

#include "core/Component.h"
#include "core/Strings.h"

// Built on first use, so the parent's class reference exists by then whatever the order of static
// initialization.
const TClass& TPropertyEditor::StaticClass() {
    static const TClass cls("TPropertyEditor", &TObject::StaticClass(), false);
    return cls;
}

TPropertyEditorClass TPropertyEditor::StaticEditorClass() {
    static const TPropertyEditorClassInfo info(StaticClass(), nullptr,
                                               TPropertyEditorClassInfo::FactoryOf<TPropertyEditor>());
    return &info;
}

TPropertyEditor::TPropertyEditor(TFormDesigner* designer, int instanceCount)
    : FDesigner(designer), FEntries(&FOwnEntry), FInstanceCount(instanceCount) {
    // A single object needs no allocation, as FEntries already points at the inline entry. A
    // negative count is clamped to 0, leaving an editor whose every index CheckedIndex refuses.
    if (instanceCount == 1) return;
    FInstances =
        std::allocate_shared<TInstProp[]>(TPoolAllocator<TInstProp>(), static_cast<size_t>(std::max(instanceCount, 0)));
    FEntries = FInstances.get();
}

// FEntries is taken from the member, since the parameter has been moved from by then; this relies
// on FInstances being declared before FEntries.
TPropertyEditor::TPropertyEditor(TFormDesigner* designer, TInstances instances, int instanceCount)
    : FDesigner(designer),
      FInstances(std::move(instances)),
      FEntries(FInstances.get()),
      FInstanceCount(instanceCount) {}

const TInstances& TPropertyEditor::Instances() const {
    // The inline entry would die with this editor, so it is copied into a shared array first.
    // Redirecting FEntries makes later SetInstanceEntry calls reach the shared copy and makes this
    // test fail next time, so the move happens once.
    if (FEntries == &FOwnEntry) {
        FInstances = std::allocate_shared<TInstProp[]>(TPoolAllocator<TInstProp>(), 1);
        FInstances[0] = FOwnEntry;
        FEntries = FInstances.get();
    }
    return FInstances;
}

void TPropertyEditor::Activate() {}

// Values of an unknown kind cannot be compared here, so several objects count as different until a
// subclass compares them.
bool TPropertyEditor::AllEqual() { return FInstanceCount == 1; }

void TPropertyEditor::Edit() {
    TStringList values;
    // Ignoring duplicates works only in a sorted list, so sorting is switched on before the values
    // are added.
    if (GetAttributes().Contains(paSortList)) {
        values.Duplicates = dupIgnore;
        values.SetSorted(true);
    }
    GetValues([&](const std::string& value) { values.Add(value); });
    if (values.Count() == 0) return;
    // The entry after the current value; the first after the last or for a value not listed.
    const int current = values.IndexOf(GetValue());
    // With three values, index 0 steps to 1, index 2 wraps to 0, and -1 (not listed) also gives 0.
    const int next = current < 0 || current == values.Count() - 1 ? 0 : current + 1;
    SetValue(values.Strings(next));
}

TPropertyAttributes TPropertyEditor::GetAttributes() { return {paMultiSelect, paRevertable}; }

int32_t TPropertyEditor::GetEditLimit() { return 255; }

std::string TPropertyEditor::GetName() { return GetPropDescriptor()->Name; }

void TPropertyEditor::GetProperties(const TEditorProc&) {}

std::string TPropertyEditor::GetValue() { return "(Unknown)"; }

void TPropertyEditor::GetValues(const TValueProc&) {}

void TPropertyEditor::Initialize() {}

void TPropertyEditor::SetValue(const std::string&) {}

void TPropertyEditor::SetInstanceEntry(int index, TPersistent* instance, PPropInfo prop) {
    FEntries[CheckedIndex(index)] = TInstProp{instance, prop};
}

void TPropertyEditor::ThrowNoEntry(int index) { throw std::out_of_range("no instance entry " + std::to_string(index)); }

// Instance and descriptor come from the same entry, because the selected objects may be of
// different classes, each with its own descriptor.
int32_t TPropertyEditor::GetOrdValueAt(int index) const {
    const TInstProp& e = Entry(index);
    return GetOrdProp(e.Instance, e.PropDescriptor);
}

TObject* TPropertyEditor::GetObjValueAt(int index) const {
    const TInstProp& e = Entry(index);
    return GetObjectProp(e.Instance, e.PropDescriptor);
}

long double TPropertyEditor::GetFloatValueAt(int index) const {
    const TInstProp& e = Entry(index);
    return GetFloatProp(e.Instance, e.PropDescriptor);
}

std::string TPropertyEditor::GetStrValueAt(int index) const {
    const TInstProp& e = Entry(index);
    return GetStrProp(e.Instance, e.PropDescriptor);
}

TMethod TPropertyEditor::GetMethodValueAt(int index) const {
    const TInstProp& e = Entry(index);
    return GetMethodProp(e.Instance, e.PropDescriptor);
}

// If a write throws partway, the earlier entries keep the new value and Modified is not called.
// The other setters behave alike.
void TPropertyEditor::SetOrdValue(int32_t value) {
    WriteEach([&](TInstProp& e) { SetOrdProp(e.Instance, e.PropDescriptor, value); });
}

void TPropertyEditor::SetObjValue(TObject* value) {
    WriteEach([&](TInstProp& e) { SetObjectProp(e.Instance, e.PropDescriptor, value); });
}

void TPropertyEditor::SetFloatValue(long double value) {
    WriteEach([&](TInstProp& e) { SetFloatProp(e.Instance, e.PropDescriptor, value); });
}

void TPropertyEditor::SetStrValue(const std::string& value) {
    WriteEach([&](TInstProp& e) { SetStrProp(e.Instance, e.PropDescriptor, value); });
}

void TPropertyEditor::SetMethodValue(const TMethod& value) {
    WriteEach([&](TInstProp& e) { SetMethodProp(e.Instance, e.PropDescriptor, value); });
}

void TPropertyEditor::Modified() { FDesigner->Modified(); }

bool TPropertyEditor::CanReadValue() {
    static const TClass* const component = &TComponent::StaticClass();
    for (const TInstProp& e : Entries()) {
        // The class reference answers as a dynamic_cast would, at a fraction of its cost.
        if (e.Instance == nullptr || !e.Instance->ClassType()->InheritsFrom(component)) continue;
        if (!static_cast<TComponent*>(e.Instance)->ComponentStyle().Contains(csCheckPropAvail)) continue;
        return ValueReadable();
    }
    return true;
}

// Kept out of CanReadValue, which runs twice for every property: few components ask for this.
bool TPropertyEditor::ValueReadable() {
    // Such a component may refuse to give the value; a refusal hides the property.
    try {
        // The results are dropped; only a throw matters. AllEqual is tried too because it may read
        // entries that GetValue does not.
        GetValue();
        AllEqual();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}
