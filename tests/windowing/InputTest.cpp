// Input through the host: mouse routing, double clicks, capture, cancel mode, focus and
// activation, keys and characters, the caret, cursors and metrics.
#include "TestWindows.h"
#include "UiDriver.h"

namespace {
// Drives windows with synthetic input, then checks the messages each window recorded along with
// shared state such as focus, capture, cursor and caret. Tests create their windows with Create,
// act through UiDriver or a direct call, and look at the count or the last message of a kind.
// Clear drops what the set-up recorded, so that later counts cover just the step under test. A
// window's handler can answer a message itself; returning nullopt leaves it to the usual handling.
class InputTest : public WindowTest {};

std::vector<UINT> MouseMessages(const TestWindow& w) {
    std::vector<UINT> out;
    for (const MSG& m : w.messages) {
        // The range holds the press, release and double-click messages of the left, right and
        // middle buttons. WM_MOUSEMOVE lies just below it, so pointer moves never disturb an exact
        // comparison of the list.
        if (m.message >= WM_LBUTTONDOWN && m.message <= WM_MBUTTONDBLCLK) out.push_back(m.message);
    }
    return out;
}

TEST_F(InputTest, ClicksGoToTheDeepestEnabledChildInItsClientCoordinates) {
    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {100, 100, 300, 300});
    TestWindow& child = Create(WS_CHILD | WS_VISIBLE | WS_BORDER, {20, 30, 120, 130}, top.hwnd);
    UiDriver::Click(child.hwnd, {5, 7}, VK_LBUTTON, MOD_SHIFT);
    ASSERT_NE(child.Last(WM_LBUTTONDOWN), nullptr);
    EXPECT_EQ(PointOf(*child.Last(WM_LBUTTONDOWN)), (POINT{5, 7}));
    EXPECT_EQ(child.Last(WM_LBUTTONDOWN)->wParam, MK_LBUTTON | MK_SHIFT);
    // On release, wParam lists the buttons that are still down, so MK_LBUTTON is gone and only
    // Shift is left.
    EXPECT_EQ(child.Last(WM_LBUTTONUP)->wParam, MK_SHIFT);
    EXPECT_EQ(top.Count(WM_LBUTTONDOWN), 0);
    POINT cursor;
    GetCursorPos(&cursor);
    // The popup has no frame, so its client area starts at 100,100. The child's origin, its
    // one-pixel border and the clicked point add up to 126,138.
    EXPECT_EQ(cursor, (POINT{100 + 20 + 1 + 5, 100 + 30 + 1 + 7}));

    // On the border: a non-client message with the hit code and screen coordinates.
    UiDriver::Click(top.hwnd, {20, 30});
    ASSERT_NE(child.Last(WM_NCLBUTTONDOWN), nullptr);
    EXPECT_EQ(LRESULT(child.Last(WM_NCLBUTTONDOWN)->wParam), HTBORDER);
    EXPECT_EQ(PointOf(*child.Last(WM_NCLBUTTONDOWN)), (POINT{120, 130}));

    // A disabled child is passed over, and the click at the same spot goes to the parent in the
    // parent's coordinates: 20 + 1 + 5 = 26 and 30 + 1 + 7 = 38.
    EnableWindow(child.hwnd, FALSE);
    top.Clear();
    UiDriver::Click(child.hwnd, {5, 7}, VK_RBUTTON);
    EXPECT_EQ(MouseMessages(top), (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP}));
    EXPECT_EQ(PointOf(*top.Last(WM_RBUTTONUP)), (POINT{26, 38}));
}

