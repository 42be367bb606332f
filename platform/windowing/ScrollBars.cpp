// Window scroll bars: their state, geometry, painting and showing or hiding with the range.
#include "windowing/FrameDrawing.h"
#include "windowing/GdiInternals.h"
#include "windowing/Drawing.h"
#include "windowing/NonClientPaint.h"
#include "windowing/ScrollBarParts.h"
#include "windowing/SystemMetrics.h"

namespace {
ScrollBarState* StateOf(HWND hwnd, int bar)
{
    WindowData* w = Lookup(hwnd);
    if (!w || (bar != SB_VERT && bar != SB_HORZ))
        return nullptr;
    return bar == SB_VERT ? &w->vscroll : &w->hscroll;
}

int MaxPos(const ScrollBarState& s) { return std::max(s.min, s.page ? s.max - int(s.page) + 1 : s.max); }

bool Needed(const ScrollBarState& s) { return s.max > s.min && (s.page == 0 || int(s.page) <= s.max - s.min); }

DWORD StyleBit(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

void Redraw(WindowData* w)
{
    w->framePending = true;
    WakeQueue();
}

struct Parts {
    QRect first;
    QRect track;
    QRect thumb;
    QRect last;
};

// Arrows at both ends, the track between them and the thumb on it (none when it does not fit).
Parts PartsOf(const WindowData* w, int bar)
{
    const QRect r = ScrollBarRect(w, bar);
    const ScrollBarState& s = bar == SB_VERT ? w->vscroll : w->hscroll;
    const bool vertical = bar == SB_VERT;
    const int length = vertical ? r.height() : r.width();
    const int arrow = std::min(vertical ? r.width() : r.height(), length / 2);
    const int trackLength = length - 2 * arrow;
    auto span = [&](int from, int size) {
        return vertical ? QRect(r.left(), r.top() + from, r.width(), size) : QRect(r.left() + from, r.top(), size, r.height());
    };
    Parts p{span(0, arrow), span(arrow, trackLength), QRect(), span(length - arrow, arrow)};
    const int range = s.max - s.min + 1;
    int thumb = s.page ? std::max(8, int(qint64(trackLength) * s.page / range)) : GetSystemMetrics(SM_CYVTHUMB);
    if (s.max > s.min && thumb < trackLength) {
        const int span2 = MaxPos(s) - s.min;
        const int offset = span2 > 0 ? int(qint64(trackLength - thumb) * (s.pos - s.min) / span2) : 0;
        p.thumb = span(arrow + offset, thumb);
    }
    return p;
}

void PaintBar(WindowData* w, HDC dc, int bar)
{
    const Parts p = PartsOf(w, bar);
    const ScrollBarState& s = bar == SB_VERT ? w->vscroll : w->hscroll;
    const UINT inactive = s.max > s.min ? 0 : DFCS_INACTIVE;
    auto rect = [](QRect q) { return RECT{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()}; };
    RECT first = rect(p.first), last = rect(p.last), track = rect(p.track);
    DrawFrameControl(dc, &first, DFC_SCROLL, (bar == SB_VERT ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive);
    DrawFrameControl(dc, &last, DFC_SCROLL, (bar == SB_VERT ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive);
    FillRect(dc, &track, GetSysColorBrush(COLOR_SCROLLBAR));
    if (!p.thumb.isEmpty()) {
        RECT thumb = rect(p.thumb);
        DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
}
}

QRect ScrollBarRect(const WindowData* w, int bar)
{
    if (!(w->style & StyleBit(bar)))
        return QRect();
    const QRect client = ClientRectInWindow(w);
    if (bar == SB_VERT)
        return QRect(client.left() + client.width(), client.top(), GetSystemMetrics(SM_CXVSCROLL), client.height());
    return QRect(client.left(), client.top() + client.height(), client.width(), GetSystemMetrics(SM_CYHSCROLL));
}

void PaintScrollBars(WindowData* w, HDC dc)
{
    for (int bar : {SB_VERT, SB_HORZ}) {
        if (w->style & StyleBit(bar))
            PaintBar(w, dc, bar);
    }
    if ((w->style & WS_VSCROLL) && (w->style & WS_HSCROLL)) {
        const QRect v = ScrollBarRect(w, SB_VERT);
        const QRect h = ScrollBarRect(w, SB_HORZ);
        RECT corner{v.left(), h.top(), v.left() + v.width(), h.top() + h.height()};
        FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
    }
}

void NonClientButtonDown(WindowData*, WPARAM, POINT) {}

void CancelNonClientTracking(WindowData*) {}

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw)
{
    ScrollBarState* s = StateOf(hwnd, bar);
    if (!s || !info)
        return 0;
    WindowData* w = Lookup(hwnd);
    if (info->fMask & SIF_RANGE) {
        s->min = info->nMin;
        s->max = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE)
        s->page = std::min<UINT>(info->nPage, UINT(s->max - s->min + 1));
    if (info->fMask & SIF_POS)
        s->pos = info->nPos;
    s->pos = std::clamp(s->pos, s->min, MaxPos(*s));
    if (info->fMask & (SIF_RANGE | SIF_PAGE))
        ShowScrollBar(hwnd, bar, Needed(*s) || ((info->fMask & SIF_DISABLENOSCROLL) && (w->style & StyleBit(bar))));
    if (redraw)
        Redraw(w);
    return s->pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info)
{
    ScrollBarState* s = StateOf(hwnd, bar);
    if (!s || !info)
        return FALSE;
    if (info->fMask & SIF_RANGE) {
        info->nMin = s->min;
        info->nMax = s->max;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = s->page;
    if (info->fMask & SIF_POS)
        info->nPos = s->pos;
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = s->trackPos;
    return TRUE;
}

BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw)
{
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = min;
    info.nMax = max;
    return StateOf(hwnd, bar) && (SetScrollInfo(hwnd, bar, &info, redraw), TRUE);
}

BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max)
{
    ScrollBarState* s = StateOf(hwnd, bar);
    if (!s || !min || !max)
        return FALSE;
    *min = s->min;
    *max = s->max;
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw)
{
    ScrollBarState* s = StateOf(hwnd, bar);
    if (!s)
        return 0;
    const int old = s->pos;
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return old;
}

int GetScrollPos(HWND hwnd, int bar)
{
    ScrollBarState* s = StateOf(hwnd, bar);
    return s ? s->pos : 0;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    WindowData* w = Lookup(hwnd);
    if (!w)
        return FALSE;
    DWORD bits = bar == SB_BOTH ? (WS_VSCROLL | WS_HSCROLL) : StyleBit(bar);
    const DWORD style = show ? (w->style | bits) : (w->style & ~bits);
    if (style != w->style) {
        w->style = style;
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}
