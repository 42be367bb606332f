#pragma once
// Font character sets and their identifiers (ANSI_CHARSET ... OEM_CHARSET), one table for
// layouts and property editors.
#include <cstdint>
#include <span>
#include <string>

#include "controls/ColorIdents.h"

// The 18 character-set identifiers in their fixed order.
std::span<const TIdentMapEntry> CharsetIdentMap();
bool IdentToCharset(const std::string& ident, int32_t& charset);
bool CharsetToIdent(int32_t charset, std::string& ident);
