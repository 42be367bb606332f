/*
 * Translates colours between stored integers and text, and lets the user pick one in a dialog.
 * Text goes through the identifier table first and falls back to numbers in both directions. Edit
 * also carries the custom colours from the settings store into the dialog and back.
 */
#include "framework/ColorEditor.h"

#include <memory>

#include "controls/ColorIdents.h"
#include "controls/Dialogs.h"
#include "core/NumberText.h"
#include "core/RegIniFile.h"

const char* const CustomColorsKey = "Software\\ObjInspDemo\\3.0\\Property Editors";

namespace {
constexpr const char* kSection = "Custom Colors";
constexpr int kColorHelpContext = 25010;
}  // namespace

TPropertyAttributes TColorProperty::GetAttributes() { return {paValueList, paDialog, paMultiSelect, paRevertable}; }

std::string TColorProperty::GetValue() {
    const int32_t value = GetOrdValue();
    std::string ident;
    // A colour without an identifier gets eight hexadecimal digits, so 18 shows as 0x00000012.
    return ColorToIdent(value, ident) ? ident : "0x" + IntToHex(value, 8);
}

void TColorProperty::GetValues(const TValueProc& proc) {
    for (const TIdentMapEntry& entry : ColorIdentMap()) proc(entry.Name);
}

void TColorProperty::SetValue(const std::string& value) {
    int32_t color = 0;
    if (IdentToColor(value, color))
        SetOrdValue(color);
    else
        TIntegerProperty::SetValue(value);
}

void TColorProperty::Edit() {
    // A null owner leaves the unique_ptr alone responsible for freeing the dialog, also when an
    // exception passes.
    auto dialog = std::make_unique<TColorDialog>(nullptr);
    std::unique_ptr<TRegIniFile> settings;
    try {
        settings = std::make_unique<TRegIniFile>(CustomColorsKey);
        settings->ReadSectionValues(kSection, *dialog->GetCustomColors());
    } catch (const std::exception&) {
        // Without readable custom colours the dialog simply starts without them.
    }
    dialog->SetColor(GetOrdValue());
    dialog->SetHelpContext(kColorHelpContext);
    dialog->Options = {cdShowHelp};
    // Cancelling leaves the property untouched, but the custom colours below are written back
    // either way.
    if (dialog->Execute()) SetOrdValue(dialog->GetColor());
    // Still null only when opening the store failed above. This second attempt is outside the try,
    // so a failure here reaches the caller.
    if (!settings) settings = std::make_unique<TRegIniFile>(CustomColorsKey);
    const TStrings& lines = *dialog->GetCustomColors();
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string line = lines.Strings(i);
        const size_t eq = line.find('=');
        // Entries have the form name=value; a line without the equals sign has no name to write
        // under.
        if (eq == std::string::npos) continue;
        const std::string name = line.substr(0, eq);
        settings->WriteString(kSection, name, lines.Values(name));
    }
}
