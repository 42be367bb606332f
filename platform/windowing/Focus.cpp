// Keyboard focus, activation of top-level windows, mouse capture and key state.
#include <QTimer>
#include "windowing/Input.h"
#include "windowing/internal/Activation.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/InputContext.h"
#include "windowing/internal/WindowSystem.h"
#include "windowing/internal/WindowTree.h"

namespace {
// How long a window manager may take to report an activation we asked for; one that never
// comes must not swallow the user's own later.
constexpr qint64 reportDelayMs = 1000;

bool Contains(const WindowData* root, const WindowData* w) {
    for (; w; w = w->parent) {
        if (w == root) return true;
    }
    return false;
}

// The window manager hears of the active window once the messages being handled now are
// done: a window activated and left again meanwhile (the inspector before the main window
// at start-up) is never asked for, so no title bar flashes.
void RequestHostActivation() {
    auto& sys = Sys();
    if (sys.hostActivationPending) return;
    sys.hostActivationPending = true;
    QTimer::singleShot(0, sys.app.get(), [] {
        auto& sys = Sys();
        sys.hostActivationPending = false;
        WindowData* top = sys.active;
        if (!top || !Lookup(top) || !top->host || !top->host->isVisible() || top->host->isActiveWindow()) return;
        qCDebug(lcActivation) << "asking the window manager to activate" << top->host->windowTitle();
        QElapsedTimer asked;
        asked.start();
        sys.requestedActivations.emplace_back(top->host.get(), asked);
        top->host->activateWindow();
    });
}
}  // namespace

Q_LOGGING_CATEGORY(lcActivation, "oi.activation", QtWarningMsg)

bool CanActivate(const WindowData* top) {
    return !top->parent && !(top->style & WS_CHILD) && !(top->exStyle & WS_EX_NOACTIVATE) && IsVisible(top) &&
           !(top->style & WS_DISABLED);
}

void ActivateWindow(WindowData* top, WORD how, bool askHost) {
    auto& sys = Sys();
    if (sys.active == top) return;
    WindowData* old = sys.active;
    sys.active = top;
    if (old) {
        if (sys.focus && Contains(old, sys.focus)) {
            FinishComposition();
            WindowData* focus = sys.focus;
            sys.focus = nullptr;
            SendMessage(focus, WM_KILLFOCUS, WPARAM(0), 0);
        }
        SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(top));
    }
    if (top && Lookup(top) && sys.active == top) {
        PlaceTopLevel(top, nullptr);
        if (top->host) {
            top->host->BringToFront();
            if (askHost) RequestHostActivation();
        }
        SendMessage(top, WM_ACTIVATE, MAKEWPARAM(how, 0), reinterpret_cast<LPARAM>(old));
    }
}

void ActivationReportedByHost(HostWidget* host, WindowData* top) {
    auto& sys = Sys();
    auto& requested = sys.requestedActivations;
    std::erase_if(requested, [](const auto& r) { return r.second.elapsed() > reportDelayMs; });
    if (auto it = std::find_if(requested.begin(), requested.end(), [host](const auto& r) { return r.first == host; });
        it != requested.end()) {
        requested.erase(it);
        return;
    }
    // The window manager's own choice while one of ours is on its way (a window it focuses
    // as it maps it): ours comes after it, and following this one would ask again.
    if (!requested.empty() || sys.hostActivationPending) return;
    // A press in progress keeps the activation that it made.
    if (GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0 || GetKeyState(VK_MBUTTON) < 0) return;
    qCDebug(lcActivation) << "the window manager activated" << host->windowTitle();
    if (sys.active != top && CanActivate(top)) ActivateWindow(top, WA_ACTIVE, false);
}

