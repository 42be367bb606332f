/*
 * Carries string values between the inspector and the selected objects through the base class's
 * string accessors; AllEqual compares them object by object.
 */
#include "framework/StringEditor.h"

bool TStringProperty::AllEqual() {
    return AllEqualBy([this](int i) { return GetStrValueAt(i); });
}

int32_t TStringProperty::GetEditLimit() {
    const PTypeInfo type = GetPropType();
    return type->Kind == tkString ? type->MaxLength : 255;
}

std::string TStringProperty::GetValue() { return GetStrValue(); }

void TStringProperty::SetValue(const std::string& value) { SetStrValue(value); }
