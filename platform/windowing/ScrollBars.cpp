// Window scroll bars: their state, geometry, painting and showing or hiding with the range.
#include "windowing/Drawing.h"
#include "windowing/FrameDrawing.h"
#include "windowing/SystemMetrics.h"
#include "windowing/internal/GdiInternals.h"
#include "windowing/internal/NonClientPaint.h"
#include "windowing/internal/ScrollBarParts.h"

namespace {
// Milliseconds: a held arrow or page waits the first delay once, then Repeat switches the timer to
// the shorter one.
constexpr int FirstRepeatDelay = 350;
constexpr int RepeatDelay = 50;

// One tracking record serves all windows, so a single bar can be pressed or dragged at a time.
ScrollTracking& Tracking() { return *Sys().scrollTracking; }

// Null for an unknown window and for any other bar value, SB_BOTH included. The result points into
// the window's own data and must not outlive it.
ScrollBarState* StateOf(HWND hwnd, int bar) {
    WindowData* w = Lookup(hwnd);
    if (!w || (bar != SB_VERT && bar != SB_HORZ)) return nullptr;
    return bar == SB_VERT ? &w->vscroll : &w->hscroll;
}

// The range counts both ends, so a page covers it from max - min + 1 on: with 0..99 a page of 99
// still needs the bar, a page of 100 does not. A page of 0 means no page size was given.
bool Needed(const ScrollBarState& s) { return s.max > s.min && (s.page == 0 || int(s.page) <= s.max - s.min); }

DWORD StyleBit(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

// Paints nothing itself: the frame is marked and the queue woken, so this can be called in the
// middle of tracking or a state change.
void Redraw(WindowData* w) {
    w->framePending = true;
    WakeQueue();
}
}  // namespace

// The last position still shows a full page: 0..99 with a page of 10 ends at 90. Never falls below
// min, even when the page is larger than the range.
int ScrollMaxPos(const ScrollBarState& s) { return std::max(s.min, s.page ? s.max - int(s.page) + 1 : s.max); }

// Painting, hit testing and dragging all take their geometry from here, so they agree on where the
// thumb is. Example: a vertical bar 16 wide and 200 high has 16-pixel arrows and a track of 168;
// with 0..99, page 10 and position 45 the thumb is 168 * 10 / 100 = 16 long and starts at 16 + 152
// * 45 / 90 = 92.
ScrollBarParts PartsOf(const WindowData* w, int bar) {
    const QRect r = ScrollBarRect(w, bar);
    const ScrollBarState& s = bar == SB_VERT ? w->vscroll : w->hscroll;
    const bool vertical = bar == SB_VERT;
    const int length = vertical ? r.height() : r.width();
    // On a bar too short for two full arrows, each gets half the length and the track shrinks to
    // nothing.
    const int arrow = std::min(vertical ? r.width() : r.height(), length / 2);
    const int trackLength = length - 2 * arrow;
    auto span = [&](int from, int size) {
        return vertical ? QRect(r.left(), r.top() + from, r.width(), size)
                        : QRect(r.left() + from, r.top(), size, r.height());
    };
    ScrollBarParts p{span(0, arrow), span(arrow, trackLength), QRect(), span(length - arrow, arrow)};
    const int range = s.max - s.min + 1;
    const ScrollTracking& tracking = Tracking();
    const bool dragged = tracking.window == w && tracking.bar == bar && tracking.part == ScrollPart::Thumb;
    // During a drag the thumb follows the tracked position, since s.pos changes only when the
    // program sets it.
    const int pos = dragged ? s.trackPos : s.pos;
    // A proportional thumb is at least 8 pixels long so that it can still be grabbed; the product
    // is taken in 64 bits because large pages would overflow int.
    int thumb = s.page ? std::max(8, int(qint64(trackLength) * s.page / range)) : GetSystemMetrics(SM_CYVTHUMB);
    // With an empty range or no room in the track the thumb stays an empty rectangle, which PartAt
    // and PaintBar both check for.
    if (s.max > s.min && thumb < trackLength) {
        const int span2 = ScrollMaxPos(s) - s.min;
        const int offset = span2 > 0 ? int(qint64(trackLength - thumb) * (pos - s.min) / span2) : 0;
        p.thumb = span(arrow + offset, thumb);
    }
    return p;
}

namespace {
// A track without a thumb gives None, as there is no side to page towards.
ScrollPart PartAt(const WindowData* w, int bar, QPoint local) {
    const ScrollBarParts p = PartsOf(w, bar);
    if (p.first.contains(local)) return ScrollPart::LineUp;
    if (p.last.contains(local)) return ScrollPart::LineDown;
    if (!p.track.contains(local)) return ScrollPart::None;
    if (p.thumb.contains(local)) return ScrollPart::Thumb;
    const bool before = bar == SB_VERT ? local.y() < p.thumb.top() : local.x() < p.thumb.left();
    return p.thumb.isEmpty() ? ScrollPart::None : (before ? ScrollPart::PageUp : ScrollPart::PageDown);
}

// The part of the bar between the thumb and the arrow on the given side.
QRect PageRect(const ScrollBarParts& p, int bar, ScrollPart part) {
    if (bar == SB_VERT) {
        return part == ScrollPart::PageUp
                   ? QRect(QPoint(p.track.left(), p.track.top()), QPoint(p.track.right(), p.thumb.top() - 1))
                   : QRect(QPoint(p.track.left(), p.thumb.bottom() + 1), p.track.bottomRight());
    }
    return part == ScrollPart::PageUp ? QRect(p.track.topLeft(), QPoint(p.thumb.left() - 1, p.track.bottom()))
                                      : QRect(QPoint(p.thumb.right() + 1, p.track.top()), p.track.bottomRight());
}

void PaintBar(WindowData* w, HDC dc, int bar) {
    const ScrollBarParts p = PartsOf(w, bar);
    const ScrollBarState& s = bar == SB_VERT ? w->vscroll : w->hscroll;
    const ScrollTracking& tracking = Tracking();
    // A pressed part looks pressed only while the pointer is over it; sliding off releases the
    // look but not the tracking.
    const ScrollPart pressed =
        tracking.window == w && tracking.bar == bar && tracking.hot ? tracking.part : ScrollPart::None;
    const UINT inactive = s.max > s.min ? 0 : DFCS_INACTIVE;
    // QRect's right() and bottom() are inclusive and RECT's are exclusive, hence left plus width
    // and top plus height.
    auto rect = [](QRect q) { return RECT{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()}; };
    RECT first = rect(p.first), last = rect(p.last), track = rect(p.track);
    DrawFrameControl(dc, &first, DFC_SCROLL,
                     (bar == SB_VERT ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive |
                         (pressed == ScrollPart::LineUp ? DFCS_PUSHED : 0));
    DrawFrameControl(dc, &last, DFC_SCROLL,
                     (bar == SB_VERT ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive |
                         (pressed == ScrollPart::LineDown ? DFCS_PUSHED : 0));
    // Painted from back to front: the track, then the pressed page area, then the thumb.
    FillRect(dc, &track, GetSysColorBrush(COLOR_SCROLLBAR));
    if (pressed == ScrollPart::PageUp || pressed == ScrollPart::PageDown) {
        RECT page = rect(PageRect(p, bar, pressed));
        FillRect(dc, &page, GetSysColorBrush(COLOR_3DDKSHADOW));
    }
    if (!p.thumb.isEmpty()) {
        RECT thumb = rect(p.thumb);
        DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
}
}  // namespace

// The bars lie just outside the client area, along its right and bottom edges, so the client
// rectangle must already leave room for them.
QRect ScrollBarRect(const WindowData* w, int bar) {
    if (!(w->style & StyleBit(bar))) return QRect();
    const QRect client = ClientRectInWindow(w);
    if (bar == SB_VERT)
        return QRect(client.left() + client.width(), client.top(), GetSystemMetrics(SM_CXVSCROLL), client.height());
    return QRect(client.left(), client.top() + client.height(), client.width(), GetSystemMetrics(SM_CYHSCROLL));
}

void PaintScrollBars(WindowData* w, HDC dc) {
    for (int bar : {SB_VERT, SB_HORZ}) {
        if (w->style & StyleBit(bar)) PaintBar(w, dc, bar);
    }
    // Each bar ends at the client area's edge, so with both present the square where they would
    // meet belongs to neither and is filled here.
    if ((w->style & WS_VSCROLL) && (w->style & WS_HSCROLL)) {
        const QRect v = ScrollBarRect(w, SB_VERT);
        const QRect h = ScrollBarRect(w, SB_HORZ);
        RECT corner{v.left(), h.top(), v.left() + v.width(), h.top() + h.height()};
        FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
    }
}

namespace {
// LineDown takes the default. Both bars share these codes; the message sent by Notify tells them
// apart.
int RequestFor(ScrollPart part) {
    switch (part) {
        case ScrollPart::LineUp: return SB_LINEUP;
        case ScrollPart::PageUp: return SB_PAGEUP;
        case ScrollPart::PageDown: return SB_PAGEDOWN;
        default: return SB_LINEDOWN;
    }
}

// MAKEWPARAM keeps only the low 16 bits of the position: 70000 arrives as 4464. A handler gets the
// full value through GetScrollInfo with SIF_TRACKPOS.
void Notify(WindowData* w, int bar, int request, int pos = 0) {
    SendMessage(w, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(request, pos), 0);
}

QPoint LocalOf(const WindowData* w, POINT screen) { return QPoint(screen.x, screen.y) - ScreenOrigin(w); }

// Arrows and pages repeat while held over the part that was pressed.
void Repeat() {
    ScrollTracking& t = Tracking();
    if (!Lookup(t.window) || t.part == ScrollPart::Thumb) return;
    t.repeat->setInterval(RepeatDelay);
    // Tested afresh on each tick, because scrolling moves the thumb: paging pauses once the thumb
    // arrives under the pointer.
    t.hot = PartAt(t.window, t.bar, LocalOf(t.window, Sys().cursorPos)) == t.part;
    if (t.hot) Guarded([&] { Notify(t.window, t.bar, RequestFor(t.part)); });
    // The handler may have destroyed the window or ended the tracking, so the window is looked up
    // again.
    if (Lookup(t.window)) Redraw(t.window);
}

void EndTracking() {
    ScrollTracking& t = Tracking();
    if (t.repeat) t.repeat->stop();
    // Kept aside so that the record is already idle when the redraw is requested.
    WindowData* w = t.window;
    t.window = nullptr;
    t.part = ScrollPart::None;
    t.hot = false;
    if (Lookup(w)) Redraw(w);
}

int Along(int bar, QPoint p) { return bar == SB_VERT ? p.y() : p.x(); }
}  // namespace

void NonClientButtonDown(WindowData* w, WPARAM hit, POINT screen) {
    if (hit != WPARAM(HTVSCROLL) && hit != WPARAM(HTHSCROLL)) return;
    const int bar = hit == WPARAM(HTVSCROLL) ? SB_VERT : SB_HORZ;
    ScrollBarState& s = bar == SB_VERT ? w->vscroll : w->hscroll;
    const QPoint local = LocalOf(w, screen);
    const ScrollPart part = PartAt(w, bar, local);
    // A bar kept visible with an empty range does not react to presses.
    if (s.max <= s.min || part == ScrollPart::None) return;
    ScrollTracking& t = Tracking();
    t.window = w;
    t.bar = bar;
    t.part = part;
    t.hot = true;
    if (part == ScrollPart::Thumb) {
        t.grabOffset = Along(bar, local) - Along(bar, PartsOf(w, bar).thumb.topLeft());
        s.trackPos = s.pos;
    } else {
        if (!t.repeat) {
            t.repeat = std::make_unique<QTimer>();
            QObject::connect(t.repeat.get(), &QTimer::timeout, &Repeat);
        }
        // Started before the first request is sent: if the handler cancels tracking, EndTracking
        // can then stop the timer.
        t.repeat->start(FirstRepeatDelay);
        Notify(w, bar, RequestFor(part));
    }
    if (Lookup(w)) Redraw(w);
}

// Returns true while a bar is being tracked, meaning the mouse event was used up here; false when
// there is no tracking or its window is gone.
bool TrackScrollMouse(bool release, POINT screen) {
    ScrollTracking& t = Tracking();
    if (!t.window) return false;
    WindowData* w = t.window;
    if (!Lookup(w)) {
        EndTracking();
        return false;
    }
    const int bar = t.bar;
    ScrollBarState& s = bar == SB_VERT ? w->vscroll : w->hscroll;
    const QPoint local = LocalOf(w, screen);
    if (t.part == ScrollPart::Thumb) {
        const ScrollBarParts p = PartsOf(w, bar);
        // The pixels the thumb can travel, which map onto min..ScrollMaxPos. With a track of 168
        // and a thumb of 16 there are 152; an offset of 76 in a range ending at 90 gives 76 * 90 /
        // 152 = 45.
        const int room = Along(bar, p.track.bottomRight()) + 1 - Along(bar, p.track.topLeft()) -
                         (bar == SB_VERT ? p.thumb.height() : p.thumb.width());
        const int offset = Along(bar, local) - t.grabOffset - Along(bar, p.track.topLeft());
        const int pos = room > 0 ? std::clamp(s.min + int(qint64(offset) * (ScrollMaxPos(s) - s.min) / room), s.min,
                                              ScrollMaxPos(s))
                                 : s.min;
        // The tracked position is stored before the message goes out so that the handler can read
        // it. A release does not move it: the final request repeats the last tracked position.
        if (pos != s.trackPos && !release) {
            s.trackPos = pos;
            Redraw(w);
            Notify(w, bar, SB_THUMBTRACK, pos);
        }
        if (release) {
            // Tracking ends before the last messages, so the geometry is back on s.pos when the
            // handler runs. The thumb stays where it was dropped only if the program sets that
            // position.
            EndTracking();
            Notify(w, bar, SB_THUMBPOSITION, s.trackPos);
            Notify(w, bar, SB_ENDSCROLL);
        }
        return true;
    }
    const bool hot = PartAt(w, bar, local) == t.part;
    // Only the pressed look changes here; further requests come from the timer.
    if (hot != t.hot) {
        t.hot = hot;
        Redraw(w);
    }
    if (release) {
        EndTracking();
        Notify(w, bar, SB_ENDSCROLL);
    }
    return true;
}

// Ends quietly: the window gets no SB_ENDSCROLL. Tracking in another window is left alone.
void CancelNonClientTracking(WindowData* w) {
    if (Tracking().window == w) EndTracking();
}

// Range, page and position are applied in this order because each is limited by the ones before
// it.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
    ScrollBarState* s = StateOf(hwnd, bar);
    if (!s || !info) return 0;
    WindowData* w = Lookup(hwnd);
    if (info->fMask & SIF_RANGE) {
        s->min = info->nMin;
        // A maximum below the minimum becomes an empty range.
        s->max = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE) s->page = std::min<UINT>(info->nPage, UINT(s->max - s->min + 1));
    if (info->fMask & SIF_POS) s->pos = info->nPos;
    // Clamped even when no position was passed, so a smaller range or larger page pulls the old
    // one back: 95 becomes 90 under 0..99 with a page of 10.
    s->pos = std::clamp(s->pos, s->min, ScrollMaxPos(*s));
    // A change of position alone never shows or hides the bar. SIF_DISABLENOSCROLL keeps a bar
    // that is already there but does not bring one up.
    if (info->fMask & (SIF_RANGE | SIF_PAGE))
        ShowScrollBar(hwnd, bar, Needed(*s) || ((info->fMask & SIF_DISABLENOSCROLL) && (w->style & StyleBit(bar))));
    if (redraw) Redraw(w);
    return s->pos;
}

// Fills only the fields asked for in fMask and leaves the others as they were. The track position
// is that of the latest drag, also after it has ended.
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
    ScrollBarState* s = StateOf(hwnd, bar);
    if (!s || !info) return FALSE;
    if (info->fMask & SIF_RANGE) {
        info->nMin = s->min;
        info->nMax = s->max;
    }
    if (info->fMask & SIF_PAGE) info->nPage = s->page;
    if (info->fMask & SIF_POS) info->nPos = s->pos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s->trackPos;
    return TRUE;
}

BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = min;
    info.nMax = max;
    // The window and bar are checked separately, since SetScrollInfo's 0 may be either a failure
    // or a real position.
    return StateOf(hwnd, bar) && (SetScrollInfo(hwnd, bar, &info, redraw), TRUE);
}

BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max) {
    ScrollBarState* s = StateOf(hwnd, bar);
    if (!s || !min || !max) return FALSE;
    *min = s->min;
    *max = s->max;
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    ScrollBarState* s = StateOf(hwnd, bar);
    if (!s) return 0;
    // Read first, as SetScrollInfo overwrites it with the clamped new position.
    const int old = s->pos;
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    ScrollBarState* s = StateOf(hwnd, bar);
    return s ? s->pos : 0;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    DWORD bits = bar == SB_BOTH ? (WS_VSCROLL | WS_HSCROLL) : StyleBit(bar);
    const DWORD style = show ? (w->style | bits) : (w->style & ~bits);
    // Asking for the state the bar already has costs no layout and sends no frame change.
    if (style != w->style) {
        w->style = style;
        LayoutChanged();
        // The zeros are ignored because of the flags; the call is made for SWP_FRAMECHANGED, which
        // has the client area worked out again with or without the bar.
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}
