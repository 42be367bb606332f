// The list box ("LISTBOX"): single selection, item data, plain or fixed-height owner-drawn
// items, integral height, a window scroll bar when the items do not fit, keyboard and
// mouse selection and prefix search.
#include <algorithm>
#include <vector>
#include "windowing/ControlSupport.h"
#include "windowing/Drawing.h"
#include "windowing/FrameDrawing.h"
#include "windowing/Input.h"
#include "windowing/MessageLoop.h"
#include "windowing/ScrollBars.h"
#include "windowing/StandardControls.h"
#include "windowing/SystemMetrics.h"
#include "windowing/TextDrawing.h"
#include "windowing/WindowApi.h"
#include "windowing/internal/StandardAccessible.h"

namespace {
// With strings, `text` holds the item and `data` starts at 0 for LB_SETITEMDATA to fill. Without
// strings, `data` holds the value given at insertion and `text` stays empty.
struct Item {
    std::string text;
    UINT_PTR data = 0;
};

struct ListState {
    HWND owner = nullptr;
    std::vector<Item> items;
    // Index of the selected item, or -1 for none. Insert and Delete shift it so that it stays with
    // its item.
    int current = -1;
    // Index of the first row shown. UpdateScrollBar brings it back into range after each change of
    // the items or the size.
    int top = 0;
    // Height of every row in pixels. It is a divisor in PageSize and ItemAt, so it must not be 0.
    int itemHeight = 16;
    HFONT font = nullptr;
    // Whether the list was made with a vertical scroll bar, which then shows while needed.
    bool scrollBar = false;
    bool focused = false;
    // True from the button press until the release or the loss of capture; mouse moves select
    // items just during that time.
    bool tracking = false;
};

ControlStates<ListState>& States() {
    static ControlStates<ListState> states;
    return states;
}

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)); }
bool OwnerDrawn(HWND hwnd) { return StyleOf(hwnd) & LBS_OWNERDRAWFIXED; }
// An owner-drawn list holds bare values unless LBS_HASSTRINGS is set. This decides how Insert
// reads its lParam and what GetText returns.
bool HasStrings(HWND hwnd) { return !OwnerDrawn(hwnd) || (StyleOf(hwnd) & LBS_HASSTRINGS); }
int Count(const ListState& s) { return int(s.items.size()); }
// The index arrives unsigned, so the cast is what turns a caller's -1 back into a negative number
// and refuses it.
bool Valid(const ListState& s, WPARAM index) { return LONG_PTR(index) >= 0 && LONG_PTR(index) < Count(s); }

int ClientHeight(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return r.bottom;
}

// Whole items that fit, at least one.
int PageSize(HWND hwnd, const ListState& s) { return std::max(1, ClientHeight(hwnd) / s.itemHeight); }

