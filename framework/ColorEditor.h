#pragma once
// The editor of colours: identifiers or hexadecimal values, and the colour dialog with the
// user's custom colours kept in the settings store.
#include "framework/OrdinalEditors.h"

// The settings key whose section "Custom Colors" holds the colour dialog's custom colours.
extern const char* const CustomColorsKey;

class TColorProperty : public TIntegerProperty {
    OI_PROPERTY_EDITOR(TColorProperty, TIntegerProperty)
public:
    void Edit() override;
    TPropertyAttributes GetAttributes() override;
    std::string GetValue() override;
    void GetValues(const TValueProc& proc) override;
    void SetValue(const std::string& value) override;
};
