// The window tree: creation and destruction order, geometry, coordinates, re-parenting to
// the desktop and z-order.
#include "TestWindows.h"

namespace {
using Log = std::vector<std::pair<HWND, UINT>>;

// The wanted messages are copied into a vector because an initializer_list's array ends with the
// call. The log is held by reference, so it must outlive the messages the window gets. Returning
// nullopt leaves the answer to DefWindowProc, so recording doesn't alter the destruction under
// test. An earlier handler of the window is replaced.
void Record(TestWindow& w, Log& log, std::initializer_list<UINT> which) {
    std::vector<UINT> wanted(which);
    w.handler = [&log, wanted](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (std::find(wanted.begin(), wanted.end(), m) != wanted.end()) log.emplace_back(h, m);
        return std::nullopt;
    };
}

class WindowTreeTest : public WindowTest {};

TEST_F(WindowTreeTest, CreationSendsCreateThenSizeAndMoveAndKeepsText) {
    TestWindow& top = Create(WS_POPUP, {10, 20, 210, 120}, nullptr, 0, PlainClass, "标题 one");
    std::vector<UINT> order;
    // Picks four messages out of the record, so others sent during creation can't break the
    // comparison of their order.
    for (const MSG& m : top.messages) {
        if (m.message == WM_NCCREATE || m.message == WM_CREATE || m.message == WM_SIZE || m.message == WM_MOVE)
            order.push_back(m.message);
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
    EXPECT_EQ(GetWindowText(top.hwnd), "标题 one");
    SetWindowText(top.hwnd, "changed");
    EXPECT_EQ(GetWindowText(top.hwnd), "changed");
    // The style has no WS_VISIBLE, so creation leaves the window hidden.
    EXPECT_FALSE(IsWindowVisible(top.hwnd));
}

TEST_F(WindowTreeTest, DestroyGoesToParentBeforeChildrenAndInvalidatesHandles) {
    Log log;
    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    TestWindow& a = Create(WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, top.hwnd);
    TestWindow& b = Create(WS_CHILD | WS_VISIBLE, {60, 0, 110, 50}, top.hwnd);
    TestWindow& a1 = Create(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, a.hwnd);
    // Installed after creation; the tree is top with children a and b, and a1 inside a.
    for (TestWindow* w : {&top, &a, &b, &a1}) Record(*w, log, {WM_DESTROY, WM_NCDESTROY});
    // Handle values are taken before the destruction, to be compared with the log and tested with
    // IsWindow afterwards.
    const HWND handles[] = {top.hwnd, a.hwnd, b.hwnd, a1.hwnd};
    ASSERT_TRUE(DestroyWindow(top.hwnd));

    // Four windows with two messages each make 8 entries. An assertion, because log[0] and
    // log.back() are read next.
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[0], std::make_pair(handles[0], WM_DESTROY));
    // Children get WM_DESTROY after their parent, and WM_NCDESTROY before it.
    auto index = [&](HWND h, UINT m) { return std::find(log.begin(), log.end(), std::make_pair(h, m)) - log.begin(); };
    // The same order holds one level down: a gets WM_DESTROY before its child a1, but WM_NCDESTROY
    // after it.
    EXPECT_LT(index(handles[1], WM_DESTROY), index(handles[3], WM_DESTROY));
    EXPECT_LT(index(handles[3], WM_NCDESTROY), index(handles[1], WM_NCDESTROY));
    EXPECT_EQ(log.back(), std::make_pair(handles[0], WM_NCDESTROY));
    for (HWND h : handles) EXPECT_FALSE(IsWindow(h));
    // The child went with its parent, so destroying it again must fail.
    EXPECT_FALSE(DestroyWindow(handles[1]));
}

namespace {
// Client sizes of a 100 x 80 child window.
struct FrameCase {
    DWORD style;
    DWORD exStyle;
    LONG width;
    LONG height;
};
// The border takes one pixel per side (100 - 2 = 98), the client edge two (100 - 4 = 96), and a
// scroll bar 16 more: 98 - 16 = 82 wide, or 80 - 16 = 64 high. The last row repeats the first, so
// a window taken through the rows in order must also get its full client area back.
const FrameCase frameCases[] = {
    {0, 0, 100, 80},
    {WS_BORDER, 0, 98, 78},
    {WS_BORDER | WS_VSCROLL, 0, 82, 78},
    {WS_VSCROLL | WS_HSCROLL, 0, 84, 64},
    {0, WS_EX_CLIENTEDGE, 96, 76},
    {WS_BORDER, WS_EX_CLIENTEDGE, 94, 74},
    {0, 0, 100, 80},
};
}  // namespace

TEST_F(WindowTreeTest, BordersEdgesAndScrollBarsReduceTheClientArea) {
    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 300, 300});
    for (const FrameCase& c : frameCases) {
        // From 5 to 105 and 5 to 85 gives the 100 x 80 outer size that the expected sizes start
        // from.
        TestWindow& w = Create(WS_CHILD | c.style, {5, 5, 105, 85}, top.hwnd, c.exStyle);
        RECT client;
        GetClientRect(w.hwnd, &client);
        EXPECT_EQ(client, (RECT{0, 0, c.width, c.height})) << std::hex << c.style << " " << c.exStyle;
        // The way back from client to window size: with WS_BORDER, 98 must grow to 100 again.
        RECT adjusted = client;
        AdjustWindowRectEx(&adjusted, WS_CHILD | c.style, FALSE, c.exStyle);
        EXPECT_EQ(adjusted.right - adjusted.left, 100);
    }
    // A captioned top-level window gets its caption and frame from the host.
    TestWindow& captioned = Create(WS_OVERLAPPEDWINDOW, {0, 0, 120, 90});
    RECT client;
    GetClientRect(captioned.hwnd, &client);
    EXPECT_EQ(client, (RECT{0, 0, 120, 90}));
}

