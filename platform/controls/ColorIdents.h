#pragma once
// The colour identifiers (clBlack ... clNone), one table for layouts and property editors.
#include <cstdint>
#include <span>
#include <string>

#include "graphics/Colors.h"

struct TIdentMapEntry {
    int32_t Value;
    const char* Name;
};

// The 42 colour identifiers: the 16 plain colours, the 25 system colours by index, clNone.
std::span<const TIdentMapEntry> ColorIdentMap();
// Letters compared without regard to case; the first entry with the name wins.
bool IdentToColor(const std::string& ident, int32_t& color);
// The first entry with the value.
bool ColorToIdent(int32_t color, std::string& ident);
