#pragma once
// The editor of floating-point values.
#include "framework/PropertyEditor.h"

class TFloatProperty : public TPropertyEditor {
    OI_PROPERTY_EDITOR(TFloatProperty, TPropertyEditor)
public:
    bool AllEqual() override;
    // The general number format with the significant digits of the property's width.
    std::string GetValue() override;
    void SetValue(const std::string& value) override;
};
