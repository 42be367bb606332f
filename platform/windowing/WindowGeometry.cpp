// Where windows are: rectangles, origins in the host image and the regions that show.
#include "windowing/SystemMetrics.h"
#include "windowing/internal/NonClient.h"
#include "windowing/internal/WindowSystem.h"

// Works out window geometry: border margins, origins inside the top-level image and on the screen,
// and the region of a window that shows. Positions are built by walking the parent chain, adding
// each parent's client offset and the window's own rectangle. Screen positions add the top-level
// window's rectangle last, and the visible region uses the same origins to clip against ancestors,
// higher siblings and children.
QMargins MarginsFor(DWORD style, DWORD exStyle, bool topLevel) {
    int edge = 0;
    const bool captioned = (style & WS_CAPTION) == WS_CAPTION;
    if ((style & WS_BORDER) && !(captioned && topLevel)) edge += GetSystemMetrics(SM_CXBORDER);
    if (exStyle & WS_EX_CLIENTEDGE) edge += GetSystemMetrics(SM_CXEDGE);
    if (exStyle & WS_EX_STATICEDGE) edge += GetSystemMetrics(SM_CXBORDER);
    QMargins m(edge, edge, edge, edge);
    if (style & WS_VSCROLL) m.setRight(m.right() + GetSystemMetrics(SM_CXVSCROLL));
    if (style & WS_HSCROLL) m.setBottom(m.bottom() + GetSystemMetrics(SM_CYHSCROLL));
    if (HasManagedFrame(style, exStyle, topLevel)) m += ManagedFrame(style, exStyle);
    return m;
}

void LayoutChanged() { ++Sys().layoutGeneration; }

WindowData* TopLevelOf(WindowData* w) {
    while (w->parent) w = w->parent;
    return w;
}

// The memo keeps the styles and level the margins came from. A child stores frame generation 0, as
// its margins do not follow that counter.
QMargins RefreshNonClientMargins(const WindowData* w) {
    const bool topLevel = IsTopLevel(w);
    w->marginsMemo = {w->style,
                      w->exStyle,
                      topLevel,
                      true,
                      topLevel ? Sys().frameGeneration : 0,
                      MarginsFor(w->style, w->exStyle, topLevel)};
    return w->marginsMemo.margins;
}

QPoint OriginInTopLevel(const WindowData* w) {
    if (!w->parent) return QPoint(0, 0);
    // With the parent's origin at (0,0), its client area at (4,30) and this window at (10,10), the
    // result is (14,40).
    return OriginInTopLevel(w->parent) + ClientRectInWindow(w->parent).topLeft() + w->rect.topLeft();
}

QPoint ScreenOrigin(const WindowData* w) {
    const WindowData* top = w;
    while (top->parent) top = top->parent;
    return top->rect.topLeft() + OriginInTopLevel(w);
}

QPoint ClientScreenOrigin(const WindowData* w) { return ScreenOrigin(w) + ClientRectInWindow(w).topLeft(); }

bool IsVisible(const WindowData* w) {
    // The bit must be set on the window and on each ancestor, so one hidden parent hides its whole
    // subtree.
    for (; w; w = w->parent) {
        if (!(w->style & WS_VISIBLE)) return false;
    }
    return true;
}

bool IsEnabledChain(const WindowData* w) {
    for (; w; w = w->parent) {
        if (w->style & WS_DISABLED) return false;
    }
    return true;
}

namespace {
QRect AreaInTopLevel(const WindowData* w) { return QRect(OriginInTopLevel(w), w->rect.size()); }
}  // namespace

QRegion VisibleRegion(const WindowData* w, bool clientOnly) {
    if (!IsVisible(w)) return QRegion();
    const QPoint origin = OriginInTopLevel(w);
    QRegion region(clientOnly ? ClientRectInWindow(w).translated(origin) : AreaInTopLevel(w));
    // Siblings are always clipped, and so are children: nothing paints over another window.
    for (const WindowData* c = w; c->parent; c = c->parent) {
        const WindowData* p = c->parent;
        region &= ClientRectInWindow(p).translated(OriginInTopLevel(p));
        for (const WindowData* sibling : p->children) {
            // Children are listed topmost first, so the siblings from here on lie below and cover
            // nothing of this branch.
            if (sibling == c) break;
            if (sibling->style & WS_VISIBLE) region -= AreaInTopLevel(sibling);
        }
    }
    for (const WindowData* child : w->children) {
        if (child->style & WS_VISIBLE) region -= AreaInTopLevel(child);
    }
    const WindowData* top = w;
    while (top->parent) top = top->parent;
    return region & QRect(QPoint(0, 0), top->rect.size());
}
