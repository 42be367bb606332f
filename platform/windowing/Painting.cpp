// Update regions, WM_PAINT and WM_NCPAINT, window DCs and presenting on the host.
#include "windowing/Painting.h"

#include <cstring>
#include "windowing/internal/DeviceScale.h"
#include "windowing/internal/GdiInternals.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/WindowSystem.h"

namespace {
bool HasFrame(const WindowData* w) { return !NonClientMargins(w).isNull(); }

// A present `paintRegion` limits the DC to that region, even an empty one; BeginPaint passes one,
// while GetDC and GetWindowDC pass none.
HDC NewWindowDC(WindowData* w, bool whole, std::optional<QRegion> paintRegion) {
    auto d = std::make_unique<DeviceContextData>();
    d->kind = DcKind::Window;
    d->window = w;
    d->wholeWindow = whole;
    d->paintRegion = std::move(paintRegion);
    d->state = DefaultState();
    return AddDC(std::move(d));
}

// Paints a window and then its children from the bottom of the z-order up.
void PaintTree(WindowData* w, bool& painted) {
    if (!(w->style & WS_VISIBLE)) return;
    if (w->framePending) {
        // Cleared before sending, so a frame marked dirty again by the handler stays pending for
        // the next pass.
        w->framePending = false;
        painted = true;
        Guarded([w] { SendMessage(w, WM_NCPAINT, 1, 0); });
    }
    // The WM_NCPAINT handler may have destroyed the window, so it is looked up again before its
    // fields are read.
    if (!Lookup(w)) return;
    if (!w->update.isEmpty()) {
        painted = true;
        Guarded([w] { SendMessage(w, WM_PAINT, 0, 0); });
        // A procedure that does not validate would be asked again forever.
        if (Lookup(w)) {
            w->update = QRegion();
            w->erasePending = false;
        }
    }
    if (!Lookup(w)) return;
    // A copy, since handlers may create, destroy or restack children meanwhile. The front of
    // `children` is the top of the z-order, so reading it backwards paints the bottom window
    // first.
    const std::vector<WindowData*> children(w->children.rbegin(), w->children.rend());
    for (WindowData* child : children) {
        // Skips a child that an earlier sibling's handler destroyed or moved to another parent.
        if (Lookup(child) && child->parent == w) PaintTree(child, painted);
    }
}

// `origin` is the window's place in its top-level image, handed down the tree rather than
// worked out again for every window. `Area` is a QRegion, or a QRect where the area is one
// rectangle (a window shown, hidden or moved within its area), which needs no region arithmetic
// until it meets a window's update region.
QRect Meet(const QRect& area, const QRect& rect) { return area & rect; }
QRegion Meet(const QRegion& area, const QRect& rect) { return area & rect; }
const QRect& Bounds(const QRect& area) { return area; }
QRect Bounds(const QRegion& area) { return area.boundingRect(); }

// `area` and `origin` stay in top-level image coordinates all the way down; only the update region
// is kept in client coordinates. A child at (10, 20) in a client area that starts at (5, 30) gets
// the origin (15, 50).
template <typename Area>
void InvalidateInTree(WindowData* w, const Area& area, QPoint origin) {
    if (!(w->style & WS_VISIBLE)) return;
    const QRect whole(origin, w->rect.size());
    // Ends the descent for the whole subtree, so an area that misses a window costs nothing for
    // its children.
    if (!area.intersects(whole)) return;
    const QRect client = ClientRectInWindow(w).translated(origin);
    // An area inside the client, the usual case, needs no region arithmetic.
    const bool withinClient = client.contains(Bounds(area));
    // The frame is repainted only when the area touches the window outside its client rectangle.
    if (!withinClient && HasFrame(w) && !QRegion(Meet(area, whole)).subtracted(client).isEmpty())
        w->framePending = true;
    const Area inClient = withinClient ? area : Meet(area, client);
    if (!inClient.isEmpty()) {
        w->update += inClient.translated(-client.topLeft());
        w->erasePending = true;
    }
    for (WindowData* child : w->children) InvalidateInTree(child, area, client.topLeft() + child->rect.topLeft());
}

QRect FullClient(const WindowData* w) { return QRect(QPoint(0, 0), ClientRectInWindow(w).size()); }
}  // namespace

