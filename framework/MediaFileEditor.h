#pragma once
// The editor of a media player's file name: text, or a file chosen in the open dialog.
#include "framework/StringEditor.h"

class TMPFilenameProperty : public TStringProperty {
    OI_PROPERTY_EDITOR(TMPFilenameProperty, TStringProperty)
public:
    void Edit() override;
    TPropertyAttributes GetAttributes() override;
};
