// Creating and destroying windows, and the tree of parents and children in z-order.
#include "windowing/internal/WindowTree.h"
#include <QSize>
#include <algorithm>
#include "core/ScopeGuards.h"
#include "windowing/internal/AccessibleRegistry.h"
#include "windowing/internal/CaretState.h"
#include "windowing/internal/GdiInternals.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/NonClientPaint.h"
#include "windowing/internal/TimerTable.h"
#include "windowing/internal/WindowSystem.h"

namespace {
constexpr int DefaultWidth = 400;
constexpr int DefaultHeight = 300;
// Counts default placements across the whole program.
int nextCascade = 0;

// The root counts as part of its own subtree, and a null window is in none.
bool InSubtree(const WindowData* w, const WindowData* root) {
    for (; w; w = w->parent) {
        if (w == root) return true;
    }
    return false;
}

void CollectSubtree(WindowData* w, std::vector<WindowData*>& out) {
    out.push_back(w);
    for (WindowData* child : w->children) CollectSubtree(child, out);
}

// WM_DESTROY goes to a window before its children; an exception is kept and the
// destruction goes on.
void SendDestroy(WindowData* w, std::exception_ptr& error) {
    try {
        SendMessage(w, WM_DESTROY, 0, 0);
    } catch (...) {
        // Only the first exception is kept; later ones are dropped.
        if (!error) error = std::current_exception();
    }
    // A copy, because handlers may change the child list while it is being walked.
    const std::vector<WindowData*> children = w->children;
    for (WindowData* child : children) SendDestroy(child, error);
}

// WM_NCDESTROY goes to the children first.
void SendNcDestroy(WindowData* w, std::exception_ptr& error) {
    const std::vector<WindowData*> children = w->children;
    for (WindowData* child : children) SendNcDestroy(child, error);
    try {
        SendMessage(w, WM_NCDESTROY, 0, 0);
    } catch (...) {
        if (!error) error = std::current_exception();
    }
}
}  // namespace

void DetachFromTree(WindowData* w) {
    auto& sys = Sys();
    // The list must be chosen before the parent is cleared, since the parent tells which one holds
    // the window.
    auto& siblings = w->parent ? w->parent->children : sys.topLevels;
    std::erase(siblings, w);
    if (!w->parent) RetireHost(w);
    w->parent = nullptr;
    LayoutChanged();
}

void AttachToTree(WindowData* w, WindowData* parent) {
    w->parent = parent;
    LayoutChanged();
    if (parent) {
        // A new child starts at the front, on top of its siblings.
        parent->children.insert(parent->children.begin(), w);
        return;
    }
    PlaceTopLevel(w, nullptr);
    AttachHost(w);
}

// Puts the window just under the given one, or at the front when none is given, then corrects the
// place so that topmost windows form one block at the front of the list.
void PlaceTopLevel(WindowData* w, WindowData* below) {
    auto& list = Sys().topLevels;
    // Erased before any iterator is taken, so none is left invalid.
    std::erase(list, w);
    auto it = list.begin();
    if (below) {
        it = std::find(list.begin(), list.end(), below);
        if (it != list.end()) ++it;
    }
    // Topmost windows stay above the others.
    const bool topmost = w->exStyle & WS_EX_TOPMOST;
    // With topmost A, B and normal C, D, the boundary is index 2. A topmost window asked to go
    // below C would get index 3 and is pulled back to 2; a normal one asked to go to the front
    // would get 0 and is pushed down to 2.
    if (topmost) {
        it = std::min(
            it, std::find_if(list.begin(), list.end(), [](WindowData* o) { return !(o->exStyle & WS_EX_TOPMOST); }));
    } else {
        it = std::max(
            it, std::find_if(list.begin(), list.end(), [](WindowData* o) { return !(o->exStyle & WS_EX_TOPMOST); }));
    }
    list.insert(it, w);
}

