#pragma once
// Window device contexts, update regions and WM_PAINT.
#include "windowing/WinTypes.h"

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint;
};

// A DC on the window's client area (GetWindowDC: the whole window); drawing shows at once.
// GetDC(nullptr) gives a screen DC for measuring; what is drawn on it is not shown.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
HWND WindowFromDC(HDC dc);

// Sends WM_ERASEBKGND when erasing is pending, validates the update region and clips to it.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

// Client coordinates; a null rectangle means the whole client area.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
// Sends WM_PAINT (and WM_NCPAINT for a changed frame) now when the window has something to paint.
BOOL UpdateWindow(HWND hwnd);

// Moves what the client area (or `area` in it, client coordinates; null: all of it) shows by
// (dx, dy) pixels and invalidates, without erasing, only what no shown pixel moved into; a
// pending update region moves along. Child windows stay where they are.
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* area);

inline constexpr UINT RDW_INVALIDATE = 0x0001;
inline constexpr UINT RDW_ERASE = 0x0004;
inline constexpr UINT RDW_VALIDATE = 0x0008;
inline constexpr UINT RDW_FRAME = 0x0400;
inline constexpr UINT RDW_ALLCHILDREN = 0x0080;
inline constexpr UINT RDW_UPDATENOW = 0x0100;
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);
