// Type descriptions of the controls' published enumerations, sets and events.
#include <climits>

#include "controls/Buttons.h"
#include "controls/ComCtrls.h"
#include "controls/ExtCtrls.h"
#include "controls/ListCtrls.h"

// Defines the function TypeInfo_Name, which builds its description on the first call and then
// returns the same address. Because building waits for a call, one description can use another, as
// the sets do, without depending on the order in which source files are initialised. The
// initialiser is variadic because braces do not protect commas from the preprocessor: the list in
// {"akLeft", "akTop"} would otherwise be split into separate macro arguments.
#define OI_CONTROL_TYPE(Name, ...)                 \
    PTypeInfo TypeInfo_##Name() {                  \
        static const TTypeInfo info = __VA_ARGS__; \
        return &info;                              \
    }

namespace {
// These element types stay local to this file, as they serve only as the bases of the sets
// TAnchors, TBorderIcons and TOwnerDrawState below, and have to be defined before them.
OI_CONTROL_TYPE(TAnchorKind, MakeEnumType("TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"}))
OI_CONTROL_TYPE(TBorderIcon, MakeEnumType("TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}))
OI_CONTROL_TYPE(TOwnerDrawStateFlag,
                MakeEnumType("TOwnerDrawStateFlag", {"odSelected", "odGrayed", "odDisabled", "odChecked", "odFocused"}))
}  // namespace

// Names are matched to values by position, so each list must keep the order of its C++
// enumeration: TAlignment runs taLeftJustify 0, taRightJustify 1, taCenter 2. TBorderStyle is the
// range 0 to 1 of the form border styles, bsNone and bsSingle, so inserting a name before them
// would shift it. Event types spell out the handler's parameters, including references such as
// char& through which a handler can change the caller's value.
OI_CONTROL_TYPE(TAlign, MakeEnumType("TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}))
OI_CONTROL_TYPE(TAnchors, MakeSetType("TAnchors", TypeInfo_TAnchorKind()))
OI_CONTROL_TYPE(TMouseEvent, MakeEventType<TObject*, TMouseButton, TShiftState, int, int>("TMouseEvent"))
OI_CONTROL_TYPE(TMouseMoveEvent, MakeEventType<TObject*, TShiftState, int, int>("TMouseMoveEvent"))
OI_CONTROL_TYPE(TKeyEvent, MakeEventType<TObject*, WORD&, TShiftState>("TKeyEvent"))
OI_CONTROL_TYPE(TKeyPressEvent, MakeEventType<TObject*, char&>("TKeyPressEvent"))

OI_CONTROL_TYPE(TFormBorderStyle, MakeEnumType("TFormBorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog",
                                                                    "bsToolWindow", "bsSizeToolWin"}))
OI_CONTROL_TYPE(TBorderStyle, MakeEnumSubrange("TBorderStyle", TypeInfo_TFormBorderStyle(), 0, 1))
OI_CONTROL_TYPE(TBorderIcons, MakeSetType("TBorderIcons", TypeInfo_TBorderIcon()))
OI_CONTROL_TYPE(TFormStyle, MakeEnumType("TFormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"}))
OI_CONTROL_TYPE(TPosition, MakeEnumType("TPosition", {"poDesigned", "poDefault", "poDefaultPosOnly",
                                                      "poDefaultSizeOnly", "poScreenCenter"}))
OI_CONTROL_TYPE(TCloseEvent, MakeEventType<TObject*, TCloseAction&>("TCloseEvent"))

OI_CONTROL_TYPE(TAlignment, MakeEnumType("TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}))
OI_CONTROL_TYPE(TBevelCut, MakeEnumType("TBevelCut", {"bvNone", "bvLowered", "bvRaised", "bvSpace"}))
OI_CONTROL_TYPE(TBevelWidth, MakeOrdinalType(tkInteger, "TBevelWidth", otSLong, 1, INT_MAX))
OI_CONTROL_TYPE(TBorderWidth, MakeOrdinalType(tkInteger, "TBorderWidth", otSLong, 0, INT_MAX))

OI_CONTROL_TYPE(TButtonLayout,
                MakeEnumType("TButtonLayout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}))
OI_CONTROL_TYPE(TBitBtnKind, MakeEnumType("TBitBtnKind", {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo",
                                                          "bkClose", "bkAbort", "bkRetry", "bkIgnore", "bkAll"}))
OI_CONTROL_TYPE(TNumGlyphs, MakeOrdinalType(tkInteger, "TNumGlyphs", otSByte, 1, 4))

OI_CONTROL_TYPE(TListBoxStyle, MakeEnumType("TListBoxStyle", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"}))
OI_CONTROL_TYPE(TOwnerDrawState, MakeSetType("TOwnerDrawState", TypeInfo_TOwnerDrawStateFlag()))
OI_CONTROL_TYPE(TDrawItemEvent, MakeEventType<TWinControl*, int, RECT, TOwnerDrawState>("TDrawItemEvent"))
OI_CONTROL_TYPE(TComboBoxStyle, MakeEnumType("TComboBoxStyle", {"csDropDown", "csSimple", "csDropDownList",
                                                                "csOwnerDrawFixed", "csOwnerDrawVariable"}))
OI_CONTROL_TYPE(TTabChangingEvent, MakeEventType<TObject*, bool&>("TTabChangingEvent"))
