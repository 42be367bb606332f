// Positions, sizes, z-order and visibility of windows, and mapping between coordinate spaces.
#include <algorithm>
#include "windowing/Input.h"
#include "windowing/internal/Activation.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/InputTranslation.h"
#include "windowing/internal/Minimize.h"
#include "windowing/internal/NonClient.h"
#include "windowing/internal/WindowSystem.h"
#include "windowing/internal/WindowTree.h"

namespace {
// The window's area in its top-level image, as far as its ancestors let it show.
// Each ancestor's origin follows from its child's on the way up.
QRect AreaShown(const WindowData* w) {
    // An empty rectangle stands for a hidden window, and InvalidateMoved relies on that when a
    // window appears or goes.
    if (!IsVisible(w)) return QRect();
    QPoint origin = OriginInTopLevel(w);
    QRect area(origin, w->rect.size());
    const WindowData* child = w;
    for (const WindowData* p = w->parent; p; child = p, p = p->parent) {
        const QRect client = ClientRectInWindow(p);
        // Undoes one step of OriginInTopLevel: a child origin of (14,40), less its place (10,10)
        // and the client offset (4,30), gives the parent's origin (0,0). This saves walking the
        // whole chain again for each ancestor.
        origin -= child->rect.topLeft() + client.topLeft();
        area &= client.translated(origin);
    }
    return area;
}

// Invalidates where a window was and where it is now: one rectangle where one holds the other.
void InvalidateMoved(WindowData* top, const QRect& before, const QRect& after) {
    // Emptiness is tested separately because contains answers false for a null rectangle.
    if (before.isEmpty() || after.contains(before))
        InvalidateScreenArea(top, after);
    else if (after.isEmpty() || before.contains(after))
        InvalidateScreenArea(top, before);
    else
        InvalidateScreenArea(top, QRegion(before) + after);
}

// The topmost bit is changed before the window is placed, since PlaceTopLevel reads it to choose
// the group the window belongs to. For a child the order is simply its place in the parent's list.
void Reorder(WindowData* w, HWND insertAfter) {
    if (insertAfter == HWND_TOPMOST)
        w->exStyle |= WS_EX_TOPMOST;
    else if (insertAfter == HWND_NOTOPMOST)
        w->exStyle &= ~WS_EX_TOPMOST;
    if (!w->parent) {
        WindowData* below = nullptr;
        if (insertAfter == HWND_BOTTOM)
            below = Sys().topLevels.empty() ? nullptr : Sys().topLevels.back();
        else if (WindowData* after = Lookup(insertAfter); after && !after->parent)
            below = after;
        PlaceTopLevel(w, below == w ? nullptr : below);
        return;
    }
    auto& siblings = w->parent->children;
    std::erase(siblings, w);
    // Taken after the erase, which invalidates older iterators. The front is the top of the
    // z-order, so the window goes there when neither branch below applies.
    auto it = siblings.begin();
    if (insertAfter == HWND_BOTTOM) {
        it = siblings.end();
    } else if (WindowData* after = Lookup(insertAfter); after && after->parent == w->parent) {
        it = std::find(siblings.begin(), siblings.end(), after) + 1;
    }
    siblings.insert(it, w);
}
}  // namespace

// Sends WM_SIZE and then WM_MOVE, each when the caller asks for it or when the client area differs
// from what was last reported. A change of margins alone can therefore cause a message. The
// reported value is stored before sending, so a nested call made by the handler compares against
// the new one.
void NotifyClientGeometry(WindowData* w, bool moved, bool sized) {
    const QRect client = ClientRectInWindow(w);
    const QPoint pos = w->rect.topLeft() + client.topLeft();
    if (sized || client.size() != w->reportedClientSize) {
        w->reportedClientSize = client.size();
        SendMessage(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.width(), client.height()));
    }
    // The WM_SIZE handler may have destroyed the window.
    if (Lookup(w) && (moved || pos != w->reportedClientPos)) {
        w->reportedClientPos = pos;
        SendMessage(w, WM_MOVE, 0, MAKELPARAM(pos.x(), pos.y()));
    }
}

