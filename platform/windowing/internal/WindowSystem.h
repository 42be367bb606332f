#pragma once
// The window system's private state: window records, classes, the message queue and the
// input state. Qt types are used here and never in the public headers.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>
#include "windowing/Accessibility.h"
#include "windowing/MessageLoop.h"
#include "windowing/WindowApi.h"

class HostWidget;
class QAbstractNativeEventFilter;
class QueueWaker;
struct TimerTable;
struct CaretState;
struct CursorTable;
struct GdiTable;
struct ScrollTracking;
struct InputContext;

struct WindowClass {
    WNDCLASS info;
    ATOM atom = 0;
};

struct ScrollBarState {
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
};

struct WindowData {
    WindowData();
    ~WindowData();
    WindowClass* cls = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    std::string text;
    WindowData* parent = nullptr;
    // Z-order, topmost first.
    std::vector<WindowData*> children;
    // The window rectangle: in the parent's client coordinates, or on the screen for a top-level window.
    QRect rect;
    // Client coordinates.
    QRegion update;
    bool erasePending = false;
    bool framePending = false;
    bool destroying = false;
    // The client area last reported by WM_SIZE and WM_MOVE.
    QSize reportedClientSize{-1, -1};
    QPoint reportedClientPos{-1, -1};
    // Named properties: a window has one or two, so a list searched in order is quickest.
    std::vector<std::pair<std::string, void*>> props;
    ScrollBarState vscroll;
    ScrollBarState hscroll;
    // Only for a top-level window.
    std::unique_ptr<HostWidget> host;
    // The top-level window a child of the desktop floats for (its top-level before it was
    // made a child of the desktop); its host is the popup's anchor.
    WindowData* owner = nullptr;
    // The window in this top-level window that had the focus last: it gets it back when
    // the window is activated again.
    WindowData* lastFocus = nullptr;
    // Made when first asked for.
    std::unique_ptr<InputContext> ime;
    // NonClientMargins' last answer with what it was worked out from: good while the styles,
    // whether the window is top-level and (for a top-level window) the window manager's frames
    // stay as they were.
    struct MarginsMemo {
        DWORD style = 0;
        DWORD exStyle = 0;
        bool topLevel = false;
        bool valid = false;
        unsigned frames = 0;
        QMargins margins;
    };
    mutable MarginsMemo marginsMemo;
};

struct WindowSystem {
    WindowSystem();
    ~WindowSystem();

    // Declared first so that it is destroyed last, after every widget and timer.
    std::unique_ptr<QApplication> app;
    std::vector<std::unique_ptr<WindowClass>> classes;
    ATOM nextAtom = 0xC000;
    std::unordered_map<WindowData*, std::unique_ptr<WindowData>> windows;
    // The two windows last found in `windows`: one window takes most calls in a row (a paint
    // asks after its window at every primitive), or two take turns (a control and the owner it
    // notifies). Cleared when a window goes.
    WindowData* lastFound = nullptr;
    WindowData* foundBefore = nullptr;
    // Top-level windows in z-order, topmost first.
    std::vector<WindowData*> topLevels;

    std::deque<MSG> queue;
    bool quitPosted = false;
    int quitCode = 0;
    // GetMessage is waiting for the queue; the waker then leaves posted messages to it.
    bool getMessageWaiting = false;
    std::unique_ptr<QueueWaker> waker;
    ExceptionHandler exceptionHandler;
    MessageFilter messageFilter;

    WindowData* focus = nullptr;
    WindowData* active = nullptr;
    WindowData* capture = nullptr;
    // The window whose composition is open: the input method's events go there until it ends.
    WindowData* composing = nullptr;
    POINT cursorPos;
    BYTE keyState[256] = {};
    // The window of the last button press, for telling a double click of the same window.
    WindowData* lastPressWindow = nullptr;
    // Hosts we asked to be activated, with when we asked: until the window manager
    // reports them active, or a while has passed, their activation reports are echoes,
    // not the user's.
    std::vector<std::pair<HostWidget*, QElapsedTimer>> requestedActivations;
    // The window manager is to be asked to activate the active window once the messages
    // being handled now are done (Focus.cpp).
    bool hostActivationPending = false;
    // Window manager frames by kind of window (ManagedFrames.cpp): known once the window
    // manager answered the frame probe or framed a window of the kind.
    struct ManagedFrameRecord {
        QMargins frame;
        bool known = false;
    };
    std::map<std::pair<DWORD, DWORD>, ManagedFrameRecord> managedFrames;
    // The frame the window manager last put around a window of any kind: the guess for a
    // kind that it has not framed yet and whose probe it left unanswered.
    std::optional<QMargins> lastLearnedFrame;
    // Counts what was learned of the frames above, for NonClientMargins' memo.
    unsigned frameGeneration = 0;
    // The host that holds an injected button press (Qt's implicit grab).
    HostWidget* injectionGrab = nullptr;

