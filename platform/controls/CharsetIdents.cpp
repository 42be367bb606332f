/*
 * Translates between character set numbers and their identifiers by searching one constant table
 * in either direction.
 */
#include "controls/CharsetIdents.h"

#include "controls/IdentMap.h"

namespace {
// Numbers and names each occur once, so both directions have a single answer.
constexpr TIdentMapEntry kCharsets[] = {
    {0, "ANSI_CHARSET"},          {1, "DEFAULT_CHARSET"},   {2, "SYMBOL_CHARSET"},    {77, "MAC_CHARSET"},
    {128, "SHIFTJIS_CHARSET"},    {129, "HANGEUL_CHARSET"}, {130, "JOHAB_CHARSET"},   {134, "GB2312_CHARSET"},
    {136, "CHINESEBIG5_CHARSET"}, {161, "GREEK_CHARSET"},   {162, "TURKISH_CHARSET"}, {177, "HEBREW_CHARSET"},
    {178, "ARABIC_CHARSET"},      {186, "BALTIC_CHARSET"},  {204, "RUSSIAN_CHARSET"}, {222, "THAI_CHARSET"},
    {238, "EASTEUROPE_CHARSET"},  {255, "OEM_CHARSET"},
};
}  // namespace

// The span views the static table, so it stays valid and callers need not copy it.
std::span<const TIdentMapEntry> CharsetIdentMap() { return kCharsets; }

bool IdentToCharset(const std::string& ident, int32_t& charset) { return IdentToValue(kCharsets, ident, charset); }

bool CharsetToIdent(int32_t charset, std::string& ident) { return ValueToIdent(kCharsets, charset, ident); }
