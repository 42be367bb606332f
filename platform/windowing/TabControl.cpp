// The tab control ("SysTabControl32"): a row of captioned tabs over a raised panel, the
// current tab raised into the panel; switched by the mouse, the arrow keys and Ctrl+Tab,
// with TCN_SELCHANGING (which the owner may refuse) and TCN_SELCHANGE.
#include <algorithm>
#include <cstring>
#include <vector>
#include "windowing/Accessibility.h"
#include "windowing/ControlSupport.h"
#include "windowing/Drawing.h"
#include "windowing/FrameDrawing.h"
#include "windowing/Input.h"
#include "windowing/MessageLoop.h"
#include "windowing/StandardControls.h"
#include "windowing/SystemMetrics.h"
#include "windowing/TextDrawing.h"
#include "windowing/WindowApi.h"
#include "windowing/internal/StandardAccessible.h"

namespace {
// The space above the tabs into which the current tab rises, and the panel's border.
constexpr int Rise = 2;
// The distance AdjustRect keeps between the panel's edges and the display area.
constexpr int PanelInset = 4;
// Space on each side of a measured caption: a text 40 wide gives a tab 52 wide.
constexpr int TextPadding = 6;

// The param belongs to the owner: the control stores it and hands it back without using it.
struct Tab {
    std::string text;
    LPARAM param = 0;
};

struct TabState {
    HWND owner = nullptr;
    HFONT font = nullptr;
    std::vector<Tab> tabs;
    // Index of the selected tab, or -1 for none. Inserting and deleting must keep it on the same
    // tab.
    int current = -1;
    // Set by TCM_SETITEMSIZE. A height of 0 means a height from the font, a width of 0 widths from
    // the captions.
    SIZE itemSize;
    bool focused = false;
};

ControlStates<TabState>& States() {
    static ControlStates<TabState> states;
    return states;
}

int Count(const TabState& s) { return int(s.tabs.size()); }
// The signed cast makes a wParam of -1 negative again, so it is refused instead of being taken for
// a huge index.
bool Valid(const TabState& s, WPARAM index) { return LONG_PTR(index) >= 0 && LONG_PTR(index) < Count(s); }

int TabHeight(const TabState& s) { return s.itemSize.cy > 0 ? s.itemSize.cy : FontHeight(s.font) + 6; }
// With a font height of 13 and no set height, the tabs are 19 high and the panel starts at 21.
int PanelTop(const TabState& s) { return Rise + TabHeight(s); }

// The resting rectangles, one per tab in order. Painting, hit testing and TCM_GETITEMRECT all use
// them and so agree; Paint alone enlarges the current tab's. They are measured afresh on each
// call, so a new font, caption or style needs no extra update.
std::vector<RECT> TabRects(HWND hwnd, const TabState& s) {
    const bool fixed = (DWORD(GetWindowLong(hwnd, GWL_STYLE)) & TCS_FIXEDWIDTH) && s.itemSize.cx > 0;
    ControlDC dc(hwnd, s.font, ControlDC::Use::Measure);
    std::vector<RECT> rects;
    // Starting at Rise leaves room for the first tab to widen to the left when it is current.
    // Fixed tabs 60 wide lie at 2 to 62, 62 to 122 and so on.
    int x = Rise;
    for (const Tab& tab : s.tabs) {
        int width = s.itemSize.cx;
        if (!fixed) {
            SIZE size;
            GetTextExtentPoint32(dc.Get(), tab.text, &size);
            width = size.cx + 2 * TextPadding;
        }
        rects.push_back(RECT{x, Rise, x + width, PanelTop(s)});
        x += width;
    }
    return rects;
}

// Asks the owner first; true when the tab changed.
bool ChangeTo(HWND hwnd, TabState& s, int index) {
    // Callers may pass an index one step past either end and rely on this test. Choosing the
    // current tab again sends nothing.
    if (index == s.current || index < 0 || index >= Count(s)) return false;
    NMHDR header;
    header.hwndFrom = hwnd;
    header.idFrom = UINT_PTR(GetDlgCtrlID(hwnd));
    header.code = TCN_SELCHANGING;
    const bool owned = s.owner && IsWindow(s.owner);
    if (owned && SendMessage(s.owner, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header))) return false;
    // Set between the two notifications: an owner that asks for the selection sees the old tab
    // during TCN_SELCHANGING and the new one during TCN_SELCHANGE.
    s.current = index;
    InvalidateRect(hwnd, nullptr, FALSE);
    NotifyWinEvent(EVENT_OBJECT_SELECTION, hwnd, index + 1);
    header.code = TCN_SELCHANGE;
    if (owned) SendMessage(s.owner, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    return true;
}

// Right and bottom are exclusive, so a line one pixel wide runs from x to x + 1.
void Line(HDC dc, int left, int top, int right, int bottom, int color) {
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, GetSysColorBrush(color));
}

