#pragma once
// The property editor base: one editor stands for one published property of one or more
// selected objects, turns its value into text and back, and reports changes to a designer.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Exceptions.h"
#include "core/Object.h"
#include "core/Set.h"
#include "core/SmallObjectPool.h"
#include "core/TypInfo.h"
#include "framework/Callbacks.h"
#include "framework/EditorClass.h"
#include "framework/FormDesigner.h"

// How the user interface presents an editor; bit n of the set stands for member n.
enum TPropertyAttribute {
    paValueList,
    paSubProperties,
    paDialog,
    paMultiSelect,
    paAutoUpdate,
    paSortList,
    paReadOnly,
    paRevertable
};
using TPropertyAttributes = TSet<TPropertyAttribute>;

// Text that gives no legal value of a property.
class EPropertyError : public Exception {
public:
    using Exception::Exception;
};

// One selected object and the descriptor of the edited property in that object's class.
struct TInstProp {
    TPersistent* Instance = nullptr;
    PPropInfo PropDescriptor = nullptr;
};
// The instance entries of an editor, one allocation for the lot. Shared, because set element
// editors use the entries of the set editor that made them and may outlive it. An editor of
// one object keeps its entry in itself until another editor asks to share it.
using TInstances = std::shared_ptr<TInstProp[]>;

class TPropertyEditor;
using TPropertyEditorClassInfo = TEditorClassInfo<TPropertyEditor, TFormDesigner*, int>;
using TPropertyEditorClass = const TPropertyEditorClassInfo*;

// Declares a property editor class whose editors are made by its own descriptor's factory
// (or, without a (designer, instance count) constructor, only by another editor).
#define OI_PROPERTY_EDITOR_CLASS(Name, Parent) OI_EDITOR_CLASS_INFO(Name, Parent, TPropertyEditorClassInfo, EditorClass)
// Declares a property editor class that keeps its parent's constructors.
#define OI_PROPERTY_EDITOR(Name, Parent)   \
    OI_PROPERTY_EDITOR_CLASS(Name, Parent) \
public:                                    \
    using Parent::Parent;                  \
                                           \
private:

class TPropertyEditor : public TObject {
public:
    static const TClass& StaticClass();
    const TClass* ClassType() const override { return &StaticClass(); }
    static TPropertyEditorClass StaticEditorClass();
    // The class reference of this editor's own class.
    virtual TPropertyEditorClass EditorClass() const { return StaticEditorClass(); }

    TPropertyEditor(TFormDesigner* designer, int instanceCount);
    TPropertyEditor(const TPropertyEditor&) = delete;
    TPropertyEditor& operator=(const TPropertyEditor&) = delete;
    // An inspection makes and frees one editor per row.
    static void* operator new(std::size_t size) { return PoolAllocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { PoolFree(block, size); }

    virtual void Activate();
    // Whether every instance holds the same value.
    virtual bool AllEqual();
    // Steps to the next entry of the value list, wrapping to the first.
    virtual void Edit();
    virtual TPropertyAttributes GetAttributes();
    // The longest text the user may type.
    virtual int32_t GetEditLimit();
    virtual std::string GetName();
    // Calls `proc` once per sub-property editor.
    virtual void GetProperties(const TEditorProc& proc);
    virtual std::string GetValue();
    // Calls `proc` once per legal value.
    virtual void GetValues(const TValueProc& proc);
    // Called by the enumeration once every entry is set.
    virtual void Initialize();
    virtual void SetValue(const std::string& value);

    void SetInstanceEntry(int index, TPersistent* instance, PPropInfo prop);
    TPersistent* GetComponent(int index) const { return Entry(index).Instance; }
    PPropInfo GetPropDescriptor() const { return Entry(0).PropDescriptor; }
    PTypeInfo GetPropType() const { return GetPropDescriptor()->PropType; }

    // Reads of entry 0 or entry `index`. Ordinals are 32-bit; object references of
    // class-kind properties are read with the Obj accessors.
    int32_t GetOrdValue() const { return GetOrdValueAt(0); }
    int32_t GetOrdValueAt(int index) const;
    TObject* GetObjValue() const { return GetObjValueAt(0); }
    TObject* GetObjValueAt(int index) const;
    long double GetFloatValue() const { return GetFloatValueAt(0); }
    long double GetFloatValueAt(int index) const;
    std::string GetStrValue() const { return GetStrValueAt(0); }
    std::string GetStrValueAt(int index) const;
    TMethod GetMethodValue() const { return GetMethodValueAt(0); }
    TMethod GetMethodValueAt(int index) const;

    // Writes into every entry, entry 0 first, then calls Modified once.
    void SetOrdValue(int32_t value);
    void SetObjValue(TObject* value);
    void SetFloatValue(long double value);
    void SetStrValue(const std::string& value);
    void SetMethodValue(const TMethod& value);

    // Tells the designer that a value has changed.
    void Modified();
    // False when a component that asks for a check of property availability cannot give
    // this property's value. Inline: the enumeration asks it twice for every property.
    bool CanReadValue() {
        static const TClass* const component = &TComponent::StaticClass();
        for (const TInstProp& e : Entries()) {
            // The class reference answers as a dynamic_cast would, at a fraction of its cost.
            if (e.Instance == nullptr || !e.Instance->ClassType()->InheritsFrom(component)) continue;
            if (!static_cast<TComponent*>(e.Instance)->ComponentStyle().Contains(csCheckPropAvail)) continue;
            return ValueReadable();
        }
        return true;
    }

    // Not owned; outlives the editor.
    TFormDesigner* Designer() const { return FDesigner; }
    int InstanceCount() const { return FInstanceCount; }

protected:
    // An editor that works on the entries of another editor.
    TPropertyEditor(TFormDesigner* designer, TInstances instances, int instanceCount);
    // The entries to share, moved out of the editor on the first call.
    const TInstances& Instances() const;

    // Whether `read` (of an entry index) gives every entry what it gives entry 0.
    template <class Read>
    bool AllEqualBy(Read read) const {
        const auto first = read(0);
        for (int i = 1; i < FInstanceCount; ++i)
            if (!(read(i) == first)) return false;
        return true;
    }

    // Calls `write` for every entry, entry 0 first, then Modified once.
    template <class Write>
    void WriteEach(Write write) {
        for (TInstProp& entry : Entries()) write(entry);
        Modified();
    }

private:
    std::span<TInstProp> Entries() const { return {FEntries, static_cast<size_t>(std::max(FInstanceCount, 0))}; }
    // `index` as an array index; throws std::out_of_range outside the entries. Every value
    // read passes here, so the check stays inline and only the throw is a call.
    size_t CheckedIndex(int index) const {
        if (index < 0 || index >= FInstanceCount) ThrowNoEntry(index);
        return static_cast<size_t>(index);
    }
    [[noreturn]] static void ThrowNoEntry(int index);
    // Whether GetValue and AllEqual answer without raising.
    [[gnu::noinline]] bool ValueReadable();
    const TInstProp& Entry(int index) const { return FEntries[CheckedIndex(index)]; }

    TFormDesigner* FDesigner;
    // FEntries points at FOwnEntry or into FInstances.
    mutable TInstances FInstances;
    mutable TInstProp FOwnEntry;
    mutable TInstProp* FEntries;
    int FInstanceCount;
};
