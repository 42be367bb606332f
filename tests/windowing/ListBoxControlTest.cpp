// The list box driven through the host: item messages and prefix search, keyboard and
// mouse selection, owner drawing and scrolling when the items exceed the height.
#include <string>
#include "ControlHarness.h"
#include "UiDriver.h"

namespace {
using UiDriver::PressKey;

// Fills list boxes through LB_ messages, works them with clicks, drags, wheel turns and keys, and
// reads the result back with further messages. NewList is the common start: it adds the control,
// runs pending messages and clears the records, so that notification counts begin at zero.
// ItemCentre turns an index into a client point for the driver. Most expected positions depend on
// the item height and client size, so the tests ask the control for these and work out the page
// from them.
constexpr int ListId = 11;

class ListBoxControlTest : public ControlTest {
protected:
    HWND NewList(DWORD style, RECT r, std::initializer_list<const char*> items) {
        HWND list = Add(WC_LISTBOX, style, r, ListId, "", WS_EX_CLIENTEDGE);
        for (const char* item : items) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        ProcessMessages();
        ClearRecords();
        return list;
    }
    std::string Text(HWND list, int index) {
        // LB_GETTEXTLEN leaves out the terminating zero but LB_GETTEXT writes it, hence the extra
        // byte; the resize below cuts it off again. The index must exist, because both messages
        // answer a bad one with LB_ERR, which is no usable length.
        std::string buffer(std::size_t(SendMessage(list, LB_GETTEXTLEN, WPARAM(index), 0)) + 1, '\0');
        const LRESULT n = SendMessage(list, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(buffer.data()));
        buffer.resize(std::size_t(n));
        return buffer;
    }
    // The result is in client coordinates and can be clicked only while the item is scrolled into
    // view.
    POINT ItemCentre(HWND list, int index) {
        RECT r;
        EXPECT_EQ(SendMessage(list, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r)), LB_OKAY);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Gives -1, the value of LB_ERR, when nothing is selected.
    int Current(HWND list) { return int(SendMessage(list, LB_GETCURSEL, 0, 0)); }
};

TEST_F(ListBoxControlTest, ItemsDataAndSearches) {
    HWND list =
        NewList(LBS_NOTIFY | WS_VSCROLL, {20, 20, 200, 200}, {"clBlack", "clMaroon", "clGreen", "Olive", "颜色"});
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("clAqua")), 1);
    // An index past the end is refused, not treated as an append, so the count below is 5 + 1 = 6.
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 99, reinterpret_cast<LPARAM>("x")), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 6);
    EXPECT_EQ(Text(list, 1), "clAqua");
    EXPECT_EQ(Text(list, 5), "颜色");
    // Lengths are counted in bytes: two Chinese characters of three UTF-8 bytes each.
    EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 5, 0), 6);
    EXPECT_EQ(SendMessage(list, LB_GETTEXT, 9, 0), LB_ERR);
    SendMessage(list, LB_SETITEMDATA, 2, 0x123456);
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 2, 0), 0x123456);

    struct Case {
        UINT msg;
        int start;
        const char* text;
        LRESULT found;
    };
    // A search begins at the item after the start index, wraps at the end and ignores case; -1
    // begins at the top. The items are now clBlack, clAqua, clMaroon, clGreen, Olive, 颜色, so "cl"
    // after 3 passes 4 and 5 and finds 0.
    const Case cases[] = {
        {LB_FINDSTRING, -1, "CL", 0},
        {LB_FINDSTRING, 0, "cl", 1},
        {LB_FINDSTRING, 2, "cl", 3},
        {LB_FINDSTRING, 3, "cl", 0},
        {LB_FINDSTRING, -1, "olive", 4},
        {LB_FINDSTRING, -1, "颜", 5},
        {LB_FINDSTRING, -1, "z", LB_ERR},
        {LB_FINDSTRINGEXACT, -1, "CLGREEN", 3},
        {LB_FINDSTRINGEXACT, -1, "clGree", LB_ERR},
    };
    for (const Case& c : cases) {
        // Going through LONG_PTR widens a start of -1 with its sign, so all bits of WPARAM are set
        // on 64-bit builds too.
        EXPECT_EQ(SendMessage(list, c.msg, WPARAM(LONG_PTR(c.start)), reinterpret_cast<LPARAM>(c.text)), c.found)
            << c.text << " after " << c.start;
    }
    EXPECT_EQ(Current(list), -1);
    EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, WPARAM(LONG_PTR(-1)), reinterpret_cast<LPARAM>("clm")), 2);
    EXPECT_EQ(Current(list), 2);
    // A search without a hit leaves the old selection in place.
    EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, WPARAM(LONG_PTR(-1)), reinterpret_cast<LPARAM>("q")), LB_ERR);
    EXPECT_EQ(Current(list), 2);

    // Deleting before the selection moves it; deleting it clears it.
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, 0), 5);
    // The selected clMaroon has moved from index 2 to 1. The next deletion removes it, and no
    // neighbour takes over the selection.
    EXPECT_EQ(Current(list), 1);
    SendMessage(list, LB_DELETESTRING, 1, 0);
    EXPECT_EQ(Current(list), -1);
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 7, 0), LB_ERR);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Count(ListId, LBN_SELCHANGE), 0);  // programs' changes are not reported
}

