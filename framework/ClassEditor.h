#pragma once
// The editor of object references: shows the declared class and offers the referenced
// objects' properties as sub-properties.
#include "framework/PropertyEditor.h"

class TClassProperty : public TPropertyEditor {
    OI_PROPERTY_EDITOR(TClassProperty, TPropertyEditor)
public:
    TPropertyAttributes GetAttributes() override;
    // The non-event properties common to the objects referenced by the entries.
    void GetProperties(const TEditorProc& proc) override;
    // The declared type's name in parentheses, whatever the reference holds.
    std::string GetValue() override;
};
