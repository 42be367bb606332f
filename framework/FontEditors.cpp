/*
 * Edits a font's name, its character set, or the font as a whole. The name and character set
 * editors offer value lists, from the screen's fonts and from an identifier table, while the whole
 * font is changed through a dialog.
 */
#include "framework/FontEditors.h"

#include <memory>

#include "controls/CharsetIdents.h"
#include "controls/Dialogs.h"
#include "controls/Forms.h"

constexpr int kFontHelpContext = 25000;

TPropertyAttributes TFontNameProperty::GetAttributes() {
    return {paValueList, paMultiSelect, paSortList, paRevertable};
}

void TFontNameProperty::GetValues(const TValueProc& proc) {
    TStrings* fonts = TheScreen().GetFonts();
    for (int i = 0; i < fonts->Count(); ++i) proc(fonts->Strings(i));
}

TPropertyAttributes TFontCharsetProperty::GetAttributes() { return {paValueList, paMultiSelect, paSortList}; }

std::string TFontCharsetProperty::GetValue() {
    const int32_t value = GetOrdValue();
    std::string ident;
    // Only the low byte picks the identifier, so 256 looks up the same entry as 0. Without a match
    // the full number is shown.
    return CharsetToIdent(value & 255, ident) ? ident : std::to_string(value);
}

void TFontCharsetProperty::GetValues(const TValueProc& proc) {
    for (const TIdentMapEntry& entry : CharsetIdentMap()) proc(entry.Name);
}

void TFontCharsetProperty::SetValue(const std::string& value) {
    int32_t charset = 0;
    // Text that is no identifier goes to the integer editor, so typed numbers work as well.
    if (IdentToCharset(value, charset))
        SetOrdValue(charset);
    else
        TIntegerProperty::SetValue(value);
}

TPropertyAttributes TFontProperty::GetAttributes() { return {paSubProperties, paDialog, paMultiSelect, paReadOnly}; }

void TFontProperty::Edit() {
    auto dialog = std::make_unique<TFontDialog>(nullptr);
    // A null reference, or one that is not a TFont, leaves the dialog with its initial font.
    if (auto* font = dynamic_cast<TFont*>(GetObjValue())) dialog->SetFont(font);
    dialog->SetHelpContext(kFontHelpContext);
    dialog->Options.Include(fdForceFontExist).Include(fdShowHelp);
    // The dialog is freed only on return, after SetObjValue has received its font.
    if (dialog->Execute()) SetObjValue(dialog->GetFont());
}