TEST_F(ListBoxControlTest, KeyboardAndMouseSelection) {
    HWND list =
        NewList(LBS_NOTIFY | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, {20, 20, 200, 120},
                {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"});
    const int ih = int(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    RECT client;
    GetClientRect(list, &client);
    // LBS_NOINTEGRALHEIGHT can leave part of a row at the bottom. The division drops it, so page
    // counts whole rows.
    const int page = client.bottom / ih;
    UiDriver::Click(list, ItemCentre(list, 1));
    EXPECT_EQ(GetFocus(), list);
    EXPECT_EQ(Current(list), 1);
    EXPECT_EQ(Count(ListId, LBN_SELCHANGE), 1);
    struct Case {
        int vk;
        int selected;
    };
    // Each key starts from the selection the one before it left, so the order matters. With a page
    // of 7, End selects 11 and scrolls to it, Page Up goes to the first visible row, 11 - 6 = 5,
    // and Page Down from 0 goes to the last visible row, 6.
    const Case cases[] = {{VK_DOWN, 2},       {VK_UP, 1}, {VK_END, 11},        {VK_PRIOR, 11 - (page - 1)},
                          {VK_HOME, 0},       {VK_UP, 0}, {VK_NEXT, page - 1}, {VK_RIGHT, page},
                          {VK_LEFT, page - 1}};
    for (const Case& c : cases) {
        PressKey(c.vk);
        EXPECT_EQ(Current(list), c.selected) << "key " << c.vk;
        const int top = int(SendMessage(list, LB_GETTOPINDEX, 0, 0));
        // Whatever key moved the selection, the list must have scrolled far enough to show it.
        EXPECT_TRUE(c.selected >= top && c.selected < top + page) << "key " << c.vk;
    }
    EXPECT_EQ(Count(ListId, LBN_SELCHANGE), 9);  // the click and eight keys: Up on the first item changes nothing
    UiDriver::Type("t");
    EXPECT_EQ(Current(list), 9);  // the next item after "seven" that begins with t
    PressKey(VK_HOME);

    // Dragging with the button held selects what is under the pointer.
    ClearRecords();
    UiDriver::Drag(list, ItemCentre(list, 0), ItemCentre(list, 3), 3);
    EXPECT_EQ(Current(list), 3);
    // Home had already selected the first item, so the press reports nothing. The drag then enters
    // items 1, 2 and 3, and each is reported once.
    EXPECT_EQ(Count(ListId, LBN_SELCHANGE), 3);
    EXPECT_EQ(GetCapture(), nullptr);
    UiDriver::DoubleClick(list, ItemCentre(list, 2));
    EXPECT_EQ(Count(ListId, LBN_DBLCLK), 1);
    EXPECT_EQ(Current(list), 2);

    // One pixel below the top edge of the third row, so the answer is index 2. The high word is 0
    // for a point inside the client area and 1 for one outside, as with the negative y below.
    const LRESULT hit = SendMessage(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, ih * 2 + 1));
    EXPECT_EQ(hit, MAKELPARAM(2, 0));
    EXPECT_EQ(HIWORD(std::uintptr_t(SendMessage(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, -3)))), 1);
}

TEST_F(ListBoxControlTest, OwnerDrawnItemsGetStatesRectanglesAndData) {
    // Must be set before the list is created: a list with items of fixed height asks its owner for
    // that height once, during creation.
    measuredHeight = 20;
    HWND list = NewList(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL, {20, 20, 200, 130},
                        {"clRed", "clLime", "clBlue"});
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 20);
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(client.bottom % 20, 0);  // integral height
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    for (int i = 0; i < 3; ++i) SendMessage(list, LB_SETITEMDATA, WPARAM(i), LPARAM(colours[i]));
    UiDriver::Click(list, ItemCentre(list, 1));
    // The click has already caused drawing. Clearing first means that the three entries below come
    // from the full repaint alone, which UpdateWindow carries out at once.
    drawn.clear();
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    ASSERT_EQ(drawn.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const DRAWITEMSTRUCT& d = drawn[std::size_t(i)];
        EXPECT_EQ(d.CtlType, ODT_LISTBOX);
        EXPECT_EQ(d.CtlID, UINT(ListId));
        EXPECT_EQ(d.itemID, UINT(i));
        EXPECT_EQ(d.itemAction, ODA_DRAWENTIRE);
        // The click gave the list the focus and selected the middle item, so that item has both
        // states and the others none.
        EXPECT_EQ(d.itemState, i == 1 ? (ODS_SELECTED | ODS_FOCUS) : 0u);
        EXPECT_EQ(d.hwndItem, list);
        EXPECT_EQ(d.itemData, colours[i]);
        EXPECT_EQ(d.rcItem, (RECT{0, 20 * i, client.right, 20 * i + 20}));
    }
    // The owner filled the selected row with the highlight; the list's dotted focus
    // rectangle then inverted its corner.
    HDC dc = GetDC(list);
    EXPECT_EQ(GetPixel(dc, client.right / 2, 30), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_NE(GetPixel(dc, 0, 20), GetSysColor(COLOR_HIGHLIGHT));
    // Three rows of 20 end at y = 60, so 75 lies in the empty part of the list.
    EXPECT_EQ(GetPixel(dc, client.right / 2, 70 + 5), GetSysColor(COLOR_WINDOW));  // below the items
    ReleaseDC(list, dc);

    // Without the focus the selected item is drawn selected only.
    SetFocus(form);
    drawn.clear();
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].itemState, ODS_SELECTED);
}

