#pragma once
// Access to the host that shows top-level windows: input injected exactly where real input
// arrives (as Qt events sent to the host widget), screenshots and what the host shows.
#include <string>
#include "windowing/WinTypes.h"

inline constexpr UINT MOD_ALT = 0x0001;
inline constexpr UINT MOD_CONTROL = 0x0002;
inline constexpr UINT MOD_SHIFT = 0x0004;

enum class MouseAction { Press, Release, Move, DoubleClick, Wheel };
// Sends a mouse event at a screen point to the host under it (while a button injected
// earlier is held: to the host that got the press, as Qt does). `button` is VK_LBUTTON,
// VK_RBUTTON or VK_MBUTTON (ignored for Move and Wheel); `delta` is the wheel's turn in
// WHEEL_DELTA units. False when no host is there.
BOOL InjectMouse(MouseAction action, POINT screen, int button, UINT modifiers, int delta = 0);

enum class KeyAction { Press, Release };
// Sends a key event (virtual-key code, MOD_xxx flags and the text it types) to the host of
// the active window.
BOOL InjectKey(KeyAction action, int vk, UINT modifiers, const std::string& text);
// Sends an input-method commit of the text to the host of the active window.
BOOL InjectInputMethodCommit(const std::string& text);
// Asks the host of a top-level window to close, as the window manager does when the user
// clicks the frame's close button. False when the window has no host.
BOOL InjectClose(HWND hwnd);

// Writes the image of the window's top-level host, cut to the window's rectangle, as PNG.
BOOL SaveWindowImage(HWND hwnd, const std::string& path);

// What kind of window the host asks the window manager for: a popup is left alone by it
// (not moved, decorated or focused).
enum class HostKind { Normal, Tool, Dialog, Popup };

// What the host of a top-level window shows.
struct HostState {
    bool shown = false;
    // How often the host has been shown: a window whose flags change while it shows keeps
    // its native window, so this counts only the program's own showing.
    int shows = 0;
    bool frameless = false;
    HostKind kind = HostKind::Normal;
    bool stayOnTop = false;
    bool acceptsFocus = true;
    bool minimizeButton = false;
    bool maximizeButton = false;
    // The window manager offers no resizing.
    bool fixedSize = false;
    // The client area inside the window manager's frame, on the screen.
    RECT geometry;
    // The screen's device pixel ratio that the window's image is made for, and the image's
    // size in its own pixels (the whole window, frame included).
    double ratio = 1;
    SIZE imageSize{};
};
// False when the window is not top-level.
BOOL GetHostState(HWND hwnd, HostState* state);