void InvalidateScreenArea(WindowData* topLevel, const QRegion& area) {
    InvalidateInTree(topLevel, area, OriginInTopLevel(topLevel));
    WakeQueue();
}

void InvalidateScreenArea(WindowData* topLevel, const QRect& area) {
    InvalidateInTree(topLevel, area, OriginInTopLevel(topLevel));
    WakeQueue();
}

// Visibility is not checked here: a hidden window keeps its update region, as PaintTree passes it
// over until it has WS_VISIBLE.
void InvalidateWholeWindow(WindowData* w) {
    if (HasFrame(w)) w->framePending = true;
    w->update = FullClient(w);
    w->erasePending = true;
    for (WindowData* child : w->children) InvalidateWholeWindow(child);
    WakeQueue();
}

void PaintPending() {
    // Painting one window may invalidate another, hence several passes. The limit keeps a window
    // that invalidates something at each paint from holding the caller forever; what is left stays
    // pending for the next call.
    for (int pass = 0; pass < 4; ++pass) {
        bool painted = false;
        const std::vector<WindowData*> tops = Sys().topLevels;
        for (WindowData* top : tops) {
            if (Lookup(top)) PaintTree(top, painted);
        }
        if (!painted) break;
    }
}

HDC GetDC(HWND hwnd) {
    if (!hwnd) {
        auto d = std::make_unique<DeviceContextData>();
        d->kind = DcKind::Screen;
        d->state = DefaultState();
        return AddDC(std::move(d));
    }
    WindowData* w = Lookup(hwnd);
    return w ? NewWindowDC(w, false, std::nullopt) : nullptr;
}

HDC GetWindowDC(HWND hwnd) {
    WindowData* w = Lookup(hwnd);
    return w ? NewWindowDC(w, true, std::nullopt) : nullptr;
}

// Frees window and screen DCs and refuses memory DCs. The window argument plays no part, since the
// DC alone identifies what to free.
int ReleaseDC(HWND, HDC dc) {
    DeviceContextData* d = LookupDC(dc);
    if (!d || d->kind == DcKind::Memory) return 0;
    RemoveDC(d);
    return 1;
}

HWND WindowFromDC(HDC dc) {
    DeviceContextData* d = LookupDC(dc);
    return d ? d->window : nullptr;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    WindowData* w = Lookup(hwnd);
    if (!w || !ps) return nullptr;
    const QRegion region = w->update & FullClient(w);
    const bool erase = w->erasePending;
    // Validated before WM_ERASEBKGND is sent, so that whatever its handler invalidates is not
    // wiped here.
    w->update = QRegion();
    w->erasePending = false;
    HDC dc = NewWindowDC(w, false, region);
    const QRect b = region.boundingRect();
    ps->hdc = dc;
    // QRect's right and bottom are the last pixels inside, RECT's lie one past them: 10 pixels
    // from x = 5 have right() 14 and become a RECT right of 15.
    ps->rcPaint = region.isEmpty() ? RECT{} : RECT{b.left(), b.top(), b.right() + 1, b.bottom() + 1};
    ps->fErase = FALSE;
    // A handler that returns zero has not erased, so fErase tells the painting code to do it.
    if (erase) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) { return ps && ReleaseDC(hwnd, ps->hdc) ? TRUE : FALSE; }

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    const QRect full = FullClient(w);
    // The opposite conversion, minus one: an empty RECT such as {5, 5, 5, 5} becomes an empty
    // QRect and adds nothing.
    w->update += rect ? QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)) & full : full;
    if (erase) w->erasePending = true;
    WakeQueue();
    return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    auto* r = LookupAs<RegionObject>(region, GdiKind::Region);
    w->update += (r ? r->region : QRegion(FullClient(w))) & FullClient(w);
    if (erase) w->erasePending = true;
    WakeQueue();
    return TRUE;
}