TEST_F(ListBoxControlTest, ScrollBarAppearsWhenItemsExceedTheHeight) {
    HWND list = NewList(LBS_NOTIFY | WS_VSCROLL, {20, 20, 200, 97}, {"a", "b", "c"});
    const int ih = int(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(client.bottom % ih, 0);
    const int page = client.bottom / ih;
    // While all the items fit, the list takes WS_VSCROLL out of its own style, although it was
    // created with it.
    EXPECT_FALSE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);
    for (int i = 0; i < 20; ++i)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("项目 " + std::to_string(i)).c_str()));
    EXPECT_TRUE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(list, SB_VERT, &info);
    // The range ends at the last index: 3 + 20 = 23 items give 22. The highest top index is then
    // 22 - page + 1 = 23 - page.
    EXPECT_EQ(info.nMax, 22);
    EXPECT_EQ(info.nPage, UINT(page));

    UiDriver::Click(list, ItemCentre(list, 0));
    PressKey(VK_END);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 23 - page);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 23 - page);
    UiDriver::Wheel(list, {10, 10}, 1);
    // One wheel step up scrolls three rows, from 23 - page to 20 - page.
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 20 - page);
    // The wanted position travels in the high word of wParam, next to the request code.
    SendMessage(list, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 4), 0);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 4);
    EXPECT_EQ(SendMessage(list, LB_SETTOPINDEX, 0, 0), LB_OKAY);
    SendMessage(list, WM_VSCROLL, SB_PAGEDOWN, 0);
    // A page request moves the top by all the visible rows, with no row repeated.
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), page);

    SendMessage(list, LB_RESETCONTENT, 0, 0);
    EXPECT_FALSE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ListBoxControlTest, ScrollBarArrowsPagesAndThumbDragging) {
    HWND list = NewList(WS_VSCROLL, {20, 20, 200, 120}, {});
    for (int i = 0; i < 40; ++i)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("row " + std::to_string(i)).c_str()));
    RECT client;
    GetClientRect(list, &client);
    const int page = client.bottom / int(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const int x = client.right + bar / 2;  // the bar lies right of the client area
    auto top = [&] { return int(SendMessage(list, LB_GETTOPINDEX, 0, 0)); };

    // The arrows are squares as high as the bar is wide, so half that size from either end hits
    // the middle of one.
    UiDriver::Click(list, {x, client.bottom - bar / 2});
    EXPECT_EQ(top(), 1);
    UiDriver::Click(list, {x, bar / 2});
    EXPECT_EQ(top(), 0);
    UiDriver::Click(list, {x, client.bottom - bar - 3});  // the track below the thumb
    EXPECT_EQ(top(), page);

    // The thumb follows the pointer down to the end of the track, and the list with it.
    SendMessage(list, LB_SETTOPINDEX, 0, 0);
    // The drag starts just below the upper arrow, where the thumb sits at position 0, and ends 40
    // pixels below the client area. The position must stop at its highest value, 40 - page, and
    // not run past it.
    UiDriver::Drag(list, {x, bar + 3}, {x, client.bottom + 40}, 6);
    EXPECT_EQ(top(), 40 - page);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 40 - page);
    EXPECT_EQ(GetCapture(), nullptr);
}
}  // namespace
