/*
 * Presents a property that holds an object: its value text is the type's name in parentheses, and
 * its sub-rows are the properties common to the objects that the edited instances refer to.
 */
#include "framework/ClassEditor.h"

#include "framework/Enumeration.h"

TPropertyAttributes TClassProperty::GetAttributes() { return {paSubProperties, paMultiSelect, paReadOnly}; }

void TClassProperty::GetProperties(const TEditorProc& proc) {
    TComponentList referenced;
    for (int i = 0; i < InstanceCount(); ++i) {
        // The class reference answers as a dynamic_cast would, at a fraction of its cost.
        TObject* object = GetObjValueAt(i);
        // An object that is null or not a TPersistent still adds a null entry, so the list keeps
        // one entry per instance.
        referenced.Add(object != nullptr && object->InheritsFrom(TPersistent::StaticClass())
                           ? static_cast<TPersistent*>(object)
                           : nullptr);
    }
    EnumerateCommonProperties(&referenced, tkProperties, Designer(), proc);
}

std::string TClassProperty::GetValue() {
    const std::string& name = GetPropType()->Name;
    std::string text;
    text.reserve(name.size() + 2);
    text.append(1, '(').append(name).append(1, ')');
    return text;
}
