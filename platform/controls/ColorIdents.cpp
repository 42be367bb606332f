/*
 * Translates between colour values and their identifiers with one constant table, which is also
 * handed out whole for listing. Both lookups go through the shared helpers, so a colour added to
 * the table is known in both directions at once.
 */
#include "controls/ColorIdents.h"

#include "controls/IdentMap.h"

namespace {
// The order is visible to callers: ColorIdentMap hands the entries out in this sequence, and an
// earlier entry hides a later one with the same value.
constexpr TIdentMapEntry kColors[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
};
}  // namespace

// A view of static data, valid for as long as the program runs.
std::span<const TIdentMapEntry> ColorIdentMap() { return kColors; }
bool IdentToColor(const std::string& ident, int32_t& color) { return IdentToValue(kColors, ident, color); }
// A colour outside the table has no identifier, so the result must be checked before ident is
// used.
bool ColorToIdent(int32_t color, std::string& ident) { return ValueToIdent(kColors, color, ident); }
