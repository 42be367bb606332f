#pragma once
// Identifiers that stand for values of integer types (clRed for a colour, crArrow for a
// cursor), registered per type description so that readers and editors can convert both
// ways.
#include <cstdint>
#include <string>

#include "core/TypInfo.h"

using TIdentToInt = bool (*)(const std::string& ident, int32_t& value);
using TIntToIdent = bool (*)(int32_t value, std::string& ident);

void RegisterIntegerConsts(PTypeInfo type, TIdentToInt identToInt, TIntToIdent intToIdent);
// The converters registered for exactly this type description, or null.
TIdentToInt FindIdentToInt(PTypeInfo type);
TIntToIdent FindIntToIdent(PTypeInfo type);
