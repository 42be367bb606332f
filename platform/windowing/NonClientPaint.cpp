// The non-client area: the one-pixel border, 3-D edges and the window scroll bars.
#include "windowing/internal/NonClientPaint.h"
#include "windowing/Drawing.h"
#include "windowing/FrameDrawing.h"
#include "windowing/Painting.h"
#include "windowing/SystemMetrics.h"
#include "windowing/internal/GdiInternals.h"
#include "windowing/internal/ScrollBarParts.h"

namespace {
// WS_CAPTION contains the WS_BORDER bit, so the caption test compares the whole mask; a plain
// nonzero test would take every bordered window for a captioned one.
bool HasOwnBorder(const WindowData* w) {
    const bool captioned = (w->style & WS_CAPTION) == WS_CAPTION;
    return (w->style & WS_BORDER) && !(captioned && !w->parent);
}
}  // namespace

// Works from the outside in, in window coordinates: each frame drawn shrinks r, so the next one
// lies inside it.
void PaintNonClient(WindowData* w) {
    HDC dc = GetWindowDC(w);
    RECT r{0, 0, w->rect.width(), w->rect.height()};
    if (HasOwnBorder(w)) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        // FrameRect leaves r as it is, unlike DrawEdge with BF_ADJUST, so the pixel is taken off
        // here.
        InflateRect(&r, -1, -1);
    }
    if (w->exStyle & WS_EX_CLIENTEDGE) DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    if (w->exStyle & WS_EX_STATICEDGE) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    PaintScrollBars(w, dc);
    ReleaseDC(w, dc);
}

// Whatever is neither client area nor scroll bar counts as border, including the corner square
// between two bars.
LRESULT NonClientHitTest(WindowData* w, POINT screen) {
    const QPoint local = QPoint(screen.x, screen.y) - ScreenOrigin(w);
    if (!QRect(QPoint(0, 0), w->rect.size()).contains(local)) return HTNOWHERE;
    if (ClientRectInWindow(w).contains(local)) return HTCLIENT;
    if (ScrollBarRect(w, SB_VERT).contains(local)) return HTVSCROLL;
    if (ScrollBarRect(w, SB_HORZ).contains(local)) return HTHSCROLL;
    return HTBORDER;
}
