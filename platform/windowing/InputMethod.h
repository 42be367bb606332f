#pragma once
// The input method's context of a window: where the composition window goes, in which font,
// and the text being composed. A composition belongs to the window that started it: that
// window gets WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION at each change, the text chosen as
// WM_CHAR and WM_IME_ENDCOMPOSITION, even once the focus has gone elsewhere. A focus move
// finishes the composition first, committing it into its window.
#include <string>
#include "windowing/GdiObjects.h"
#include "windowing/WinTypes.h"

struct InputContext;
using HIMC = InputContext*;

inline constexpr DWORD CFS_DEFAULT = 0x0000;
inline constexpr DWORD CFS_RECT = 0x0001;
inline constexpr DWORD CFS_POINT = 0x0002;
inline constexpr DWORD CFS_FORCE_POSITION = 0x0020;

// The composition window: CFS_DEFAULT leaves it at the caret; otherwise its top-left
// corner is ptCurrentPos, in the window's client coordinates.
struct COMPOSITIONFORM {
    DWORD dwStyle = CFS_DEFAULT;
    POINT ptCurrentPos{};
    RECT rcArea{};
};

// WM_IME_COMPOSITION's lParam and ImmGetCompositionString's index.
inline constexpr DWORD GCS_COMPSTR = 0x0008;
inline constexpr DWORD GCS_CURSORPOS = 0x0080;

HIMC ImmGetContext(HWND hwnd);
BOOL ImmReleaseContext(HWND hwnd, HIMC context);
BOOL ImmSetCompositionWindow(HIMC context, const COMPOSITIONFORM* form);
BOOL ImmGetCompositionWindow(HIMC context, COMPOSITIONFORM* form);
BOOL ImmSetCompositionFont(HIMC context, const LOGFONT* font);
// GCS_COMPSTR: the text being composed (UTF-8); GCS_CURSORPOS: the input method's cursor
// in it, in characters, as text.
std::string ImmGetCompositionString(HIMC context, DWORD index);

// ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0): the window's open composition
// is committed into it and ends, and the input method forgets it.
inline constexpr DWORD NI_COMPOSITIONSTR = 0x0015;
inline constexpr DWORD CPS_COMPLETE = 0x0001;
BOOL ImmNotifyIME(HIMC context, DWORD action, DWORD index, DWORD value);
