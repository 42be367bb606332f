// Window scroll bars: showing with the range, arrows, pages and thumb dragging through the host.
#include "TestWindows.h"
#include "UiDriver.h"

namespace {
// Works the vertical scroll bar that belongs to a window's frame and checks its state as well as
// the WM_VSCROLL requests it sends. SetScrollInfo sets range, page and position and so decides
// whether the bar shows. Mouse input on the bar becomes requests, which Requests reads back from
// the window's record; moving the thumb for good is left to the window's handler.
class ScrollBarTest : public WindowTest {
protected:
    std::vector<std::pair<int, int>> Requests(const TestWindow& w) const {
        std::vector<std::pair<int, int>> out;
        for (const MSG& m : w.messages) {
            // The low word is the request code, the high word a signed 16-bit position.
            if (m.message == WM_VSCROLL) out.emplace_back(LOWORD(m.wParam), std::int16_t(HIWORD(m.wParam)));
        }
        return out;
    }
};

TEST_F(ScrollBarTest, RangeShowsTheBarAndNarrowsTheClientArea) {
    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    TestWindow& list = Create(WS_CHILD | WS_VISIBLE | WS_BORDER, {10, 10, 110, 110}, top.hwnd);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = 99;
    info.nPage = 10;
    info.nPos = 200;
    list.Clear();
    // The highest position is 99 - 10 + 1 = 90, so the 200 asked for is cut to that.
    EXPECT_EQ(SetScrollInfo(list.hwnd, SB_VERT, &info, TRUE), 90);
    EXPECT_TRUE(GetWindowLongPtr(list.hwnd, GWL_STYLE) & WS_VSCROLL);
    RECT client;
    GetClientRect(list.hwnd, &client);
    // The border takes one pixel on each side, 100 - 2 = 98, and the bar 16 more.
    EXPECT_EQ(client.right, 98 - 16);
    ASSERT_NE(list.Last(WM_SIZE), nullptr);
    EXPECT_EQ(LOWORD(std::uintptr_t(list.Last(WM_SIZE)->lParam)), 82);

    info.fMask = SIF_PAGE;
    // A page of 100 covers all of 0 to 99, so nothing is left to scroll. The bar goes, but the
    // range stays.
    info.nPage = 100;
    SetScrollInfo(list.hwnd, SB_VERT, &info, TRUE);
    EXPECT_FALSE(GetWindowLongPtr(list.hwnd, GWL_STYLE) & WS_VSCROLL);
    int min = -1, max = -1;
    GetScrollRange(list.hwnd, SB_VERT, &min, &max);
    EXPECT_EQ(max, 99);
}

TEST_F(ScrollBarTest, ArrowsPagesAndTheThumbSendScrollRequests) {
    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 200, 220});
    TestWindow& list = Create(WS_CHILD | WS_VISIBLE, {0, 0, 100, 200}, top.hwnd);
    list.handler = [](HWND h, UINT m, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_VSCROLL && LOWORD(wParam) == SB_THUMBTRACK)
            SetScrollPos(h, SB_VERT, std::int16_t(HIWORD(wParam)), TRUE);
        return std::nullopt;
    };
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = 99;
    info.nPage = 10;
    SetScrollInfo(list.hwnd, SB_VERT, &info, TRUE);
    ProcessMessages();
    RECT bar;
    GetWindowRect(list.hwnd, &bar);
    const POINT downArrow{100 - 8, 200 - 8};
    // With the thumb at the top, this point lies in the track below it and asks for a page down.
    const POINT page{100 - 8, 150};

    // The bar is outside the client area: points are taken relative to the window here.
    auto clientPoint = [&](POINT windowPoint) {
        POINT p{bar.left + windowPoint.x, bar.top + windowPoint.y};
        // The driver takes client coordinates, so the window point goes by way of the screen.
        ScreenToClient(list.hwnd, &p);
        return p;
    };
    list.Clear();
    UiDriver::Click(list.hwnd, clientPoint(downArrow));
    UiDriver::Click(list.hwnd, clientPoint(page));
    EXPECT_EQ(Requests(list), (std::vector<std::pair<int, int>>{
                                  {SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}, {SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0}}));
    EXPECT_EQ(list.Count(WM_LBUTTONDOWN), 0);

    // The track is 200 - 2 * 16 = 168 pixels, the thumb 168 * 10 / 100 = 16: moving it by
    // 84 of the 152 pixels it can travel gives position 84 * 90 / 152 = 49.
    list.Clear();
    // The handler ignored the line and page requests, so the thumb is still at the top. It starts
    // at 16, below the arrow, and y = 20 grips it.
    UiDriver::Drag(list.hwnd, clientPoint({92, 20}), clientPoint({92, 20 + 84}), 4);
    const auto requests = Requests(list);
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests.front().first, SB_THUMBTRACK);
    EXPECT_EQ(requests[requests.size() - 2].first, SB_THUMBPOSITION);
    EXPECT_EQ(requests[requests.size() - 2].second, 49);
    EXPECT_EQ(requests.back().first, SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(list.hwnd, SB_VERT), 49);
    // The bar keeps the moves of the drag to itself.
    EXPECT_EQ(list.Count(WM_MOUSEMOVE), 0);
    UiDriver::Screenshot(top.hwnd, "windowing_scrollbar");
}
}  // namespace
