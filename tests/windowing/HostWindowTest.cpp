/*
 * Runs real windows through clicks, typing, subclassing and drawing, and checks which messages
 * their procedures receive and in what order. The window procedures are plain functions, so they
 * report through global lists that the fixture empties before each test. Windows are made by the
 * fixture, which pumps messages so that they are painted before a test goes on, and destroys them
 * afterwards. Focus messages are recorded too, but the tests filter them out where they compare
 * click sequences.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiDriver.h"
#include "windowing/Windows.h"

namespace {

struct Seen {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
};
std::vector<Seen> g_seen;
std::vector<std::string> g_order;

bool Recorded(UINT msg) {
    return msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_LBUTTONDBLCLK || msg == WM_CHAR ||
           msg == WM_SETFOCUS || msg == WM_USER + 1;
}

LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Recording does not swallow the message; it still reaches DefWindowProc below.
    if (Recorded(msg)) g_seen.push_back({msg, wParam, lParam});
    if (msg == WM_USER + 1) g_order.push_back("class");
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
        FillRect(dc, &r, white);
        // FillRect does not leave the brush selected in the DC, so it can be deleted at once.
        DeleteObject(white);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        RECT box{10, 10, 40, 40};
        FillRect(dc, &box, red);
        DeleteObject(red);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 128));
        TextOut(dc, 50, 14, "对象查看器 Object inspector");
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Holds the procedure that SubclassProc passes messages on to, so it has to be set before the
// subclassed window receives any.
WNDPROC g_previous = nullptr;
LRESULT SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_USER + 1) g_order.push_back("subclass");
    return CallWindowProc(g_previous, hwnd, msg, wParam, lParam);
}

void RegisterOnce(const char* name, UINT style) {
    WNDCLASS wc;
    // A class stays registered after the test that made it, and registering the name again would
    // fail, so later set-ups stop here.
    if (GetClassInfo(nullptr, name, &wc)) return;
    wc.style = style;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = name;
    RegisterClass(wc);
}

class HostWindow : public ::testing::Test {
protected:
    HWND Make(const char* cls, int x, int y) {
        // WS_BORDER moves the client area inwards, but the tests click and read pixels in client
        // coordinates, so their numbers need no correction.
        HWND h = CreateWindowEx(0, cls, "test", WS_POPUP | WS_BORDER | WS_VISIBLE, x, y, 320, 120, nullptr, nullptr,
                                nullptr, nullptr);
        FWindows.push_back(h);
        UiDriver::ProcessMessages();
        return h;
    }
    void SetUp() override {
        // The two classes differ in CS_DBLCLKS alone, so a difference in the recorded messages
        // comes from that style.
        RegisterOnce("RecordDbl", CS_DBLCLKS);
        RegisterOnce("RecordPlain", 0);
        g_seen.clear();
        g_order.clear();
    }
    void TearDown() override {
        for (HWND h : FWindows) DestroyWindow(h);
        UiDriver::ProcessMessages();
    }
    std::vector<HWND> FWindows;
};

TEST_F(HostWindow, IsShownPaintedClickedAndTypedIntoThroughTheHost) {
    HWND h = Make("RecordDbl", 100, 100);
    ASSERT_TRUE(IsWindowVisible(h));
    SetFocus(h);
    UiDriver::Click(h, {25, 30});
    UiDriver::Type("a中");
    UiDriver::ProcessMessages();

    std::vector<UINT> kinds;
    for (const Seen& s : g_seen)
        if (s.Msg != WM_SETFOCUS) kinds.push_back(s.Msg);
    ASSERT_EQ(kinds, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_CHAR, WM_CHAR}));
    const Seen& down =
        *std::find_if(g_seen.begin(), g_seen.end(), [](const Seen& s) { return s.Msg == WM_LBUTTONDOWN; });
    EXPECT_EQ(LOWORD(down.LParam), 25);
    EXPECT_EQ(HIWORD(down.LParam), 30);
    // The two characters are the last messages recorded. The Chinese one arrives as a single
    // WM_CHAR with its code point, not as three UTF-8 bytes.
    EXPECT_EQ(g_seen[g_seen.size() - 2].WParam, WPARAM('a'));
    EXPECT_EQ(g_seen.back().WParam, WPARAM(0x4E2D));

    HDC dc = GetDC(h);
    // The red box covers 10 to 39 in both directions; (5, 60) lies outside it on the white ground.
    EXPECT_EQ(GetPixel(dc, 20, 20), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 5, 60), RGB(255, 255, 255));
    ReleaseDC(h, dc);
    const std::string png = UiDriver::Screenshot(h, "windowing-host-window");
    EXPECT_FALSE(png.empty());
}

TEST_F(HostWindow, DoubleClicksOnlyForClassesThatAskForThem) {
    HWND dbl = Make("RecordDbl", 100, 100);
    UiDriver::DoubleClick(dbl, {5, 5});
    std::vector<UINT> withStyle;
    for (const Seen& s : g_seen)
        if (s.Msg != WM_SETFOCUS) withStyle.push_back(s.Msg);
    // The second press arrives as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN, not in addition to
    // it.
    EXPECT_EQ(withStyle, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));

    g_seen.clear();
    // Placed at y = 300, below the first window, which ends at 220, so the clicks cannot land on
    // that one.
    HWND plain = Make("RecordPlain", 100, 300);
    UiDriver::DoubleClick(plain, {5, 5});
    std::vector<UINT> without;
    for (const Seen& s : g_seen)
        if (s.Msg != WM_SETFOCUS) without.push_back(s.Msg);
    EXPECT_EQ(without, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(HostWindow, AReplacedProcedureSeesMessagesFirstAndPassesThemOn) {
    HWND h = Make("RecordPlain", 100, 100);
    // SetWindowLongPtr returns the procedure it replaces, which must be the one the class was
    // registered with.
    g_previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
    EXPECT_EQ(g_previous, RecordingProc);
    // SendMessage returns after the procedures have run, so the order can be checked without
    // pumping.
    SendMessage(h, WM_USER + 1, 0, 0);
    EXPECT_EQ(g_order, (std::vector<std::string>{"subclass", "class"}));
    // Put back so that the messages of destroying the window go straight to the class procedure.
    SetWindowLongPtr(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_previous));
}

TEST_F(HostWindow, AnXorLineDrawnTwiceDisappearsAndDrawingOutsidePaintingShows) {
    HWND h = Make("RecordPlain", 100, 100);
    HDC dc = GetDC(h);
    // Read rather than assumed, because the expected colour after one pass is computed from it.
    const COLORREF before = GetPixel(dc, 60, 80);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(dc, pen);
    SetROP2(dc, R2_XORPEN);
    MoveToEx(dc, 50, 80, nullptr);
    LineTo(dc, 150, 80);
    const COLORREF once = GetPixel(dc, 60, 80);
    // The first line left the current position at (150, 80), so the start is set again to cover
    // the same pixels.
    MoveToEx(dc, 50, 80, nullptr);
    LineTo(dc, 150, 80);
    EXPECT_NE(once, before);
    // XOR with white flips all 24 colour bits, and flipping them a second time restores the pixel.
    EXPECT_EQ(once, before ^ RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 60, 80), before);
    SelectObject(dc, old);
    DeleteObject(pen);
    ReleaseDC(h, dc);
}

}  // namespace
