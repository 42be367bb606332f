/*
 * Numbers the cursor shapes as 16-bit values, 0 for the default and negative for the others, and
 * declares lookups between numbers and identifiers in both directions.
 */
#pragma once
// Cursor values and their identifiers (crDefault ... crSize), one table for layouts and
// property editors.
#include <cstdint>
#include <span>
#include <string>

#include "controls/ColorIdents.h"

using TCursor = int16_t;

// The values run without gaps from 0 to -22, which makes 23; leaving out crNone gives the 22
// identifiers of the table.
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSize = -5;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crMultiDrag = -16;
inline constexpr TCursor crSQLWait = -17;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;

// The 22 cursor identifiers; crNone (-1) has none, crSize comes last.
std::span<const TIdentMapEntry> CursorIdentMap();
// The number is 32 bits wide here but TCursor holds 16, so it must lie within -32768 to 32767 to
// survive being stored as one.
bool IdentToCursor(const std::string& ident, int32_t& cursor);
bool CursorToIdent(int32_t cursor, std::string& ident);
