/*
 * Converts between text and the 32-bit ordinals of integer, character and enumeration properties.
 * Each SetValue parses and checks the text before it calls SetOrdValue, so rejected text changes
 * none of the selected objects.
 */
#include "framework/OrdinalEditors.h"

#include "core/Format.h"
#include "core/NumberText.h"
#include "framework/Messages.h"

bool TOrdinalProperty::AllEqual() {
    // Compares the stored numbers, not the shown text: two different enumeration values above the
    // range show the same name but still count as unequal.
    return AllEqualBy([this](int i) { return GetOrdValueAt(i); });
}

int32_t TOrdinalProperty::GetEditLimit() { return 63; }

void TOrdinalProperty::CheckRange(int32_t value) const {
    // The type comes from entry 0, and both bounds are legal values.
    const PTypeInfo type = GetPropType();
    if (value < type->MinValue || value > type->MaxValue)
        throw EPropertyError(Format(SOutOfRange, type->MinValue, type->MaxValue));
}

std::string TIntegerProperty::GetValue() { return IntToStr(GetOrdValue()); }

void TIntegerProperty::SetValue(const std::string& value) {
    const int32_t v = StrToInt(value);
    // The unsigned 32-bit type (range 0 to -1) takes every 32-bit pattern.
    const PTypeInfo type = GetPropType();
    // Without this exception CheckRange would refuse everything for that type, since any number is
    // either below 0 or above -1.
    if (type->MinValue != 0 || type->MaxValue != -1) CheckRange(v);
    SetOrdValue(v);
}

std::string TCharProperty::GetValue() {
    const int32_t code = GetOrdValue();
    // Codes 33 to 127 show as the character, others as a number: 65 gives "A", a space gives
    // "#32".
    if (code > 32 && code < 128) return std::string(1, static_cast<char>(code));
    return Format("#%d", code);
}

void TCharProperty::SetValue(const std::string& value) {
    int32_t code = 0;
    // The length is tested first, so a lone "#" is the character with code 35, while "#65" means
    // 65. The cast to unsigned char keeps codes above 127 from turning negative. Empty text leaves
    // code 0.
    if (value.size() == 1)
        code = static_cast<unsigned char>(value[0]);
    else if (value.size() > 1 && value[0] == '#')
        code = StrToInt(std::string_view(value).substr(1));
    else if (!value.empty())
        throw EPropertyError(SInvalidPropValue);
    CheckRange(code);
    SetOrdValue(code);
}

TPropertyAttributes TEnumProperty::GetAttributes() { return {paValueList, paMultiSelect, paSortList, paRevertable}; }

std::string TEnumProperty::GetValue() {
    const PTypeInfo type = GetPropType();
    int32_t v = GetOrdValue();
    // A value outside the range shows as the last name, so GetEnumName is not asked for an ordinal
    // the type lacks.
    if (v < type->MinValue || v > type->MaxValue) v = type->MaxValue;
    return GetEnumName(type, v);
}

void TEnumProperty::GetValues(const TValueProc& proc) {
    const PTypeInfo type = GetPropType();
    for (int32_t v = type->MinValue; v <= type->MaxValue; ++v) proc(GetEnumName(type, v));
}

void TEnumProperty::SetValue(const std::string& value) {
    // Only the names of the type's own range count, for a subrange too.
    const PTypeInfo type = GetPropType();
    const int v = GetEnumValue(type, value);
    // A negative result means the name was not found.
    if (v < 0 || v < type->MinValue || v > type->MaxValue) throw EPropertyError(SInvalidPropValue);
    SetOrdValue(v);
}
