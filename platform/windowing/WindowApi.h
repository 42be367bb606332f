#pragma once
// Window classes, creating and destroying windows, the window tree, positions and window data.
#include <functional>
#include <memory>
#include <string>
#include "windowing/Messages.h"
#include "windowing/WindowStyles.h"

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    HINSTANCE hInstance = nullptr;
    HCURSOR hCursor = nullptr;
    // A brush, or (HBRUSH)(COLOR_xxx + 1) for a system colour; none leaves erasing to the window.
    HBRUSH hbrBackground = nullptr;
    std::string lpszClassName;
};

// Class names compare without regard to case. Registering a name twice fails (returns 0).
ATOM RegisterClass(const WNDCLASS& wc);
BOOL UnregisterClass(const std::string& className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, const std::string& className, WNDCLASS* out);
DWORD GetClassLong(HWND hwnd, int index);
inline constexpr int GCL_STYLE = -26;
inline constexpr int GCL_HCURSOR = -12;

// For a child window `menu` carries its identifier: (HMENU)(UINT_PTR)id.
HWND CreateWindowEx(DWORD exStyle, const std::string& className, const std::string& windowName, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
// Sends WM_DESTROY to the window and then to its children, WM_NCDESTROY to the children
// first; the handles are invalid afterwards.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
// Brings up the window system and the Qt application it rests on; every other call does so
// on first use. Code that shows Qt's own dialogs calls it first.
void InitializeWindowSystem();
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetParent(HWND hwnd);
// A parent of 0 is the desktop: the window becomes top-level and is shown by a host of its own.
HWND SetParent(HWND hwnd, HWND newParent);
HWND GetDesktopWindow();
// The top-level window that holds `hwnd` (itself when it is top-level).
HWND GetAncestor(HWND hwnd);

inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_CHILD = 5;
// Walks the z-order: siblings are listed from the top.
HWND GetWindow(HWND hwnd, UINT cmd);

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL ShowWindow(HWND hwnd, int cmd);
BOOL IsWindowVisible(HWND hwnd);
// Whether a top-level window is minimised.
BOOL IsIconic(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL BringWindowToTop(HWND hwnd);

// Screen coordinates.
BOOL GetWindowRect(HWND hwnd, RECT* rect);
// Origin (0, 0); borders and scroll bars are outside the client area.
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL ClientToScreen(HWND hwnd, POINT* p);
BOOL ScreenToClient(HWND hwnd, POINT* p);
// Returns the offset (low word x, high word y, both signed) that was added.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
// The deepest visible, enabled window at a screen point.
HWND WindowFromPoint(POINT p);
// The window rectangle that a client rectangle needs with the given styles.
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);

LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);
int GetDlgCtrlID(HWND hwnd);

BOOL SetWindowText(HWND hwnd, const std::string& text);
std::string GetWindowText(HWND hwnd);
int GetWindowTextLength(HWND hwnd);

// Named window properties.
BOOL SetProp(HWND hwnd, const std::string& name, void* data);
void* GetProp(HWND hwnd, const std::string& name);
void* RemoveProp(HWND hwnd, const std::string& name);

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// A window procedure that calls a bound function, so that an object can replace a
// window's procedure with one of its own methods. The entry's procedure is valid
// while the entry lives.
class WindowProcEntry {
public:
    using Handler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;
    explicit WindowProcEntry(Handler handler);
    ~WindowProcEntry();
    WindowProcEntry(const WindowProcEntry&) = delete;
    WindowProcEntry& operator=(const WindowProcEntry&) = delete;
    WNDPROC Proc() const { return FProc; }

private:
    Handler FHandler;
    std::size_t FSlot;
    WNDPROC FProc;
};