// The client area follows every change of one window's styles, and of its parent, in place.
TEST_F(WindowTreeTest, TheClientAreaFollowsStyleChangesOfTheSameWindow) {
    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 300, 300});
    TestWindow& w = Create(WS_CHILD | WS_VISIBLE, {5, 5, 105, 85}, top.hwnd);
    for (const FrameCase& c : frameCases) {
        // SetWindowLong replaces the whole style, so WS_CHILD and WS_VISIBLE have to be given
        // again with the row's bits.
        SetWindowLong(w.hwnd, GWL_STYLE, LONG(WS_CHILD | WS_VISIBLE | c.style));
        SetWindowLong(w.hwnd, GWL_EXSTYLE, LONG(c.exStyle));
        RECT client;
        GetClientRect(w.hwnd, &client);
        // No SetWindowPos with SWP_FRAMECHANGED comes in between; the new client size must hold
        // right after the style calls.
        EXPECT_EQ(client, (RECT{0, 0, c.width, c.height})) << std::hex << c.style << " " << c.exStyle;
        // Showing and hiding changes nothing of it.
        ShowWindow(w.hwnd, SW_HIDE);
        GetClientRect(w.hwnd, &client);
        EXPECT_EQ(client, (RECT{0, 0, c.width, c.height})) << std::hex << c.style << " " << c.exStyle;
        ShowWindow(w.hwnd, SW_SHOW);
    }
    // A child with WS_CAPTION draws its own one-pixel border; once it floats on the desktop
    // the border is the host's.
    TestWindow& framed = Create(WS_CHILD | WS_CAPTION, {0, 0, 120, 90}, top.hwnd);
    RECT client;
    GetClientRect(framed.hwnd, &client);
    EXPECT_EQ(client, (RECT{0, 0, 118, 88}));
    // The outer size stays 120 x 90, so the client area gains the two pixels the border took.
    SetParent(framed.hwnd, nullptr);
    GetClientRect(framed.hwnd, &client);
    EXPECT_EQ(client, (RECT{0, 0, 120, 90}));
}

