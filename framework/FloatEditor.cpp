/*
 * Shows floating-point values with a digit count chosen by their stored width, and compares the
 * selected entries as numbers.
 */
#include "framework/FloatEditor.h"

#include "core/NumberText.h"

namespace {
int Precision(TFloatType width) {
    switch (width) {
        case ftSingle: return 7;
        case ftDouble: return 15;
        // Widths other than single and double all get 18 digits.
        default: return 18;
    }
}
}  // namespace

bool TFloatProperty::AllEqual() {
    return AllEqualBy([this](int i) { return GetFloatValueAt(i); });
}

std::string TFloatProperty::GetValue() {
    return FloatToStrGeneral(GetFloatValue(), Precision(GetPropType()->FloatType));
}

void TFloatProperty::SetValue(const std::string& value) { SetFloatValue(StrToFloat(value)); }
