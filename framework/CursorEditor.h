#pragma once
// The editor of cursors: identifiers, or numbers for cursors without one.
#include "framework/OrdinalEditors.h"

class TCursorProperty : public TIntegerProperty {
    OI_PROPERTY_EDITOR(TCursorProperty, TIntegerProperty)
public:
    TPropertyAttributes GetAttributes() override;
    std::string GetValue() override;
    // Every identifier but the last, crSize, which is shown and taken but not offered.
    void GetValues(const TValueProc& proc) override;
    void SetValue(const std::string& value) override;
};