TEST_F(WindowTreeTest, CoordinatesMapThroughNestedChildrenAndHitTestingSkipsHiddenAndDisabled) {
    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {100, 50, 400, 350});
    TestWindow& outer = Create(WS_CHILD | WS_VISIBLE | WS_BORDER, {10, 20, 210, 220}, top.hwnd);
    TestWindow& inner = Create(WS_CHILD | WS_VISIBLE, {5, 6, 55, 56}, outer.hwnd);
    POINT p{1, 2};
    ClientToScreen(inner.hwnd, &p);
    // Adds, from the outside in, top's origin, outer's position, outer's border, inner's position
    // and the point itself: 117, 79.
    EXPECT_EQ(p, (POINT{100 + 10 + 1 + 5 + 1, 50 + 20 + 1 + 6 + 2}));
    ScreenToClient(top.hwnd, &p);
    // Top has no frame, so its origin is simply taken off: 117 - 100 and 79 - 50.
    EXPECT_EQ(p, (POINT{17, 29}));
    POINT q{0, 0};
    MapWindowPoints(inner.hwnd, outer.hwnd, &q, 1);
    // Measured from outer's client origin, which lies inside its border, so the border's pixel
    // doesn't count here.
    EXPECT_EQ(q, (POINT{5, 6}));
    RECT r;
    GetWindowRect(inner.hwnd, &r);
    EXPECT_EQ(r, (RECT{116, 77, 166, 127}));

    // Lies within both inner (116 to 166, 77 to 127) and outer, so whichever is skipped, the other
    // can answer.
    const POINT inside{130, 90};
    EXPECT_EQ(WindowFromPoint(inside), inner.hwnd);
    EnableWindow(inner.hwnd, FALSE);
    EXPECT_EQ(WindowFromPoint(inside), outer.hwnd);
    // Enabled again first, so that hiding is the sole reason inner is skipped in the next check.
    EnableWindow(inner.hwnd, TRUE);
    ShowWindow(inner.hwnd, SW_HIDE);
    EXPECT_EQ(WindowFromPoint(inside), outer.hwnd);
    EXPECT_EQ(WindowFromPoint(POINT{5, 5}), nullptr);
}

