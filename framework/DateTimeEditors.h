#pragma once
// Editors of date-time numbers shown as a date, a time, or both, in the locale's formats.
#include "framework/PropertyEditor.h"

class TDateProperty : public TPropertyEditor {
    OI_PROPERTY_EDITOR(TDateProperty, TPropertyEditor)
public:
    std::string GetValue() override;
    void SetValue(const std::string& value) override;
};

class TTimeProperty : public TPropertyEditor {
    OI_PROPERTY_EDITOR(TTimeProperty, TPropertyEditor)
public:
    std::string GetValue() override;
    void SetValue(const std::string& value) override;
};

class TDateTimeProperty : public TPropertyEditor {
    OI_PROPERTY_EDITOR(TDateTimeProperty, TPropertyEditor)
public:
    std::string GetValue() override;
    void SetValue(const std::string& value) override;
};