// Offers the change to the window, applies it, repaints, updates the host, activates where allowed
// and finally reports the result. Handlers run at several of these points and may destroy the
// window, so it is looked up again before the later steps that need it.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags};
    // The current values replace ignored arguments, so the handler sees a real rectangle and the
    // code below can use it without testing the flags again.
    if (flags & SWP_NOMOVE) {
        pos.x = w->rect.x();
        pos.y = w->rect.y();
    }
    if (flags & SWP_NOSIZE) {
        pos.cx = w->rect.width();
        pos.cy = w->rect.height();
    }
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!Lookup(w)) return FALSE;
    // The handler may have edited the structure, so flags and rectangle are read back from it.
    flags = pos.flags;
    // Negative sizes become zero: a width of -5 is stored as 0.
    const QRect newRect(pos.x, pos.y, std::max(0, pos.cx), std::max(0, pos.cy));
    const bool moved = newRect.topLeft() != w->rect.topLeft();
    const bool sized = newRect.size() != w->rect.size();
    // Showing and hiding count only when the visible bit really changes, so a repeated request
    // raises no event and no repaint on that account.
    const bool showing = (flags & SWP_SHOWWINDOW) && !(w->style & WS_VISIBLE);
    const bool hiding = (flags & SWP_HIDEWINDOW) && (w->style & WS_VISIBLE);
    const bool zorder = !(flags & SWP_NOZORDER);

    WindowData* top = TopLevelOf(w);
    // Must be measured before the rectangle and the visible bit change, or the uncovered part of
    // the parent would not be repainted.
    const QRect before = w->parent ? AreaShown(w) : QRect();
    w->rect = newRect;
    if (zorder) Reorder(w, insertAfter);
    if (showing) w->style |= WS_VISIBLE;
    if (hiding) w->style &= ~WS_VISIBLE;
    if (flags & SWP_FRAMECHANGED) w->framePending = true;
    LayoutChanged();

    if (!(flags & SWP_NOREDRAW) && (moved || sized || showing || hiding || zorder || (flags & SWP_FRAMECHANGED))) {
        // A child is painted into its top-level window's image, so both its old and new areas need
        // repainting. A top-level image starts at the window's own corner, so a plain move or
        // z-order change leaves its content valid.
        if (w->parent)
            InvalidateMoved(top, before, AreaShown(w));
        else if (sized || showing || (flags & SWP_FRAMECHANGED))
            InvalidateWholeWindow(w);
    }
    if (!w->parent && w->host) w->host->Sync();
    if (hiding) WindowHidden(w);
    if (showing || hiding) NotifyWinEvent(showing ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, w, CHILDID_SELF);
    // Activation needs a visible top-level window that was just shown or reordered. A call that
    // only moves or resizes, with SWP_NOZORDER set, does not activate.
    if (!w->parent && IsVisible(w) && !(flags & SWP_NOACTIVATE) && (showing || zorder) && CanActivate(w))
        ActivateWindow(w, WA_ACTIVE);
    // Activation may have ended the window; the change itself was made, so the call still
    // succeeds.
    if (!Lookup(w)) return TRUE;

    // The flags now tell what actually changed, not what was asked: a move to the same place is
    // reported with SWP_NOMOVE.
    if (!moved) pos.flags |= SWP_NOMOVE;
    if (!sized) pos.flags |= SWP_NOSIZE;
    // Read from the window again because a handler may have moved it in a nested call.
    pos.x = w->rect.x();
    pos.y = w->rect.y();
    pos.cx = w->rect.width();
    pos.cy = w->rect.height();
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// Returns the window's own visible bit from before the call, whatever its ancestors show.
// WM_SHOWWINDOW is sent only when that bit is about to change.
BOOL ShowWindow(HWND hwnd, int cmd) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    const bool was = w->style & WS_VISIBLE;
    const bool show = cmd != SW_HIDE;
    if (show != was) {
        SendMessage(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (!Lookup(w)) return was;
    }
    // Restored before it is shown and activated, minimised after.
    if (cmd == SW_RESTORE || cmd == SW_SHOWNORMAL) SetMinimized(w, false);
    UINT flags = SWP_NOMOVE | SWP_NOSIZE;
    // Hiding, children and the non-activating commands leave z-order and activation alone. Other
    // commands raise a top-level window and may activate it, even if it was visible already.
    if (!show)
        flags |= SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER;
    else if (cmd == SW_SHOWNA || cmd == SW_SHOWNOACTIVATE || cmd == SW_MINIMIZE || w->parent)
        flags |= SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER;
    else
        flags |= SWP_SHOWWINDOW;
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, flags);
    if (cmd == SW_MINIMIZE && Lookup(w)) SetMinimized(w, true);
    return was;
}

