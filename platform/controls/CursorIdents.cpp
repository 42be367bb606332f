/*
 * Converts cursor numbers to their identifier text and back through one constant table, so both
 * directions read the same pairs. The matching itself is done by the generic helpers of
 * IdentMap.h.
 */
#include "controls/CursorIdents.h"

#include "controls/IdentMap.h"

namespace {
constexpr TIdentMapEntry kCursors[] = {
    {crDefault, "crDefault"},
    {crArrow, "crArrow"},
    {crCross, "crCross"},
    {crIBeam, "crIBeam"},
    {crSizeNESW, "crSizeNESW"},
    {crSizeNS, "crSizeNS"},
    {crSizeNWSE, "crSizeNWSE"},
    {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"},
    {crHourGlass, "crHourGlass"},
    {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},
    {crHSplit, "crHSplit"},
    {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"},
    {crSQLWait, "crSQLWait"},
    {crNo, "crNo"},
    {crAppStart, "crAppStart"},
    {crHelp, "crHelp"},
    {crHandPoint, "crHandPoint"},
    {crSizeAll, "crSizeAll"},
    {crSize, "crSize"},
};
}  // namespace

// The span points into the constant table, which lasts as long as the program, so a caller may
// keep it.
std::span<const TIdentMapEntry> CursorIdentMap() { return kCursors; }
bool IdentToCursor(const std::string& ident, int32_t& cursor) { return IdentToValue(kCursors, ident, cursor); }
bool CursorToIdent(int32_t cursor, std::string& ident) { return ValueToIdent(kCursors, cursor, ident); }
