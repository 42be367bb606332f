#pragma once
// Looking values and identifiers up in a fixed identifier table.
#include <span>
#include <string>

#include "controls/ColorIdents.h"

bool IdentToValue(std::span<const TIdentMapEntry> map, const std::string& ident, int32_t& value);
bool ValueToIdent(std::span<const TIdentMapEntry> map, int32_t value, std::string& ident);