// A tab's bevel: light left and top with a cut corner, dark right side; no bottom edge.
void DrawTabFrame(HDC dc, RECT r) {
    Line(dc, r.left, r.top + 2, r.left + 1, r.bottom, COLOR_BTNHIGHLIGHT);
    Line(dc, r.left + 1, r.top + 1, r.left + 2, r.top + 2, COLOR_BTNHIGHLIGHT);
    Line(dc, r.left + 2, r.top, r.right - 2, r.top + 1, COLOR_BTNHIGHLIGHT);
    Line(dc, r.right - 2, r.top + 1, r.right - 1, r.top + 2, COLOR_3DDKSHADOW);
    Line(dc, r.right - 1, r.top + 2, r.right, r.bottom, COLOR_3DDKSHADOW);
    Line(dc, r.right - 2, r.top + 2, r.right - 1, r.bottom, COLOR_BTNSHADOW);
}

void Paint(HWND hwnd, const TabState& s, WPARAM paintDC) {
    const std::vector<RECT> rects = TabRects(hwnd, s);
    ControlDC cdc(hwnd, s.font, ControlDC::Use::Paint, paintDC);
    HDC dc = cdc.Get();
    HBRUSH back = ControlColors(s.owner, hwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_BTNTEXT);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, back);
    RECT panel{0, PanelTop(s), client.right, client.bottom};
    DrawEdge(dc, &panel, EDGE_RAISED, BF_RECT | BF_SOFT);
    SetBkMode(dc, TRANSPARENT);
    // Comes after ControlColors so that the grey of a disabled control overrides a text colour set
    // by the owner.
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    for (int i = 0; i < Count(s); ++i) {
        RECT r = rects[std::size_t(i)];
        const bool current = i == s.current;
        if (current) {
            // The current tab grows over its neighbours and one pixel into the panel, and the fill
            // wipes out the panel's edge beneath it, so the two look joined. This needs the panel
            // to be drawn first. A tab at (2, 2, 62, 21) becomes (0, 0, 64, 22).
            InflateRect(&r, Rise, 0);
            r.top -= Rise;
            r.bottom += 1;
            FillRect(dc, &r, back);
        }
        DrawTabFrame(dc, r);
        RECT text = r;
        if (current) OffsetRect(&text, 0, -1);
        DrawText(dc, s.tabs[std::size_t(i)].text, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (current && s.focused) {
            InflateRect(&text, -3, -3);
            DrawFocusRect(dc, &text);
        }
    }
}

void KeyDown(HWND hwnd, TabState& s, WPARAM vk) {
    const int n = Count(s);
    if (n == 0) return;
    if (vk == WPARAM(VK_TAB) && GetKeyState(VK_CONTROL) < 0) {
        // A step of n - 1 is one step back without a negative remainder: with 4 tabs, from 0, (0 +
        // 3) % 4 gives 3. Having no selection counts as being on the first tab.
        const int step = GetKeyState(VK_SHIFT) < 0 ? n - 1 : 1;
        ChangeTo(hwnd, s, (std::max(s.current, 0) + step) % n);
    } else if (vk == WPARAM(VK_LEFT)) {
        // The arrows do not wrap: from the first tab this asks for -1, which ChangeTo refuses.
        ChangeTo(hwnd, s, s.current - 1);
    } else if (vk == WPARAM(VK_RIGHT)) {
        ChangeTo(hwnd, s, s.current + 1);
    }
}

void Store(Tab& tab, const TCITEM& item) {
    // Only what the mask names is changed, so TCM_SETITEM can replace the param and keep the
    // caption.
    if ((item.mask & TCIF_TEXT) && item.pszText) tab.text = item.pszText;
    if (item.mask & TCIF_PARAM) tab.param = item.lParam;
}

LRESULT GetItem(const TabState& s, WPARAM index, TCITEM* item) {
    if (!Valid(s, index) || !item) return FALSE;
    const Tab& tab = s.tabs[index];
    if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        // One byte stays free for the terminating zero. The test for a positive cchTextMax above
        // keeps the subtraction from going negative and turning into a huge size.
        const std::size_t n = std::min(tab.text.size(), std::size_t(item->cchTextMax - 1));
        std::memcpy(item->pszText, tab.text.data(), n);
        item->pszText[n] = '\0';
    }
    if (item->mask & TCIF_PARAM) item->lParam = tab.param;
    return TRUE;
}

