#pragma once
// The standard window classes: single-line edit, list box, drop-down-list combo box,
// buttons and group box, tab control. Each class is registered the first time any window
// class is looked up. Notifications go to the window that was the parent when the control
// was created (a control moved to the desktop keeps notifying it): WM_COMMAND with the
// control's identifier in the low word of wParam, the code in the high word and the
// control in lParam; the tab control sends WM_NOTIFY.
//
// Text is UTF-8. Positions inside an edit's text (EM_GETSEL, EM_SETSEL, EM_CHARFROMPOS,
// EM_POSFROMCHAR, the text limit) count characters (Unicode code points), not bytes;
// WM_GETTEXTLENGTH counts bytes, as the buffer for WM_GETTEXT needs them.
#include <string>
#include "windowing/Messages.h"

inline constexpr const char* WC_EDIT = "EDIT";
inline constexpr const char* WC_LISTBOX = "LISTBOX";
inline constexpr const char* WC_COMBOBOX = "COMBOBOX";
inline constexpr const char* WC_BUTTON = "BUTTON";
inline constexpr const char* WC_TABCONTROL = "SysTabControl32";

// Colours of a control: sent to its owner before painting with the control's DC in wParam
// and the control in lParam. The owner may set the DC's text and background colours and
// return the brush for the background; 0 keeps the system colours. An edit asks with
// WM_CTLCOLOREDIT (WM_CTLCOLORSTATIC when read-only or disabled), a list box and a combo
// box with WM_CTLCOLORLISTBOX, a button with WM_CTLCOLORBTN, a tab control with
// WM_CTLCOLORSTATIC.
inline constexpr UINT WM_CTLCOLOREDIT = 0x0133;
inline constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
inline constexpr UINT WM_CTLCOLORBTN = 0x0135;
inline constexpr UINT WM_CTLCOLORSTATIC = 0x0138;

inline constexpr UINT WM_CUT = 0x0300;
inline constexpr UINT WM_COPY = 0x0301;
inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT WM_CLEAR = 0x0303;
inline constexpr UINT WM_UNDO = 0x0304;

// Every control paints into the DC in wParam of WM_PAINT when one is given, without
// BeginPaint (so that a subclass can clip or prepare the DC first).

// Edit styles, messages and notifications.
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_NOHIDESEL = 0x0100;
inline constexpr DWORD ES_READONLY = 0x0800;

// wParam and lParam, when not 0, point to DWORDs that receive the start and end;
// the result holds both (start in the low word).
inline constexpr UINT EM_GETSEL = 0x00B0;
// Start -1 removes the selection; end -1 means the end of the text. The caret goes to the end.
inline constexpr UINT EM_SETSEL = 0x00B1;
// lParam: RECT* (the formatting rectangle, client coordinates).
inline constexpr UINT EM_GETRECT = 0x00B2;
inline constexpr UINT EM_SETRECT = 0x00B3;
inline constexpr UINT EM_SETRECTNP = 0x00B4;
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_GETMODIFY = 0x00B8;
inline constexpr UINT EM_SETMODIFY = 0x00B9;
inline constexpr UINT EM_REPLACESEL = 0x00C2;
// wParam: the most characters the user may enter; 0 for no practical limit.
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
inline constexpr UINT EM_CANUNDO = 0x00C6;
inline constexpr UINT EM_UNDO = 0x00C7;
inline constexpr UINT EM_EMPTYUNDOBUFFER = 0x00CD;
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;
// wParam: character index; result: client x in the low word, y in the high word (signed);
// the index of the end of the text gives the point behind the last character; -1 beyond.
inline constexpr UINT EM_POSFROMCHAR = 0x00D6;
// lParam: client point; result: the nearest character boundary (low word), line 0 (high word).
inline constexpr UINT EM_CHARFROMPOS = 0x00D7;

inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;
inline constexpr WORD EN_UPDATE = 0x0400;
inline constexpr WORD EN_MAXTEXT = 0x0501;

// List box styles, messages and notifications. An owner-drawn list (LBS_OWNERDRAWFIXED)
// measures its items once with WM_MEASUREITEM and sends WM_DRAWITEM for each item shown
// (itemAction ODA_DRAWENTIRE; itemState ODS_SELECTED, ODS_FOCUS, ODS_DISABLED), with the
// highlight colours set in the DC for the selected item; the owner draws the item and the
// list then draws the focus rectangle itself. LBN_ notifications need LBS_NOTIFY and report
// the user's changes only, not those made by messages.
inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
inline constexpr DWORD LBS_HASSTRINGS = 0x0040;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;

inline constexpr LRESULT LB_OKAY = 0;
inline constexpr LRESULT LB_ERR = -1;

