#pragma once
// The editor of short, long and wide strings.
#include "framework/PropertyEditor.h"

class TStringProperty : public TPropertyEditor {
    OI_PROPERTY_EDITOR(TStringProperty, TPropertyEditor)
public:
    bool AllEqual() override;
    // The maximum length of a short-string type; 255 for other strings.
    int32_t GetEditLimit() override;
    std::string GetValue() override;
    void SetValue(const std::string& value) override;
};