LRESULT Insert(HWND hwnd, TabState& s, WPARAM where, const TCITEM* item) {
    if (!item || LONG_PTR(where) < 0) return -1;
    // An index past the end appends: 100 with three tabs becomes 3.
    const int index = std::min(int(where), Count(s));
    Tab tab;
    Store(tab, *item);
    s.tabs.insert(s.tabs.begin() + index, std::move(tab));
    // Keeps the same tab selected: with tab 1 current, an insertion at 0 makes it 2.
    if (s.current >= index) ++s.current;
    // Without a selection, an insertion selects the first tab, and the owner gets no notification.
    if (s.current < 0) s.current = 0;
    InvalidateRect(hwnd, nullptr, FALSE);
    return index;
}

// wParam FALSE: window rectangle to display area; TRUE: the reverse.
void AdjustRect(const TabState& s, bool larger, RECT* r) {
    // With PanelTop 21, the window rectangle (0, 0, 200, 100) becomes the display area (4, 25,
    // 196, 96); the opposite sign turns it back.
    const int sign = larger ? -1 : 1;
    r->left += sign * PanelInset;
    r->right -= sign * PanelInset;
    r->bottom -= sign * PanelInset;
    r->top += sign * (PanelTop(s) + PanelInset);
}

LRESULT Handle(HWND hwnd, TabState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT: Paint(hwnd, s, wParam); return 0;
        case WM_SIZE:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            s.focused = msg == WM_SETFOCUS;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_KEYDOWN: KeyDown(hwnd, s, wParam); return 0;
        case WM_LBUTTONDOWN: {
            if (GetFocus() != hwnd) SetFocus(hwnd);
            // These are the resting rectangles, so a press on the margin by which the current tab
            // overlaps a neighbour picks the neighbour.
            const std::vector<RECT> rects = TabRects(hwnd, s);
            const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            for (int i = 0; i < Count(s); ++i) {
                if (PtInRect(&rects[std::size_t(i)], p)) ChangeTo(hwnd, s, i);
            }
            return 0;
        }
        case TCM_GETITEMCOUNT: return Count(s);
        case TCM_GETITEM: return GetItem(s, wParam, reinterpret_cast<TCITEM*>(lParam));
        case TCM_SETITEM:
            if (!Valid(s, wParam) || !lParam) return FALSE;
            Store(s.tabs[wParam], *reinterpret_cast<const TCITEM*>(lParam));
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        case TCM_INSERTITEM: return Insert(hwnd, s, wParam, reinterpret_cast<const TCITEM*>(lParam));
        case TCM_DELETEITEM:
            if (!Valid(s, wParam)) return FALSE;
            s.tabs.erase(s.tabs.begin() + LONG_PTR(wParam));
            // Deleting the current tab leaves none selected instead of moving to a neighbour.
            // Deleting one before it shifts the index: current 2 becomes 1 when tab 0 goes.
            if (s.current == int(wParam))
                s.current = -1;
            else if (s.current > int(wParam))
                --s.current;
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        case TCM_DELETEALLITEMS:
            s.tabs.clear();
            s.current = -1;
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        case TCM_GETITEMRECT:
            if (!Valid(s, wParam) || !lParam) return FALSE;
            *reinterpret_cast<RECT*>(lParam) = TabRects(hwnd, s)[wParam];
            return TRUE;
        case TCM_GETCURSEL: return s.current;
        case TCM_SETCURSEL: {
            const int old = s.current;
            // An invalid index, -1 included, leaves the selection alone, so this message cannot
            // clear it.
            if (!Valid(s, wParam)) return -1;
            s.current = int(wParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            if (s.current != old) NotifyWinEvent(EVENT_OBJECT_SELECTION, hwnd, s.current + 1);
            return old;
        }
        case TCM_ADJUSTRECT:
            if (lParam) AdjustRect(s, wParam != 0, reinterpret_cast<RECT*>(lParam));
            return 0;
        case TCM_SETITEMSIZE: {
            const LRESULT old = MAKELPARAM(s.itemSize.cx, s.itemSize.cy);
            // The width takes effect only with TCS_FIXEDWIDTH, the height in either case.
            s.itemSize = SIZE{LOWORD(std::uintptr_t(lParam)), HIWORD(std::uintptr_t(lParam))};
            InvalidateRect(hwnd, nullptr, FALSE);
            return old;
        }
        default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}
}  // namespace

LRESULT TabControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Answered before the state lookup, since the accessible object needs only the window handle
    // and asks for the rest by messages.
    if (msg == WM_GETOBJECT) return AccessibleObjectResult(TabControlAccessible());
    return States().Dispatch(hwnd, msg, wParam, lParam, Handle);
}
