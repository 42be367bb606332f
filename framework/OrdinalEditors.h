/*
 * Three editors of 32-bit ordinals share a base that compares values and checks ranges; each adds
 * its own translation between text and number.
 */
#pragma once
// Editors of ordinal values: integers, characters and enumerations.
#include "framework/PropertyEditor.h"

class TOrdinalProperty : public TPropertyEditor {
    OI_PROPERTY_EDITOR(TOrdinalProperty, TPropertyEditor)
public:
    bool AllEqual() override;
    int32_t GetEditLimit() override;

protected:
    // Raises EPropertyError when `value` lies outside the range of the property's type.
    void CheckRange(int32_t value) const;
};

class TIntegerProperty : public TOrdinalProperty {
    OI_PROPERTY_EDITOR(TIntegerProperty, TOrdinalProperty)
public:
    std::string GetValue() override;
    void SetValue(const std::string& value) override;
};

// Text is a single character, or "#" followed by a character code.
class TCharProperty : public TOrdinalProperty {
    OI_PROPERTY_EDITOR(TCharProperty, TOrdinalProperty)
public:
    std::string GetValue() override;
    void SetValue(const std::string& value) override;
};

// The value list holds the names from MinValue to MaxValue. With paSortList set, the inherited
// Edit steps through them in sorted order, not by ordinal.
class TEnumProperty : public TOrdinalProperty {
    OI_PROPERTY_EDITOR(TEnumProperty, TOrdinalProperty)
public:
    TPropertyAttributes GetAttributes() override;
    std::string GetValue() override;
    void GetValues(const TValueProc& proc) override;
    void SetValue(const std::string& value) override;
};
