#pragma once
// Device contexts: memory DCs, selected objects, colours and modes, origins, clipping, saved states.
#include "windowing/GdiObjects.h"

// A memory DC starts with a 1x1 monochrome bitmap selected.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// Image pixels per logical pixel of what the DC draws on: the screen's device pixel ratio for
// a window, a scaled bitmap's scale, 1 otherwise (and for an unknown DC).
double GetDeviceScale(HDC dc);
// Returns the object it replaces (for a region: the region type, as an HGDIOBJ-sized value).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
inline constexpr int OBJ_CURRENT_PEN = 1;
inline constexpr int OBJ_CURRENT_BRUSH = 2;
inline constexpr int OBJ_CURRENT_FONT = 6;
inline constexpr int OBJ_CURRENT_BITMAP = 7;
HGDIOBJ GetCurrentObject(HDC dc, UINT type);

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

inline constexpr int R2_BLACK = 1;
inline constexpr int R2_NOTMERGEPEN = 2;
inline constexpr int R2_MASKNOTPEN = 3;
inline constexpr int R2_NOTCOPYPEN = 4;
inline constexpr int R2_MASKPENNOT = 5;
inline constexpr int R2_NOT = 6;
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_NOTMASKPEN = 8;
inline constexpr int R2_MASKPEN = 9;
inline constexpr int R2_NOTXORPEN = 10;
inline constexpr int R2_NOP = 11;
inline constexpr int R2_MERGENOTPEN = 12;
inline constexpr int R2_COPYPEN = 13;
inline constexpr int R2_MERGEPENNOT = 14;
inline constexpr int R2_MERGEPEN = 15;
inline constexpr int R2_WHITE = 16;
// Applies to pens and brushes of lines and shapes (not to text or blits).
int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);

inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;
int SetPolyFillMode(HDC dc, int mode);

inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);

// Device point = logical point - window origin + viewport origin.
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old);
BOOL GetViewportOrgEx(HDC dc, POINT* org);
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old);
BOOL GetWindowOrgEx(HDC dc, POINT* org);
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old);
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);

// Clipping; rectangles in logical coordinates, regions in device coordinates. Results are
// region types (NULLREGION, SIMPLEREGION, COMPLEXREGION, RGN_ERROR).
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
// A null region removes the clipping that was set; the region is copied.
int SelectClipRgn(HDC dc, HRGN region);
int GetClipBox(HDC dc, RECT* rect);
BOOL RectVisible(HDC dc, const RECT* rect);
BOOL PtVisible(HDC dc, int x, int y);

// Returns the saved state's level; RestoreDC with a negative level counts back from the last.
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int savedDC);