void UpdateScrollBar(HWND hwnd, ListState& s) {
    // With 20 items and 8 rows in view, `top` can be at most 12, so the last page is full. A list
    // without a scroll bar needs this as well, hence the clamp before the return.
    s.top = std::clamp(s.top, 0, std::max(0, Count(s) - PageSize(hwnd, s)));
    if (!s.scrollBar) return;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // The range ends at the last index, inclusive. With 20 items and a page of 8 the furthest
    // position is 19 - 8 + 1 = 12, the same limit as the clamp above.
    info.nMax = std::max(0, Count(s) - 1);
    info.nPage = UINT(PageSize(hwnd, s));
    info.nPos = s.top;
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

// For changes that may move rows or alter their number: `top` is put right first, then the whole
// client area is repainted.
void Changed(HWND hwnd, ListState& s) {
    UpdateScrollBar(hwnd, s);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// Callers may pass a position out of range. The comparison is made after clamping, so scrolling
// further at either end repaints nothing.
void SetTop(HWND hwnd, ListState& s, int top) {
    const int old = s.top;
    s.top = top;
    UpdateScrollBar(hwnd, s);
    if (s.top != old) InvalidateRect(hwnd, nullptr, TRUE);
}

// Scrolls no further than needed. With `top` 0 and 8 rows, index 10 makes `top` 3, so rows 3 to 10
// show; an index already in view changes nothing.
void ShowItem(HWND hwnd, ListState& s, int index) {
    if (index < 0) return;
    if (index < s.top)
        SetTop(hwnd, s, index);
    else if (index >= s.top + PageSize(hwnd, s))
        SetTop(hwnd, s, index - PageSize(hwnd, s) + 1);
}

// The row's place counted from `top`: index 5 with `top` 3 and height 16 spans y 32 to 48. An item
// scrolled out gets a rectangle outside the client area.
RECT ItemRect(HWND hwnd, const ListState& s, int index) {
    RECT client;
    GetClientRect(hwnd, &client);
    const int y = (index - s.top) * s.itemHeight;
    return RECT{0, y, client.right, y + s.itemHeight};
}

void InvalidateItem(HWND hwnd, const ListState& s, int index) {
    if (index >= 0) {
        const RECT r = ItemRect(hwnd, s, index);
        InvalidateRect(hwnd, &r, TRUE);
    }
}

// Used for selections by message and by the user. It sends the owner no LBN_SELCHANGE; UserSelect
// adds that. An index of -1 clears the selection.
void Select(HWND hwnd, ListState& s, int index) {
    if (index == s.current) return;
    // The old row must be invalidated before `current` changes, and the new one after, so both are
    // repainted.
    InvalidateItem(hwnd, s, s.current);
    s.current = index;
    InvalidateItem(hwnd, s, s.current);
    ShowItem(hwnd, s, index);
    // Child ids in accessibility events start at 1, because 0 stands for the control itself.
    if (index >= 0 && ListHoldsFocus(hwnd)) NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd, index + 1);
}

void Notify(HWND hwnd, const ListState& s, WORD code) {
    if (StyleOf(hwnd) & LBS_NOTIFY) NotifyOwner(s.owner, hwnd, code);
}

// A selection made by the user, reported to the owner when it changed.
void UserSelect(HWND hwnd, ListState& s, int index) {
    // An empty list would give the clamp below an upper bound of -1, under its lower bound, which
    // std::clamp does not allow.
    if (Count(s) == 0) return;
    // Keys and dragging may ask for an index past either end; they land on the first or last item.
    index = std::clamp(index, 0, Count(s) - 1);
    if (index == s.current) return;
    Select(hwnd, s, index);
    Notify(hwnd, s, LBN_SELCHANGE);
}

// The first item after `start` (wrapping around) that begins with or equals `text`.
int Find(const ListState& s, int start, std::string_view text, bool exact) {
    const int n = Count(s);
    for (int i = 1; i <= n; ++i) {
        // With 5 items and start 2 the order is 3, 4, 0, 1, 2: the start item is tried last, so it
        // is still found when nothing else matches. A negative start begins at item 0.
        const int index = ((start < 0 ? -1 : start) + i) % n;
        const std::string& item = s.items[std::size_t(index)].text;
        if (exact ? EqualsNoCase(item, text) : StartsWithNoCase(item, text)) return index;
    }
    return int(LB_ERR);
}

// Without LBS_NOINTEGRALHEIGHT the client area is cut to whole items.
void FitHeight(HWND hwnd, const ListState& s, WINDOWPOS& pos) {
    // With SWP_NOSIZE the height in `pos` is not to be applied, so there is nothing to fit.
    if ((pos.flags & SWP_NOSIZE) || (StyleOf(hwnd) & LBS_NOINTEGRALHEIGHT)) return;
    RECT window, client;
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    const int frame = (window.bottom - window.top) - client.bottom;
    const int inner = pos.cy - frame;
    // With rows of 16, a frame of 4 and a height of 104, 100 is left inside; 6 rows take 96, so
    // the height becomes 100. A list no taller than one row is left as it is, so it is not cut to
    // nothing.
    if (inner > s.itemHeight) pos.cy = frame + inner / s.itemHeight * s.itemHeight;
}

// Asks for the size the window already has, so that WM_WINDOWPOSCHANGING leads to FitHeight with
// the current row height. Since FitHeight only ever cuts, repeated refits can shrink the list but
// not grow it.
void Refit(HWND hwnd) {
    RECT window;
    GetWindowRect(hwnd, &window);
    SetWindowPos(hwnd, nullptr, 0, 0, window.right - window.left, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Measure(HWND hwnd, ListState& s) {
    MEASUREITEMSTRUCT m;
    m.CtlType = ODT_LISTBOX;
    m.CtlID = UINT(GetDlgCtrlID(hwnd));
    // The height so far goes in as the default, so it stands if the owner leaves the field alone.
    m.itemHeight = UINT(s.itemHeight);
    if (s.owner && IsWindow(s.owner)) SendMessage(s.owner, WM_MEASUREITEM, m.CtlID, reinterpret_cast<LPARAM>(&m));
    s.itemHeight = std::max(1, int(m.itemHeight));
}

void DrawPlainItem(HDC dc, const ListState& s, int index, RECT r, bool selected, HBRUSH back, bool enabled) {
    FillRect(dc, &r, selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : back);
    // Selection wins over the disabled look. The middle case just reads the colour, so that the
    // restore at the end suits all three.
    const COLORREF oldColor = selected  ? SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT))
                              : enabled ? GetTextColor(dc)
                                        : SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    r.left += 2;
    DrawText(dc, s.items[std::size_t(index)].text, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetTextColor(dc, oldColor);
}

// The owner draws the item; the list draws the focus rectangle after it.
void DrawOwnerItem(HWND hwnd, HDC dc, const ListState& s, int index, RECT r, UINT state) {
    DRAWITEMSTRUCT d;
    d.CtlType = ODT_LISTBOX;
    d.CtlID = UINT(GetDlgCtrlID(hwnd));
    d.itemID = UINT(index);
    d.itemAction = ODA_DRAWENTIRE;
    d.itemState = state;
    d.hwndItem = hwnd;
    d.hDC = dc;
    d.rcItem = r;
    d.itemData = s.items[std::size_t(index)].data;
    // Whatever the owner changes in the DC is undone afterwards, so it does not leak into the
    // focus rectangle or the next row.
    const int saved = SaveDC(dc);
    if (state & ODS_SELECTED) {
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    }
    if (s.owner && IsWindow(s.owner)) SendMessage(s.owner, WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
    RestoreDC(dc, saved);
}

void Paint(HWND hwnd, const ListState& s, WPARAM paintDC) {
    ControlDC cdc(hwnd, s.font, ControlDC::Use::Paint, paintDC);
    HDC dc = cdc.Get();
    const bool enabled = IsWindowEnabled(hwnd);
    HBRUSH back = ControlColors(s.owner, hwnd, dc, WM_CTLCOLORLISTBOX, COLOR_WINDOW, COLOR_WINDOWTEXT);
    SetBkMode(dc, TRANSPARENT);
    RECT client;
    GetClientRect(hwnd, &client);
    int y = 0;
    // The loop runs while a row starts inside the client area, so a last row cut off by the bottom
    // edge is drawn too.
    for (int i = s.top; i < Count(s) && y < client.bottom; ++i, y += s.itemHeight) {
        const RECT r = ItemRect(hwnd, s, i);
        // Skipping a row still advances `y` in the loop header, which the fill after the loop
        // relies on.
        if (!RectVisible(dc, &r)) continue;
        const bool selected = i == s.current;
        UINT state = selected ? ODS_SELECTED : 0;
        if (selected && s.focused) state |= ODS_FOCUS;
        if (!enabled) state |= ODS_DISABLED;
        if (OwnerDrawn(hwnd))
            DrawOwnerItem(hwnd, dc, s, i, r, state);
        else
            DrawPlainItem(dc, s, i, r, selected, back, enabled);
        if (state & ODS_FOCUS) DrawFocusRect(dc, &r);
    }
    // What the rows leave free at the bottom. For an empty list this is the whole client area;
    // after a cut-off last row there is none.
    RECT rest{0, y, client.right, client.bottom};
    if (rest.bottom > rest.top) FillRect(dc, &rest, back);
}

// A list box has one column, so Left and Right move as Up and Down do.
void KeyDown(HWND hwnd, ListState& s, int vk) {
    // One row less than a page, so that a row of the old view stays as context; at least 1, so the
    // key still moves in a one-row list.
    const int page = std::max(1, PageSize(hwnd, s) - 1);
    // With nothing selected, Down goes from -1 to item 0, and Up is held at 0 as well.
    const int from = s.current < 0 ? -1 : s.current;
    switch (vk) {
        case VK_UP:
        case VK_LEFT: UserSelect(hwnd, s, std::max(0, from - 1)); break;
        case VK_DOWN:
        case VK_RIGHT: UserSelect(hwnd, s, from + 1); break;
        case VK_PRIOR: UserSelect(hwnd, s, from - page); break;
        case VK_NEXT: UserSelect(hwnd, s, std::max(0, from) + page); break;
        case VK_HOME: UserSelect(hwnd, s, 0); break;
        case VK_END: UserSelect(hwnd, s, Count(s) - 1); break;
        default: break;
    }
}

// Each character is a search of its own, starting after the selection, so typing the same letter
// again steps through the items that begin with it. Control characters such as Enter are ignored.
void Char(HWND hwnd, ListState& s, char32_t c) {
    if (c < 32 || !HasStrings(hwnd) || Count(s) == 0) return;
    const int found = Find(s, s.current, ToUtf8(std::u32string_view(&c, 1)), false);
    if (found != LB_ERR) UserSelect(hwnd, s, found);
}

// Division rounds toward zero, so -5 / 16 would name the top row; points above the list get the
// row before it instead. The result can be -1 or past the last item, and callers must check it.
int ItemAt(const ListState& s, int y) { return s.top + (y < 0 ? -1 : y / s.itemHeight); }

// Above or below the client area, the item just outside the view is selected, which scrolls the
// list by a row for each mouse message. Empty space under the last item changes nothing.
void TrackTo(HWND hwnd, ListState& s, int y) {
    if (y < 0)
        UserSelect(hwnd, s, s.top - 1);
    else if (y >= ClientHeight(hwnd))
        UserSelect(hwnd, s, s.top + PageSize(hwnd, s));
    else if (ItemAt(s, y) < Count(s))
        UserSelect(hwnd, s, ItemAt(s, y));
}

// Positions are passed on unchecked because SetTop clamps them: SB_BOTTOM asks for Count and ends
// at the last full page.
void Scroll(HWND hwnd, ListState& s, int code, int thumb) {
    const int page = PageSize(hwnd, s);
    switch (code) {
        case SB_LINEUP: SetTop(hwnd, s, s.top - 1); break;
        case SB_LINEDOWN: SetTop(hwnd, s, s.top + 1); break;
        case SB_PAGEUP: SetTop(hwnd, s, s.top - page); break;
        case SB_PAGEDOWN: SetTop(hwnd, s, s.top + page); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: SetTop(hwnd, s, thumb); break;
        case SB_TOP: SetTop(hwnd, s, 0); break;
        case SB_BOTTOM: SetTop(hwnd, s, Count(s)); break;
        default: break;
    }
}

LRESULT Insert(HWND hwnd, ListState& s, LONG_PTR index, LPARAM lParam) {
    // A negative index appends. An index equal to the count does so too; anything beyond is
    // refused.
    if (index < 0) index = Count(s);
    if (index > Count(s)) return LB_ERR;
    Item item;
    if (HasStrings(hwnd))
        item.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    else
        item.data = UINT_PTR(lParam);
    s.items.insert(s.items.begin() + index, std::move(item));
    // A selected item at or after the new one has moved down by one. No selection, -1, stays below
    // any index.
    if (s.current >= index) ++s.current;
    Changed(hwnd, s);
    return index;
}

LRESULT Delete(HWND hwnd, ListState& s, WPARAM index) {
    if (!Valid(s, index)) return LB_ERR;
    const int i = int(index);
    s.items.erase(s.items.begin() + i);
    // Deleting the selected item leaves nothing selected, and the owner is not notified. The
    // result is the number of items left.
    if (s.current == i)
        s.current = -1;
    else if (s.current > i)
        --s.current;
    Changed(hwnd, s);
    return Count(s);
}

// Without strings the buffer receives the item's value rather than text, so it must have room for
// a UINT_PTR.
LRESULT GetText(HWND hwnd, const ListState& s, WPARAM index, LPARAM buffer) {
    if (!Valid(s, index)) return LB_ERR;
    const Item& item = s.items[index];
    if (HasStrings(hwnd)) return CopyOut(item.text, buffer);
    if (buffer) *reinterpret_cast<UINT_PTR*>(buffer) = item.data;
    return sizeof(UINT_PTR);
}

LRESULT ItemFromPoint(HWND hwnd, const ListState& s, LPARAM lParam) {
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    RECT client;
    GetClientRect(hwnd, &client);
    const int index = ItemAt(s, p.y);
    const bool outside = !PtInRect(&client, p) || index >= Count(s);
    // The low word is the nearest item, the high word 1 when the point is on none. With 3 rows of
    // 16 and y 70, row 4 is clamped to 2 and flagged as outside. An empty list gives 0, also
    // flagged.
    return MAKELPARAM(std::clamp(index, 0, std::max(0, Count(s) - 1)), outside ? 1 : 0);
}

void SetFocused(HWND hwnd, ListState& s, bool focused) {
    s.focused = focused;
    // Paint draws the focus rectangle on the selected row by this flag, so that row must be
    // repainted.
    InvalidateItem(hwnd, s, s.current);
    Notify(hwnd, s, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

LRESULT Handle(HWND hwnd, ListState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            s.scrollBar = StyleOf(hwnd) & WS_VSCROLL;
            // The order matters: the font's height is what Measure offers the owner, and Refit
            // cuts the window by the height that results.
            s.itemHeight = FontHeight(s.font);
            if (OwnerDrawn(hwnd)) Measure(hwnd, s);
            Refit(hwnd);
            UpdateScrollBar(hwnd, s);
            return 0;
        case WM_WINDOWPOSCHANGING: FitHeight(hwnd, s, *reinterpret_cast<WINDOWPOS*>(lParam)); return 0;
        case WM_SIZE:
            UpdateScrollBar(hwnd, s);
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_SETFONT:
            // An owner-drawn list keeps its measured height; its rows do not follow the font.
            if (!OwnerDrawn(hwnd)) {
                s.itemHeight = FontHeight(s.font);
                Refit(hwnd);
            }
            Changed(hwnd, s);
            return 0;
        case WM_PAINT: Paint(hwnd, s, wParam); return 0;
        case WM_SETFOCUS: SetFocused(hwnd, s, true); return 0;
        case WM_KILLFOCUS: SetFocused(hwnd, s, false); return 0;
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_KEYDOWN: KeyDown(hwnd, s, int(wParam)); return 0;
        case WM_CHAR: Char(hwnd, s, char32_t(wParam)); return 0;
        case WM_LBUTTONDOWN:
            if (GetFocus() != hwnd) SetFocus(hwnd);
            s.tracking = true;
            // Capture keeps moves coming when the pointer leaves the list, which is what lets
            // TrackTo scroll.
            SetCapture(hwnd);
            TrackTo(hwnd, s, GET_Y_LPARAM(lParam));
            return 0;
        case WM_MOUSEMOVE:
            if (s.tracking) TrackTo(hwnd, s, GET_Y_LPARAM(lParam));
            return 0;
        case WM_LBUTTONUP: EndMouseTracking(hwnd, s.tracking); return 0;
        case WM_CAPTURECHANGED: s.tracking = false; return 0;
        case WM_LBUTTONDBLCLK:
            // A double click in the empty space below the items is ignored, and no drag begins
            // here.
            if (ItemAt(s, GET_Y_LPARAM(lParam)) < Count(s)) {
                TrackTo(hwnd, s, GET_Y_LPARAM(lParam));
                Notify(hwnd, s, LBN_DBLCLK);
            }
            return 0;
        // Multiplying before dividing keeps small wheel steps: a delta of 40 gives 3 * 40 / 120 =
        // 1 row, where 40 / 120 would give 0. A positive delta scrolls up.
        case WM_MOUSEWHEEL: SetTop(hwnd, s, s.top - 3 * short(HIWORD(wParam)) / WHEEL_DELTA); return 0;
        case WM_VSCROLL: Scroll(hwnd, s, LOWORD(wParam), short(HIWORD(wParam))); return 0;
        case LB_ADDSTRING: return Insert(hwnd, s, -1, lParam);
        case LB_INSERTSTRING: return Insert(hwnd, s, LONG_PTR(wParam), lParam);
        case LB_DELETESTRING: return Delete(hwnd, s, wParam);
        case LB_RESETCONTENT:
            s.items.clear();
            s.current = -1;
            s.top = 0;
            Changed(hwnd, s);
            return 0;
        case LB_GETCOUNT: return Count(s);
        case LB_GETTEXT: return GetText(hwnd, s, wParam, lParam);
        case LB_GETTEXTLEN:
            return Valid(s, wParam)
                       ? (HasStrings(hwnd) ? LRESULT(s.items[wParam].text.size()) : LRESULT(sizeof(UINT_PTR)))
                       : LB_ERR;
        case LB_SETCURSEL:
            // An index out of range, such as -1, clears the selection, and the answer is then
            // LB_ERR.
            Select(hwnd, s, Valid(s, wParam) ? int(wParam) : -1);
            return Valid(s, wParam) ? LRESULT(wParam) : LB_ERR;
        case LB_GETCURSEL: return s.current;
        case LB_SELECTSTRING:
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT: {
            if (Count(s) == 0) return LB_ERR;
            // The search starts after the item in wParam; -1 starts at the first. LB_SELECTSTRING
            // matches by prefix and, like LB_SETCURSEL, does not notify the owner.
            const int found = Find(s, int(LONG_PTR(wParam)), lParam ? reinterpret_cast<const char*>(lParam) : "",
                                   msg == LB_FINDSTRINGEXACT);
            if (msg == LB_SELECTSTRING && found != LB_ERR) Select(hwnd, s, found);
            return found;
        }
        case LB_SETITEMHEIGHT:
            if (lParam <= 0 || lParam > 255) return LB_ERR;
            s.itemHeight = int(lParam);
            Refit(hwnd);
            Changed(hwnd, s);
            return LB_OKAY;
        case LB_GETITEMHEIGHT: return s.itemHeight;
        case LB_SETTOPINDEX:
            if (!Valid(s, wParam)) return LB_ERR;
            SetTop(hwnd, s, int(wParam));
            return LB_OKAY;
        case LB_GETTOPINDEX: return s.top;
        case LB_GETITEMRECT:
            if (!Valid(s, wParam) || !lParam) return LB_ERR;
            *reinterpret_cast<RECT*>(lParam) = ItemRect(hwnd, s, int(wParam));
            return LB_OKAY;
        case LB_ITEMFROMPOINT: return ItemFromPoint(hwnd, s, lParam);
        case LB_SETITEMDATA:
            if (!Valid(s, wParam)) return LB_ERR;
            s.items[wParam].data = UINT_PTR(lParam);
            return LB_OKAY;
        case LB_GETITEMDATA: return Valid(s, wParam) ? LRESULT(s.items[wParam].data) : LB_ERR;
        default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}
}  // namespace

LRESULT ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Answered ahead of Dispatch, since the accessible object needs nothing from the list's state.
    if (msg == WM_GETOBJECT) return AccessibleObjectResult(ListBoxAccessible());
    return States().Dispatch(hwnd, msg, wParam, lParam, Handle);
}