BOOL IsWindowVisible(HWND hwnd) {
    WindowData* w = Lookup(hwnd);
    return w && IsVisible(w);
}

// Returns whether the window was disabled before, and sends nothing if the state stays the same.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    const bool wasDisabled = w->style & WS_DISABLED;
    if (wasDisabled == !enable) return wasDisabled;
    if (!enable) {
        // Sent while the window is still enabled, so the handler can end its current mode before
        // the bit is set.
        SendMessage(hwnd, WM_CANCELMODE, 0, 0);
        if (!Lookup(w)) return wasDisabled;
        w->style |= WS_DISABLED;
        // Walks up from the focus window, so focus is dropped also when it sits in a descendant of
        // the disabled window.
        for (WindowData* f = Sys().focus; f; f = f->parent) {
            if (f == w) {
                SetFocus(nullptr);
                break;
            }
        }
    } else {
        w->style &= ~WS_DISABLED;
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    if (Lookup(w)) NotifyStateChange(hwnd, CHILDID_SELF, STATE_SYSTEM_UNAVAILABLE);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    WindowData* w = Lookup(hwnd);
    // Looks at the window's own bit only; IsEnabledChain also asks the ancestors.
    return w && !(w->style & WS_DISABLED);
}

// Without SWP_NOACTIVATE, raising a visible top-level window can also activate it.
BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    WindowData* w = Lookup(hwnd);
    if (!w || !rect) return FALSE;
    const QPoint o = ScreenOrigin(w);
    *rect = RECT{o.x(), o.y(), o.x() + w->rect.width(), o.y() + w->rect.height()};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    WindowData* w = Lookup(hwnd);
    if (!w || !rect) return FALSE;
    const QRect c = ClientRectInWindow(w);
    *rect = RECT{0, 0, c.width(), c.height()};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* p) {
    WindowData* w = Lookup(hwnd);
    if (!w || !p) return FALSE;
    const QPoint o = ClientScreenOrigin(w);
    p->x += o.x();
    p->y += o.y();
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* p) {
    WindowData* w = Lookup(hwnd);
    if (!w || !p) return FALSE;
    const QPoint o = ClientScreenOrigin(w);
    p->x -= o.x();
    p->y -= o.y();
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    WindowData* f = Lookup(from);
    WindowData* t = Lookup(to);
    // A handle that finds no window stands for the screen. From a client origin of (100,50) to one
    // of (30,20) the offset is (70,30), so point (5,5) becomes (75,35).
    const QPoint offset = (f ? ClientScreenOrigin(f) : QPoint()) - (t ? ClientScreenOrigin(t) : QPoint());
    for (UINT i = 0; i < count; ++i) {
        points[i].x += offset.x();
        points[i].y += offset.y();
    }
    return int(MAKELPARAM(offset.x(), offset.y()));
}

HWND WindowFromPoint(POINT p) {
    // The list runs from top to bottom, so the first visible window holding the point decides, and
    // HitTarget gets the point relative to that window's corner.
    for (WindowData* top : Sys().topLevels) {
        if (IsVisible(top) && top->rect.contains(QPoint(p.x, p.y)))
            return HitTarget(top, QPoint(p.x, p.y) - top->rect.topLeft());
    }
    return nullptr;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD exStyle) {
    if (!rect) return FALSE;
    // Grows a client rectangle by the same margins a real window gets; a style without WS_CHILD is
    // measured as top-level. The menu argument is ignored.
    const QMargins m = MarginsFor(style, exStyle, !(style & WS_CHILD));
    *rect = RECT{rect->left - m.left(), rect->top - m.top(), rect->right + m.right(), rect->bottom + m.bottom()};
    return TRUE;
}