namespace {
// Moves the image pixels of `area` (logical image coordinates, the pixels it moves to) by
// `shift` logical pixels from where they were; false when the shift is no whole number of
// image pixels.
bool MovePixels(HostWidget& host, const QRegion& area, QPoint shift) {
    // At a ratio of 1.25 a shift of 4 is exactly 5 image pixels, but a shift of 3 is 3.75 and is
    // refused, which leaves the caller to repaint the area.
    const QPointF exact = QPointF(shift) * host.ratio;
    const QPoint pixels = exact.toPoint();
    if (QPointF(pixels) != exact) return false;
    const QRegion to = ScaledRegion(area, host.ratio) & host.image.rect();
    if (to.isEmpty()) return true;
    const QRect from = to.boundingRect().translated(-pixels) & host.image.rect();
    // Read from a copy: the areas overlap.
    const QImage source = host.image.copy(from);
    for (const QRect& r : to) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            // Goes back from the target pixel to its source, then into the coordinates of the
            // copy, which starts at `from`.
            const QPoint at = QPoint(r.left(), y) - pixels - from.topLeft();
            // Copies whole rows at four bytes per pixel, so the host's image must have a 32-bit
            // format.
            std::memcpy(host.image.scanLine(y) + r.left() * int(sizeof(QRgb)),
                        source.constScanLine(at.y()) + at.x() * int(sizeof(QRgb)),
                        std::size_t(r.width()) * sizeof(QRgb));
        }
    }
    host.UpdateImageArea(to.boundingRect());
    return true;
}
}  // namespace

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* area) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    const QRect client = FullClient(w);
    const QRect scroll =
        area ? QRect(QPoint(area->left, area->top), QPoint(area->right - 1, area->bottom - 1)) & client : client;
    // Nothing is moved that is to be painted anew anyway.
    const bool allPending = (QRegion(scroll) - w->update).isEmpty();
    const QRegion pending = w->update & scroll;
    // Pending parts outside the scrolled area stay; those inside move along, because the pixels
    // copied from there are stale. With dy = -20, pending rows 50 to 59 become rows 30 to 39.
    w->update = (w->update - scroll) + (pending.translated(dx, dy) & scroll);
    // Starts as the whole area and shrinks only if pixels were really moved, so each case that
    // cannot move them ends in a full repaint.
    QRegion exposed(scroll);
    HostWidget* host = TopLevelOf(w)->host.get();
    if (host && IsVisible(w) && (dx != 0 || dy != 0) && !allPending) {
        const QPoint origin = OriginInTopLevel(w) + ClientRectInWindow(w).topLeft();
        // A pixel moves when both where it is and where it goes show this window.
        const QRegion shown = VisibleRegion(w, true).translated(-origin) & scroll;
        // If columns 0 to 99 are shown and dx is 10, columns 10 to 99 receive moved pixels and 0
        // to 9 remain exposed.
        const QRegion moved = shown & shown.translated(dx, dy);
        if (MovePixels(*host, moved.translated(origin), QPoint(dx, dy))) exposed -= moved;
    }
    w->update += exposed;
    WakeQueue();
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    if (rect)
        w->update -= QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    else
        w->update = QRegion();
    // A pending erase is kept as long as any part of the update region is left.
    if (w->update.isEmpty()) w->erasePending = false;
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    const QRect b = w->update.boundingRect();
    if (rect) *rect = w->update.isEmpty() ? RECT{} : RECT{b.left(), b.top(), b.right() + 1, b.bottom() + 1};
    return !w->update.isEmpty();
}

BOOL UpdateWindow(HWND hwnd) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    if (!IsVisible(w)) return TRUE;
    if (w->framePending) {
        w->framePending = false;
        // Sent without Guarded, unlike in PaintTree, so an exception from the handler reaches the
        // caller of UpdateWindow.
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
    }
    if (Lookup(w) && !w->update.isEmpty()) SendMessage(hwnd, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    if (flags & RDW_INVALIDATE) {
        if (region)
            InvalidateRgn(hwnd, region, flags & RDW_ERASE);
        else
            InvalidateRect(hwnd, rect, flags & RDW_ERASE);
        if (flags & RDW_FRAME) w->framePending = HasFrame(w);
    }
    // Runs after the invalidation, so with both flags set the validated part wins.
    if (flags & RDW_VALIDATE) ValidateRect(hwnd, rect);
    if (flags & RDW_ALLCHILDREN) {
        const std::vector<WindowData*> children = w->children;
        // Children are redrawn whole, whatever part was given for the parent. They get the same
        // flags, so RDW_UPDATENOW paints them before this window. One destroyed meanwhile fails
        // the lookup and is skipped.
        for (WindowData* child : children) RedrawWindow(child, nullptr, nullptr, flags);
    }
    if (flags & RDW_UPDATENOW) UpdateWindow(hwnd);
    return TRUE;
}
