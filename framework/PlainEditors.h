#pragma once
// Editors that differ from the basic ones only in their attributes.
#include "framework/OrdinalEditors.h"
#include "framework/StringEditor.h"

// A tab order belongs to one control, so it is not offered for several.
class TTabOrderProperty : public TIntegerProperty {
    OI_PROPERTY_EDITOR(TTabOrderProperty, TIntegerProperty)
public:
    TPropertyAttributes GetAttributes() override;
};

// A caption is written on every keystroke.
class TCaptionProperty : public TStringProperty {
    OI_PROPERTY_EDITOR(TCaptionProperty, TStringProperty)
public:
    TPropertyAttributes GetAttributes() override;
};