// lParam: const char* (UTF-8). Without LBS_HASSTRINGS an owner-drawn list keeps lParam as
// the item's data instead.
inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_INSERTSTRING = 0x0181;
inline constexpr UINT LB_DELETESTRING = 0x0182;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETCURSEL = 0x0188;
// lParam: a buffer large enough for LB_GETTEXTLEN bytes and a terminating zero.
inline constexpr UINT LB_GETTEXT = 0x0189;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B;
// wParam: the index after which the search starts (-1: from the top), wrapping around;
// case-insensitive on the beginning of the items. LB_SELECTSTRING also selects the match.
inline constexpr UINT LB_SELECTSTRING = 0x018C;
inline constexpr UINT LB_GETTOPINDEX = 0x018E;
inline constexpr UINT LB_FINDSTRING = 0x018F;
inline constexpr UINT LB_SETTOPINDEX = 0x0197;
inline constexpr UINT LB_GETITEMRECT = 0x0198;
inline constexpr UINT LB_GETITEMDATA = 0x0199;
inline constexpr UINT LB_SETITEMDATA = 0x019A;
inline constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
inline constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
// Case-insensitive on the whole item.
inline constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
// lParam: client point; result: nearest item (low word), 1 in the high word when the point
// is outside the client area or below the last item.
inline constexpr UINT LB_ITEMFROMPOINT = 0x01A9;

inline constexpr WORD LBN_ERRSPACE = WORD(-2);
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;
inline constexpr WORD LBN_SETFOCUS = 4;
inline constexpr WORD LBN_KILLFOCUS = 5;

// Combo box (drop-down list style only), messages and notifications. The items live in a
// list box of the combo box's own that floats on the desktop while open; the focus stays on
// the combo box, which passes the keys on. CBN_SELCHANGE reports the user's changes of the
// selection (arrows while closed or open, a pick in the list), after the list closes for a
// pick; Escape restores the selection the list opened with.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;

inline constexpr LRESULT CB_OKAY = 0;
inline constexpr LRESULT CB_ERR = -1;
inline constexpr UINT CB_GETEDITSEL = 0x0140;
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_FINDSTRING = 0x014C;
inline constexpr UINT CB_SELECTSTRING = 0x014D;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
// wParam -1: the height of the closed face; otherwise of the items of the list.
inline constexpr UINT CB_SETITEMHEIGHT = 0x0153;
inline constexpr UINT CB_GETITEMHEIGHT = 0x0154;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
inline constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
// wParam: the most items the open list shows at once (at least 1); more scroll.
inline constexpr UINT CB_SETMINVISIBLE = 0x1701;
inline constexpr UINT CB_GETMINVISIBLE = 0x1702;

inline constexpr WORD CBN_SELCHANGE = 1;
inline constexpr WORD CBN_SETFOCUS = 3;
inline constexpr WORD CBN_KILLFOCUS = 4;
inline constexpr WORD CBN_DROPDOWN = 7;
inline constexpr WORD CBN_CLOSEUP = 8;
// The most items the open list shows at once unless CB_SETMINVISIBLE says otherwise.
inline constexpr int ComboDropDownCount = 8;

// Buttons: styles, messages, states and notifications.
inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_CHECKBOX = 0x0002;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
inline constexpr DWORD BS_GROUPBOX = 0x0007;
inline constexpr DWORD BS_OWNERDRAW = 0x000B;
inline constexpr DWORD BS_TYPEMASK = 0x000F;

inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
// wParam: the new BS_ type; lParam: redraw.
inline constexpr UINT BM_SETSTYLE = 0x00F4;
inline constexpr UINT BM_CLICK = 0x00F5;

inline constexpr LRESULT BST_UNCHECKED = 0x0000;
inline constexpr LRESULT BST_CHECKED = 0x0001;
inline constexpr LRESULT BST_PUSHED = 0x0004;
inline constexpr LRESULT BST_FOCUS = 0x0008;

inline constexpr WORD BN_CLICKED = 0;

// WM_GETDLGCODE answers of buttons, by which the dialog keys find them.
inline constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_BUTTON = 0x2000;

// Dialog keys. IsDialogMessage gives a WM_KEYDOWN of Enter to the default push button
// (BS_DEFPUSHBUTTON) of `dialog` and Escape to its button with the identifier IDCANCEL,
// unless the focused control asks for that key (WM_GETDLGCODE with DLGC_WANTALLKEYS);
// Enter on a focused push button presses that button. True when it took the message.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
BOOL IsDialogMessage(HWND dialog, MSG* msg);

// Tab control: styles, item record, messages and notifications.
inline constexpr DWORD TCS_FIXEDWIDTH = 0x0400;

inline constexpr UINT TCIF_TEXT = 0x0001;
inline constexpr UINT TCIF_PARAM = 0x0008;

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    // UTF-8; for TCM_GETITEM a buffer of cchTextMax bytes.
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

inline constexpr UINT TCM_FIRST = 0x1300;
inline constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
// wParam: index; lParam: TCITEM*.
inline constexpr UINT TCM_GETITEM = TCM_FIRST + 5;
inline constexpr UINT TCM_SETITEM = TCM_FIRST + 6;
inline constexpr UINT TCM_INSERTITEM = TCM_FIRST + 7;
inline constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
inline constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
// wParam: index; lParam: RECT* (client coordinates).
inline constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
inline constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
// Sends no notification; returns the previous selection.
inline constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
// wParam FALSE: turns a window rectangle into the display area; TRUE: the reverse.
inline constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;
// lParam: MAKELPARAM(width, height); returns the previous size the same way.
inline constexpr UINT TCM_SETITEMSIZE = TCM_FIRST + 41;

// Codes of WM_NOTIFY (lParam: NMHDR*). A non-zero answer to TCN_SELCHANGING keeps the tab.
inline constexpr UINT TCN_SELCHANGE = UINT(-551);
inline constexpr UINT TCN_SELCHANGING = UINT(-552);