TEST_F(InputTest, DoubleClicksOnlyForClassesThatAskForThem) {
    struct Case {
        const char* className;
        std::vector<UINT> expected;
    };
    // The double-click message replaces the second press, it does not follow it. Both rows
    // therefore have four entries, and each press keeps its own release.
    const Case cases[] = {
        {PlainClass, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
        {DoubleClickClass, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
    };
    for (const Case& c : cases) {
        TestWindow& w = Create(WS_POPUP | WS_VISIBLE, {0, 0, 80, 80}, nullptr, 0, c.className);
        UiDriver::DoubleClick(w.hwnd, {10, 10});
        EXPECT_EQ(MouseMessages(w), c.expected) << c.className;
        DestroyWindow(w.hwnd);
    }
}

TEST_F(InputTest, CaptureTakesAllMouseInputUntilReleasedOrCancelled) {
    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
    TestWindow& a = Create(WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, top.hwnd);
    TestWindow& b = Create(WS_CHILD | WS_VISIBLE, {150, 0, 250, 100}, top.hwnd);
    TestWindow& other = Create(WS_POPUP | WS_VISIBLE, {400, 0, 500, 100});
    SetCapture(a.hwnd);
    UiDriver::Click(b.hwnd, {10, 20});
    UiDriver::MoveTo(other.hwnd, {5, 5});
    EXPECT_EQ(b.Count(WM_LBUTTONDOWN), 0);
    EXPECT_EQ(other.Count(WM_MOUSEMOVE), 0);
    ASSERT_NE(a.Last(WM_LBUTTONDOWN), nullptr);
    // The point is relative to the capturing window even when it lies outside it: b starts at 150,
    // so its x of 10 is 160 for a. In the same way the move over the other popup gives 400 + 5 =
    // 405.
    EXPECT_EQ(PointOf(*a.Last(WM_LBUTTONDOWN)), (POINT{160, 20}));
    EXPECT_EQ(PointOf(*a.Last(WM_MOUSEMOVE)), (POINT{405, 5}));

    // Capture taken over: the old window hears of it.
    SetCapture(b.hwnd);
    ASSERT_NE(a.Last(WM_CAPTURECHANGED), nullptr);
    // lParam names the window that gains the capture, not the one that loses it.
    EXPECT_EQ(HWND(a.Last(WM_CAPTURECHANGED)->lParam), b.hwnd);
    // WM_CANCELMODE ends the capture through DefWindowProc.
    SendMessage(b.hwnd, WM_CANCELMODE, 0, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(b.Count(WM_CAPTURECHANGED), 1);
    // Disabling a window cancels its modes first.
    b.Clear();
    EnableWindow(b.hwnd, FALSE);
    // The capture has already ended here, so this shows that disabling sends WM_CANCELMODE even to
    // a window that holds none.
    EXPECT_EQ(b.Count(WM_CANCELMODE), 1);
    EXPECT_EQ(b.Count(WM_ENABLE), 1);
}

TEST_F(InputTest, NoActivateDesktopChildTakesClicksButNeverFocusOrActivation) {
    TestWindow& form = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    TestWindow& edit = Create(WS_CHILD | WS_VISIBLE, {10, 10, 110, 30}, form.hwnd);
    // Created hidden as a child of the form and then moved to the desktop, the list keeps WS_CHILD
    // while floating free of the form, as a drop-down list does. SWP_NOACTIVATE below shows it
    // without disturbing the focus.
    TestWindow& list =
        Create(WS_CHILD | WS_BORDER, {0, 0, 100, 80}, form.hwnd, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, PlainClass);
    SetParent(list.hwnd, nullptr);
    SetFocus(edit.hwnd);
    SetWindowPos(list.hwnd, HWND_TOP, 10, 210, 100, 80, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    // Runs what the set-up left in the queue before the records are cleared; otherwise late
    // messages could be counted against the click.
    ProcessMessages();
    list.Clear();
    edit.Clear();
    UiDriver::Click(list.hwnd, {20, 20});
    EXPECT_EQ(list.Count(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(list.Count(WM_SETFOCUS), 0);
    EXPECT_EQ(list.Count(WM_ACTIVATE), 0);
    EXPECT_EQ(edit.Count(WM_KILLFOCUS), 0);
    EXPECT_EQ(GetFocus(), edit.hwnd);
    EXPECT_EQ(GetActiveWindow(), form.hwnd);
    // Null means that the change was refused: a successful call would have returned the previous
    // focus, which is edit.
    EXPECT_EQ(SetFocus(list.hwnd), nullptr);
    EXPECT_EQ(GetFocus(), edit.hwnd);
    // Keys still go to the focused edit.
    UiDriver::PressKey(VK_DOWN);
    EXPECT_EQ(edit.Count(WM_KEYDOWN), 1);
}

TEST_F(InputTest, ClickingAnotherWindowActivatesItUnlessItSaysNoActivate) {
    TestWindow& a = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 100, 100});
    TestWindow& aChild = Create(WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, a.hwnd);
    TestWindow& b = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {200, 0, 300, 100});
    // Fixes the starting state outright, whichever window the creation of b left active.
    SetActiveWindow(a.hwnd);
    SetFocus(aChild.hwnd);
    b.handler = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // MA_NOACTIVATE stops the activation but not the click, so b still receives the button
        // press.
        if (m == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
        return std::nullopt;
    };
    UiDriver::Click(b.hwnd, {5, 5});
    EXPECT_EQ(GetActiveWindow(), a.hwnd);
    EXPECT_EQ(b.Count(WM_LBUTTONDOWN), 1);

    b.handler = nullptr;
    aChild.Clear();
    a.Clear();
    UiDriver::Click(b.hwnd, {5, 5});
    EXPECT_EQ(GetActiveWindow(), b.hwnd);
    // Activation by default also moves the focus to the activated window. The child of a therefore
    // loses it, although the deactivated window is a itself.
    EXPECT_EQ(GetFocus(), b.hwnd);
    EXPECT_EQ(aChild.Count(WM_KILLFOCUS), 1);
    ASSERT_NE(a.Last(WM_ACTIVATE), nullptr);
    EXPECT_EQ(LOWORD(a.Last(WM_ACTIVATE)->wParam), WA_INACTIVE);
    EXPECT_EQ(LOWORD(b.Last(WM_ACTIVATE)->wParam), WA_CLICKACTIVE);
}

TEST_F(InputTest, KeysBecomeVirtualKeysAndCharactersForTheFocus) {
    TestWindow& form = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 100});
    TestWindow& edit = Create(WS_CHILD | WS_VISIBLE, {0, 0, 100, 20}, form.hwnd);
    SetFocus(edit.hwnd);
    edit.Clear();
    UiDriver::PressKey(VK_RETURN);
    UiDriver::Type("aB 中文");
    UiDriver::PressKey(VK_DELETE);
    std::vector<WPARAM> keys;
    std::u32string chars;
    for (const MSG& m : edit.messages) {
        if (m.message == WM_KEYDOWN) keys.push_back(m.wParam);
        if (m.message == WM_CHAR) chars += char32_t(m.wParam);
    }
    // Virtual keys carry no case, so "a" and "B" both appear as capitals here. The Chinese
    // characters have no virtual key and show up only as characters, Delete only as a key, and
    // Return as both.
    EXPECT_EQ(keys, (std::vector<WPARAM>{VK_RETURN, 'A', 'B', VK_SPACE, VK_DELETE}));
    EXPECT_EQ(chars, U"\raB 中文");
    // lParam marks releases.
    EXPECT_TRUE(edit.Last(WM_KEYUP)->lParam & (LPARAM(1) << 31));

    UiDriver::KeyDown(VK_SHIFT, MOD_SHIFT);
    // The high bit of the 16-bit result means "down", so a pressed key reads as a negative number.
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    UiDriver::KeyUp(VK_SHIFT);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    EXPECT_GE(GetKeyState(VK_LBUTTON), 0);
}

TEST_F(InputTest, CaretBelongsToOneWindowAndBalancesHideAndShow) {
    TestWindow& w = Create(WS_POPUP | WS_VISIBLE, {0, 0, 100, 40});
    ASSERT_TRUE(CreateCaret(w.hwnd, nullptr, 1, 14));
    // A new caret starts hidden once, and this call hides it a second time. Two ShowCaret calls
    // are thus accepted and the third has nothing left to undo.
    EXPECT_TRUE(HideCaret(nullptr));
    EXPECT_TRUE(ShowCaret(w.hwnd));
    EXPECT_TRUE(ShowCaret(w.hwnd));
    EXPECT_FALSE(ShowCaret(w.hwnd));
    SetCaretPos(12, 3);
    POINT p;
    ASSERT_TRUE(GetCaretPos(&p));
    EXPECT_EQ(p, (POINT{12, 3}));
    EXPECT_EQ(GetCaretBlinkTime(), 530u);
    DestroyWindow(w.hwnd);
    // The caret is gone together with the window that owned it.
    EXPECT_FALSE(GetCaretPos(&p));
}

TEST_F(InputTest, SetCursorAsksParentsFirstThenUsesTheClassCursor) {
    TestWindow& top = Create(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    TestWindow& child = Create(WS_CHILD | WS_VISIBLE, {10, 10, 110, 110}, top.hwnd);
    UiDriver::MoveTo(child.hwnd, {5, 5});
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
    ASSERT_NE(child.Last(WM_SETCURSOR), nullptr);
    EXPECT_EQ(LOWORD(std::uintptr_t(child.Last(WM_SETCURSOR)->lParam)), HTCLIENT);
    // The low word is the hit code, the high word the mouse message that caused the question.
    EXPECT_EQ(HIWORD(std::uintptr_t(child.Last(WM_SETCURSOR)->lParam)), WM_MOUSEMOVE);

    top.handler = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_SETCURSOR) return std::nullopt;
        SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
        // TRUE from the parent ends the handling. Without it the child would go on to set its
        // class cursor over this one.
        return TRUE;
    };
    UiDriver::MoveTo(child.hwnd, {6, 6});
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZEWE));

    // One bit per pixel: 16 pixels take 2 bytes a row, and 2 rows make 4 bytes in each plane. The
    // sizes passed to CreateCursor must match these arrays.
    const BYTE andPlane[2 * 2] = {0x3F, 0xFF, 0xFF, 0xFF};
    const BYTE xorPlane[2 * 2] = {0x40, 0x00, 0x00, 0x00};
    HCURSOR custom = CreateCursor(nullptr, 0, 0, 16, 2, andPlane, xorPlane);
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(DestroyCursor(custom));
    EXPECT_EQ(LoadCursor(nullptr, 1), nullptr);
}

TEST_F(InputTest, MetricsAndColoursAreTheClassicOnes) {
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    // The screen size depends on the host, so only its sign can be checked.
    EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0xC0C0C0u);
    // A COLORREF keeps blue in its high byte, so this value is dark blue, not dark red.
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), 0x800000u);
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), 0u);
    EXPECT_EQ(GetSysColor(25), 0u);
    EXPECT_GT(GetDoubleClickTime(), 0u);
}
}  // namespace