    // Hosts of windows that are gone, deleted when no host event is being handled.
    std::vector<std::unique_ptr<HostWidget>> retiredHosts;
    int hostEventDepth = 0;

    std::unique_ptr<TimerTable> timers;
    std::unique_ptr<CaretState> caret;
    std::unique_ptr<CursorTable> cursors;
    std::unique_ptr<GdiTable> gdi;
    std::unique_ptr<ScrollTracking> scrollTracking;
    // On X: presses reported away from the pointer or beneath a stay-on-top window go to the
    // window the user pressed (PressRouting.cpp).
    std::unique_ptr<QAbstractNativeEventFilter> pressRouting;
    // Counts changes of where windows are and which of them show (LayoutChanged): what a
    // device context worked out about its window stays good while this stays the same.
    unsigned layoutGeneration = 0;
};

// The state, created with the QApplication (when there is none yet) on first use. Inline, as is
// Lookup's test of the window last found: both are asked at nearly every call.
inline WindowSystem& Sys() {
    static WindowSystem system;
    return system;
}
// The live window of a handle found in the window table, or nullptr.
WindowData* FindWindowData(HWND hwnd);
// The live window of a handle, or nullptr.
inline WindowData* Lookup(HWND hwnd) {
    if (hwnd && (hwnd == Sys().lastFound || hwnd == Sys().foundBefore)) return hwnd;
    return FindWindowData(hwnd);
}

// Geometry helpers (WindowGeometry.cpp).
inline bool IsTopLevel(const WindowData* w) { return w->parent == nullptr; }
WindowData* TopLevelOf(WindowData* w);
// Works the margins below out again and keeps them in the window's memo.
QMargins RefreshNonClientMargins(const WindowData* w);
// Border, edge and scroll bar widths around the client area. Asked at every geometry question
// of a window and of its ancestors, while what they follow from rarely changes.
inline QMargins NonClientMargins(const WindowData* w) {
    const WindowData::MarginsMemo& memo = w->marginsMemo;
    if (memo.valid && memo.style == w->style && memo.exStyle == w->exStyle && memo.topLevel == IsTopLevel(w) &&
        (!memo.topLevel || memo.frames == Sys().frameGeneration))
        return memo.margins;
    return RefreshNonClientMargins(w);
}
// The client rectangle in window coordinates.
inline QRect ClientRectInWindow(const WindowData* w) {
    const QMargins m = NonClientMargins(w);
    const int width = std::max(0, w->rect.width() - m.left() - m.right());
    const int height = std::max(0, w->rect.height() - m.top() - m.bottom());
    return QRect(m.left(), m.top(), width, height);
}
// The window's origin in its top-level window's coordinates (the host image's pixels).
QPoint OriginInTopLevel(const WindowData* w);
QPoint ScreenOrigin(const WindowData* w);
QPoint ClientScreenOrigin(const WindowData* w);
bool IsVisible(const WindowData* w);
bool IsEnabledChain(const WindowData* w);
// The part of the window (or of its client area) that shows, in top-level coordinates:
// clipped by its ancestors, overlapped siblings and its own children.
QRegion VisibleRegion(const WindowData* w, bool clientOnly);
// To be called on every change of a window's rectangle, styles, parent, z-order or
// visibility, and of the frames around top-level windows.
void LayoutChanged();

// Dispatching (MessageQueue.cpp).
// Runs a handler; an exception goes to the application's exception handler.
template <typename Fn>
void Guarded(Fn&& fn);
void ReportException(std::exception& e);
// Delivers input from the host: through the message filter, then to the window.
void DeliverInput(WindowData* w, UINT msg, WPARAM wParam, LPARAM lParam);
// Asks the loop to run the queue and painting soon.
void WakeQueue();
// Dispatches the posted messages and paints what is invalid.
void DispatchPending();
void RemoveQueuedMessages(WindowData* w);

// Painting (Painting.cpp).
void PaintPending();
void InvalidateScreenArea(WindowData* topLevel, const QRegion& area);
void InvalidateScreenArea(WindowData* topLevel, const QRect& area);
void InvalidateWholeWindow(WindowData* w);

template <typename Fn>
void Guarded(Fn&& fn) {
    try {
        fn();
    } catch (std::exception& e) {
        ReportException(e);
    }
}
