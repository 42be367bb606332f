#pragma once
// Editors of font names, character sets and whole fonts.
#include "framework/ClassEditor.h"
#include "framework/OrdinalEditors.h"
#include "framework/StringEditor.h"

// Offers the screen's font names.
class TFontNameProperty : public TStringProperty {
    OI_PROPERTY_EDITOR(TFontNameProperty, TStringProperty)
public:
    TPropertyAttributes GetAttributes() override;
    void GetValues(const TValueProc& proc) override;
};

// Shows and takes the character-set identifiers; other numbers 0..255 as they are.
class TFontCharsetProperty : public TIntegerProperty {
    OI_PROPERTY_EDITOR(TFontCharsetProperty, TIntegerProperty)
public:
    TPropertyAttributes GetAttributes() override;
    std::string GetValue() override;
    void GetValues(const TValueProc& proc) override;
    void SetValue(const std::string& value) override;
};

// Sub-properties as any object, and the font dialog.
class TFontProperty : public TClassProperty {
    OI_PROPERTY_EDITOR(TFontProperty, TClassProperty)
public:
    void Edit() override;
    TPropertyAttributes GetAttributes() override;
};