void WindowHidden(WindowData* w) {
    auto& sys = Sys();
    // The focus leaves the hidden branch before another window is chosen: to the direct parent if
    // that is visible, otherwise to nothing.
    if (sys.focus && Contains(w, sys.focus)) SetFocus(w->parent && IsVisible(w->parent) ? w->parent : nullptr);
    if (sys.active == w) {
        WindowData* next = nullptr;
        for (WindowData* top : sys.topLevels) {
            if (top != w && CanActivate(top)) {
                next = top;
                break;
            }
        }
        // next is the first other top-level window that can be activated. If there is none it
        // stays null, and no window is active.
        ActivateWindow(next, WA_ACTIVE);
    }
}

HWND SetFocus(HWND hwnd) {
    auto& sys = Sys();
    WindowData* old = sys.focus;
    WindowData* w = nullptr;
    if (hwnd) {
        w = Lookup(hwnd);
        if (!w) return nullptr;
        WindowData* top = TopLevelOf(w);
        if (top != sys.active) {
            // A window that never activates (a child of the desktop) cannot take the focus.
            if (!CanActivate(top)) return nullptr;
            ActivateWindow(top, WA_ACTIVE);
            old = sys.focus;
        }
    }
    if (old == w) return old;
    FinishComposition();
    if (old) {
        SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(w), 0);
    }
    if (w && !Lookup(w)) return old;
    sys.focus = w;
    if (w) TopLevelOf(w)->lastFocus = w;
    if (w) SendMessage(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(Lookup(old) ? old : nullptr), 0);
    if (w && sys.focus == w) NotifyWinEvent(EVENT_OBJECT_FOCUS, w, CHILDID_SELF);
    return old;
}

HWND GetFocus() { return Sys().focus; }

HWND SetActiveWindow(HWND hwnd) {
    WindowData* old = Sys().active;
    WindowData* w = Lookup(hwnd);
    if (!w) return nullptr;
    WindowData* top = TopLevelOf(w);
    if (!CanActivate(top)) return nullptr;
    ActivateWindow(top, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow() { return Sys().active; }

void ReturnActivation(HWND active, HWND focus) {
    WindowData* top = Lookup(active);
    if (!top || !CanActivate(top)) return;
    // Still ours while the box showed: only the window manager has to hear of it again.
    if (Sys().active == top)
        RequestHostActivation();
    else
        ActivateWindow(top, WA_ACTIVE);
    WindowData* w = Lookup(focus);
    if (w && TopLevelOf(w) == top && IsVisible(w) && IsWindowEnabled(w)) SetFocus(w);
}

// SetActiveWindow returns null on failure but also when nothing was active before; the second test
// recognises that success.
BOOL SetForegroundWindow(HWND hwnd) { return SetActiveWindow(hwnd) != nullptr || GetActiveWindow() == hwnd; }

HWND SetCapture(HWND hwnd) {
    auto& sys = Sys();
    WindowData* old = sys.capture;
    WindowData* w = Lookup(hwnd);
    if (!w) return nullptr;
    sys.capture = w;
    // The new capture is already stored, so GetCapture in the handler names the new window.
    // Capturing again for the same window sends nothing.
    if (old && old != w) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(w));
    return old;
}

BOOL ReleaseCapture() {
    auto& sys = Sys();
    WindowData* old = sys.capture;
    sys.capture = nullptr;
    if (old) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return Sys().capture; }

BOOL GetCursorPos(POINT* p) {
    if (!p) return FALSE;
    *p = Sys().cursorPos;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    Sys().cursorPos = POINT{x, y};
    return TRUE;
}

short GetKeyState(int vk) {
    if (vk < 0 || vk > 255) return 0;
    const BYTE state = Sys().keyState[vk];
    // The down bit becomes the sign: 0x81 gives 0x8001, which is negative as a short, and tests
    // such as GetKeyState(VK_SHIFT) < 0 rely on that. The low bit is the toggle state.
    return short(((state & 0x80) ? 0x8000 : 0) | (state & 0x01));
}

short GetAsyncKeyState(int vk) { return GetKeyState(vk); }
