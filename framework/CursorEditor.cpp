/*
 * Translates cursors between stored integers and text, trying the identifier table first and plain
 * decimal numbers second.
 */
#include "framework/CursorEditor.h"

#include "controls/CursorIdents.h"

TPropertyAttributes TCursorProperty::GetAttributes() { return {paValueList, paMultiSelect, paSortList, paRevertable}; }

std::string TCursorProperty::GetValue() {
    const int32_t value = GetOrdValue();
    std::string ident;
    return CursorToIdent(value, ident) ? ident : std::to_string(value);
}

void TCursorProperty::GetValues(const TValueProc& proc) {
    const auto map = CursorIdentMap();
    // Adding 1 to the index instead of subtracting 1 from the unsigned size keeps an empty map
    // from wrapping round to a huge bound.
    for (size_t i = 0; i + 1 < map.size(); ++i) proc(map[i].Name);
}

void TCursorProperty::SetValue(const std::string& value) {
    int32_t cursor = 0;
    if (IdentToCursor(value, cursor))
        SetOrdValue(cursor);
    else
        TIntegerProperty::SetValue(value);
}