// Registers the window and links it into the tree before sending messages, so handlers can already
// use its handle. Returns null for an unknown class or parent, when a handler refuses creation, or
// when the window is gone by the end.
HWND CreateWindowEx(DWORD exStyle, const std::string& className, const std::string& windowName, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    auto& sys = Sys();
    WindowClass* cls = FindWindowClass(className);
    WindowData* parentData = parent ? Lookup(parent) : nullptr;
    if (!cls || (parent && !parentData)) return nullptr;
    if (x == CW_USEDEFAULT) {
        // Steps through 40, 64 and so on up to 208, then starts again at 40. A default x replaces
        // y too, just as a default width replaces the height below.
        x = y = 40 + 24 * (nextCascade++ % 8);
    }
    if (width == CW_USEDEFAULT) {
        width = DefaultWidth;
        height = DefaultHeight;
    }
    auto owned = std::make_unique<WindowData>();
    WindowData* w = owned.get();
    w->cls = cls;
    w->proc = cls->info.lpfnWndProc;
    // Visibility is held back until creation has succeeded; ShowWindow then sets it along with its
    // messages and repaint.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->instance = instance;
    // For a child the menu argument carries its numeric id.
    w->id = (style & WS_CHILD) ? LONG_PTR(reinterpret_cast<std::uintptr_t>(menu)) : 0;
    w->rect = QRect(x, y, std::max(0, width), std::max(0, height));
    sys.windows.emplace(w, std::move(owned));
    AttachToTree(w, parentData);

    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    // The handlers see the requested style, WS_VISIBLE included, although the window does not have
    // that bit yet.
    cs.style = LONG(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    {
        TScopeExit destroy(OnFailureOnly, [w] { DestroyWindow(w); });
        // Zero from WM_NCCREATE or -1 from WM_CREATE refuses the window. The lookup after each
        // message catches a handler that destroyed it, and DestroyWindow then simply returns
        // FALSE.
        if (!SendMessage(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) || !Lookup(w) ||
            SendMessage(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !Lookup(w)) {
            DestroyWindow(w);
            return nullptr;
        }
        NotifyClientGeometry(w, true, true);
        if (style & WS_VISIBLE) ShowWindow(w, SW_SHOW);
    }
    return Lookup(w) ? w : nullptr;
}

// Hides the window, sends the destroy messages through the subtree, then clears what still refers
// to those windows and frees them. The order matters: handlers need live windows, and the records
// may go only once no list or cached pointer leads to them.
BOOL DestroyWindow(HWND hwnd) {
    auto& sys = Sys();
    WindowData* w = Lookup(hwnd);
    if (!w || w->destroying) return FALSE;
    if (w->style & WS_VISIBLE)
        SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    std::vector<WindowData*> subtree;
    CollectSubtree(w, subtree);
    // Marks the whole subtree before any destroy message, so a handler calling DestroyWindow on
    // one of these windows gets FALSE and the walk keeps valid pointers.
    for (WindowData* d : subtree) d->destroying = true;
    if (sys.capture && InSubtree(sys.capture, w)) ReleaseCapture();
    if (sys.focus && InSubtree(sys.focus, w)) sys.focus = nullptr;
    if (sys.active && InSubtree(sys.active, w)) sys.active = nullptr;
    std::exception_ptr error;
    SendDestroy(w, error);
    SendNcDestroy(w, error);
    // Collected again because handlers may have added or moved windows since the first pass.
    subtree.clear();
    CollectSubtree(w, subtree);
    for (WindowData* d : subtree) {
        KillWindowTimers(d);
        CancelNonClientTracking(d);
        DestroyCaretOf(d);
        RemoveQueuedMessages(d);
        ReleaseWindowDCs(d);
        if (sys.lastPressWindow == d) sys.lastPressWindow = nullptr;
        // Cleared a second time, as a handler may have given focus, capture or activation back to
        // a dying window.
        if (sys.focus == d) sys.focus = nullptr;
        if (sys.capture == d) sys.capture = nullptr;
        if (sys.active == d) sys.active = nullptr;
    }
    // Surviving top-level windows may be owned by, or remember focus in, a window about to be
    // freed.
    for (WindowData* top : sys.topLevels) {
        if (std::find(subtree.begin(), subtree.end(), top->owner) != subtree.end()) top->owner = nullptr;
        if (std::find(subtree.begin(), subtree.end(), top->lastFocus) != subtree.end()) top->lastFocus = nullptr;
    }
    DetachFromTree(w);
    for (WindowData* d : subtree) {
        ForgetAccessibleWindow(d);
        if (d->host) RetireHost(d);
        // These cached lookups are raw pointers and would outlive the record erased below.
        if (sys.lastFound == d) sys.lastFound = nullptr;
        if (sys.foundBefore == d) sys.foundBefore = nullptr;
        sys.windows.erase(d);
    }
    // Passed on only after the cleanup, so a throwing handler does not leave a half-destroyed
    // window.
    if (error) std::rethrow_exception(error);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Lookup(hwnd) != nullptr; }

BOOL IsChild(HWND parent, HWND hwnd) {
    WindowData* p = Lookup(parent);
    WindowData* w = Lookup(hwnd);
    // Any depth of descent counts, but a window is not its own child.
    return p && w && w != p && InSubtree(w, p);
}

HWND GetParent(HWND hwnd) {
    WindowData* w = Lookup(hwnd);
    return w ? w->parent : nullptr;
}

HWND GetDesktopWindow() { return nullptr; }

HWND GetAncestor(HWND hwnd) {
    WindowData* w = Lookup(hwnd);
    return w ? TopLevelOf(w) : nullptr;
}

// Moves a window with its subtree. Its rectangle keeps its numbers, which from then on are
// relative to the new parent, or to the screen. Null is returned on failure and also when the
// window had no parent before.
HWND SetParent(HWND hwnd, HWND newParent) {
    WindowData* w = Lookup(hwnd);
    WindowData* p = newParent ? Lookup(newParent) : nullptr;
    // A new parent inside the window's own subtree would close the parent chain into a loop.
    if (!w || (newParent && !p) || (p && InSubtree(p, w))) return nullptr;
    WindowData* old = w->parent;
    const bool visible = IsVisible(w);
    // Done before detaching, because the old position depends on the old parent.
    if (visible && old) InvalidateScreenArea(TopLevelOf(old), QRect(OriginInTopLevel(w), w->rect.size()));
    DetachFromTree(w);
    // A child that becomes top-level is owned by its former top-level window; in other cases the
    // owner is cleared.
    w->owner = p || !old ? nullptr : TopLevelOf(old);
    AttachToTree(w, p);
    if (IsVisible(w)) InvalidateWholeWindow(w);
    return old;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
    WindowData* w = Lookup(hwnd);
    if (!w) return nullptr;
    if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    const auto& siblings = w->parent ? w->parent->children : Sys().topLevels;
    auto it = std::find(siblings.begin(), siblings.end(), w);
    switch (cmd) {
        case GW_HWNDFIRST: return siblings.front();
        case GW_HWNDLAST: return siblings.back();
        // Next means one place lower in the z-order and previous one place higher, with null at
        // either end.
        case GW_HWNDNEXT: return it + 1 == siblings.end() ? nullptr : *(it + 1);
        case GW_HWNDPREV: return it == siblings.begin() ? nullptr : *(it - 1);
        default: return nullptr;
    }
}