TEST_F(WindowTreeTest, ChildReparentedToTheDesktopFloatsInItsOwnHost) {
    TestWindow& top = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {50, 50, 350, 250});
    TestWindow& list = Create(WS_CHILD | WS_BORDER, {0, 0, 80, 60}, top.hwnd, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    // SetParent returns the previous parent. The list has no WS_VISIBLE yet, so it moves to the
    // desktop while hidden.
    EXPECT_EQ(SetParent(list.hwnd, nullptr), top.hwnd);
    EXPECT_EQ(GetParent(list.hwnd), nullptr);
    // Places and shows the list in one call: 120 + 90 and 200 + 70 give the right and bottom edges
    // expected below. SWP_NOACTIVATE is why top must still be the active window afterwards.
    SetWindowPos(list.hwnd, nullptr, 120, 200, 90, 70, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    ProcessMessages();
    HostState state;
    ASSERT_TRUE(GetHostState(list.hwnd, &state));
    EXPECT_TRUE(state.shown);
    EXPECT_TRUE(state.frameless);
    EXPECT_EQ(state.kind, HostKind::Popup);
    EXPECT_TRUE(state.stayOnTop);
    EXPECT_FALSE(state.acceptsFocus);
    EXPECT_EQ(state.geometry, (RECT{120, 200, 210, 270}));
    RECT r;
    GetWindowRect(list.hwnd, &r);
    EXPECT_EQ(r, (RECT{120, 200, 210, 270}));
    EXPECT_EQ(GetActiveWindow(), top.hwnd);

    // With SWP_NOMOVE and SWP_NOSIZE the zeros are ignored, so this hides the list without moving
    // or shrinking it. The main window's host must stay shown.
    SetWindowPos(list.hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    ProcessMessages();
    ASSERT_TRUE(GetHostState(list.hwnd, &state));
    EXPECT_FALSE(state.shown);
    ASSERT_TRUE(GetHostState(top.hwnd, &state));
    EXPECT_TRUE(state.shown);
    EXPECT_FALSE(state.frameless);
}

TEST_F(WindowTreeTest, AShownHostKeepsItsWindowWhileItsFlagsAndPlaceChange) {
    TestWindow& tool =
        Create(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE, {600, 400, 820, 700}, nullptr, WS_EX_TOOLWINDOW);
    TestWindow& dialog =
        Create(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, {100, 100, 400, 300}, nullptr, WS_EX_DLGMODALFRAME);
    ProcessMessages();
    HostState state;
    ASSERT_TRUE(GetHostState(tool.hwnd, &state));
    EXPECT_EQ(state.kind, HostKind::Tool);
    // The style has neither WS_MINIMIZEBOX nor WS_MAXIMIZEBOX, and WS_THICKFRAME keeps the window
    // resizable. The dialog lacks WS_THICKFRAME, hence its fixed size.
    EXPECT_FALSE(state.minimizeButton || state.maximizeButton || state.fixedSize);
    ASSERT_TRUE(GetHostState(dialog.hwnd, &state));
    EXPECT_EQ(state.kind, HostKind::Dialog);
    EXPECT_TRUE(state.fixedSize);

    // Stay-on-top on and off, moves and sizes: the window is never hidden and shown again.
    SetWindowPos(tool.hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // SWP_NOZORDER makes the null insert-after handle ignored, so the move must not undo the
    // topmost state set just before.
    SetWindowPos(tool.hwnd, nullptr, 580, 380, 240, 320, SWP_NOZORDER | SWP_NOACTIVATE);
    ProcessMessages();
    ASSERT_TRUE(GetHostState(tool.hwnd, &state));
    EXPECT_TRUE(state.stayOnTop);
    SetWindowPos(tool.hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ProcessMessages();
    ASSERT_TRUE(GetHostState(tool.hwnd, &state));
    EXPECT_FALSE(state.stayOnTop);
    EXPECT_TRUE(state.shown);
    // A count still at 1 shows that the flag changes didn't hide the host and show it again, which
    // checking the shown state alone would miss.
    EXPECT_EQ(state.shows, 1);
    EXPECT_EQ(state.geometry, (RECT{580, 380, 820, 700}));
}

TEST_F(WindowTreeTest, SetWindowPosMovesSizesAndOrdersAsItsFlagsSay) {
    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 300, 300});
    TestWindow& a = Create(WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, top.hwnd);
    TestWindow& b = Create(WS_CHILD | WS_VISIBLE, {10, 10, 60, 60}, top.hwnd);
    // GW_CHILD gives the topmost child; b, created last, is expected above a.
    EXPECT_EQ(GetWindow(top.hwnd, GW_CHILD), b.hwnd);

    // Drops the messages recorded so far, so the counts cover just the next SetWindowPos.
    a.Clear();
    // The 99 x 99 is a decoy that SWP_NOSIZE must ignore: the window stays 50 x 50 and ends at 80,
    // 90.
    SetWindowPos(a.hwnd, nullptr, 30, 40, 99, 99, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(a.Count(WM_WINDOWPOSCHANGED), 1);
    EXPECT_EQ(a.Count(WM_MOVE), 1);
    EXPECT_EQ(a.Count(WM_SIZE), 0);
    RECT r;
    GetWindowRect(a.hwnd, &r);
    EXPECT_EQ(r, (RECT{30, 40, 80, 90}));
    EXPECT_EQ(GetWindow(top.hwnd, GW_CHILD), b.hwnd);

    a.Clear();
    // Here SWP_NOMOVE discards the position 0, 0, and without SWP_NOZORDER the handle HWND_TOP
    // takes effect and raises a above b.
    SetWindowPos(a.hwnd, HWND_TOP, 0, 0, 70, 20, SWP_NOMOVE);
    EXPECT_EQ(a.Count(WM_SIZE), 1);
    EXPECT_EQ(a.Count(WM_MOVE), 0);
    EXPECT_EQ(GetWindow(top.hwnd, GW_CHILD), a.hwnd);
    SetWindowPos(a.hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(top.hwnd, GW_CHILD), b.hwnd);
    EXPECT_EQ(GetWindow(b.hwnd, GW_HWNDNEXT), a.hwnd);

    // ShowWindow returns whether the window was visible before, not whether the call succeeded:
    // true when hiding a, then false when showing it again.
    EXPECT_TRUE(ShowWindow(a.hwnd, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(a.hwnd));
    EXPECT_FALSE(ShowWindow(a.hwnd, SW_SHOWNA));
    EXPECT_TRUE(IsWindowVisible(a.hwnd));
    ShowWindow(top.hwnd, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(a.hwnd));
    // IsWindowVisible also depends on the ancestors, while the window's own WS_VISIBLE bit
    // survives the hiding of its parent.
    EXPECT_TRUE(GetWindowLongPtr(a.hwnd, GWL_STYLE) & WS_VISIBLE);
}
}  // namespace
