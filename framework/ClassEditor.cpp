#include "framework/ClassEditor.h"

#include "framework/Enumeration.h"

TPropertyAttributes TClassProperty::GetAttributes() { return {paSubProperties, paMultiSelect, paReadOnly}; }

void TClassProperty::GetProperties(const TEditorProc& proc) {
    TComponentList referenced;
    for (int i = 0; i < InstanceCount(); ++i) referenced.Add(dynamic_cast<TPersistent*>(GetObjValueAt(i)));
    EnumerateCommonProperties(&referenced, tkProperties, Designer(), proc);
}

std::string TClassProperty::GetValue() { return "(" + GetPropType()->Name + ")"; }
