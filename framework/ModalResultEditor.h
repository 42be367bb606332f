#pragma once
// The editor of modal results: mrNone .. mrYesToAll for 0 .. 10, numbers otherwise.
#include <span>
#include <string>

#include "framework/OrdinalEditors.h"

// The 11 modal result names, for the values 0 to 10.
std::span<const char* const> ModalResultNames();

class TModalResultProperty : public TIntegerProperty {
    OI_PROPERTY_EDITOR(TModalResultProperty, TIntegerProperty)
public:
    TPropertyAttributes GetAttributes() override;
    std::string GetValue() override;
    void GetValues(const TValueProc& proc) override;
    void SetValue(const std::string& value) override;
};
