/*
 * Translates between identifiers and values by scanning a table from its start; the first match
 * wins, and without one the result is false and the output stays untouched.
 */
#include "controls/IdentMap.h"

#include "core/TextCase.h"

bool IdentToValue(std::span<const TIdentMapEntry> map, const std::string& ident, int32_t& value) {
    for (const TIdentMapEntry& e : map)
        if (SameText(ident, e.Name)) {
            value = e.Value;
            return true;
        }
    return false;
}

bool ValueToIdent(std::span<const TIdentMapEntry> map, int32_t value, std::string& ident) {
    for (const TIdentMapEntry& e : map)
        if (e.Value == value) {
            ident = e.Name;
            return true;
        }
    return false;
}
