#pragma once
// The editor of events: its value is the handler name the designer gives for the event's
// method value; typing a name renames, picks or creates a handler through the designer.
#include "framework/PropertyEditor.h"

class TMethodProperty : public TPropertyEditor {
    OI_PROPERTY_EDITOR(TMethodProperty, TPropertyEditor)
public:
    bool AllEqual() override;
    // Shows the handler, or creates one under the default name when the event has none.
    void Edit() override;
    TPropertyAttributes GetAttributes() override;
    int32_t GetEditLimit() override;
    std::string GetValue() override;
    void GetValues(const TValueProc& proc) override;
    void SetValue(const std::string& value) override;
    // The handler name for an event without one: the component's name (or "Form" for the
    // designer's root) followed by the event's name without "On".
    virtual std::string GetDefaultMethodName();

    // The event's name without a leading "On" (in any letter case).
    std::string StripEventPrefix();

private:
    // Writes the method value the designer creates for `name` into every selected object.
    void CreateAndAssign(const std::string& name);
};
