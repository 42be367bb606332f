// Messages: subclassing, the queue, timers, the loops and where exceptions go.
#include <stdexcept>
#include "TestWindows.h"
#include "UiDriver.h"

namespace {
// Follows messages on their ways to a window procedure: sent ones run at once, posted ones wait
// until ProcessMessages, RunMessageLoop or RunModalLoop takes them from the queue. Tests put
// behaviour into a window through its handler, or replace the procedure itself, and compare what
// was recorded. Timers and exceptions are checked along the same dispatch path, since both depend
// on a loop that keeps running.
class MessageTest : public WindowTest {};

// These two are global because a window procedure is a plain function pointer and cannot carry
// state. The test clears the list and saves the old procedure before it sends anything.
std::vector<UINT> seenBySubclass;
WNDPROC previousProc = nullptr;

LRESULT SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    seenBySubclass.push_back(msg);
    // Answered here and not passed on, so the window's own record holds only WM_USER + 2.
    if (msg == WM_USER + 1) return 42;
    return CallWindowProc(previousProc, hwnd, msg, wParam, lParam);
}

TEST_F(MessageTest, ReplacedProcedureSeesMessagesFirstAndPassesThemOn) {
    TestWindow& w = Create(WS_POPUP, {0, 0, 50, 50});
    seenBySubclass.clear();
    previousProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(w.hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtr(w.hwnd, GWL_WNDPROC)), &SubclassProc);
    w.Clear();
    EXPECT_EQ(SendMessage(w.hwnd, WM_USER + 1, 0, 0), 42);
    SendMessage(w.hwnd, WM_USER + 2, 0, 0);
    EXPECT_EQ(seenBySubclass, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].message, WM_USER + 2);

    // An entry binds a procedure to a function; restoring the saved procedure unhooks it.
    int bound = 0;
    // Unlike SubclassProc, the lambda can capture local variables. The entry has to outlive its
    // use as the window's procedure, so the saved one is put back before the test ends.
    WindowProcEntry entry([&](HWND h, UINT m, WPARAM wp, LPARAM lp) {
        ++bound;
        return CallWindowProc(previousProc, h, m, wp, lp);
    });
    SetWindowLongPtr(w.hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(entry.Proc()));
    SendMessage(w.hwnd, WM_USER + 3, 0, 0);
    SetWindowLongPtr(w.hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
    SendMessage(w.hwnd, WM_USER + 4, 0, 0);
    EXPECT_EQ(bound, 1);
    // Both messages reach the window: the first through the lambda, the second directly.
    EXPECT_EQ(w.Count(WM_USER + 3) + w.Count(WM_USER + 4), 2);
}

TEST_F(MessageTest, PostedMessagesArriveLaterInOrderAndNotForDestroyedWindows) {
    TestWindow& w = Create(WS_POPUP, {0, 0, 50, 50});
    TestWindow& gone = Create(WS_POPUP, {0, 0, 50, 50});
    w.Clear();
    PostMessage(w.hwnd, WM_USER + 1, 1, 0);
    // Posted between the other two, this message disappears with its window and must not disturb
    // their order.
    PostMessage(gone.hwnd, WM_USER, 0, 0);
    PostMessage(w.hwnd, WM_USER + 2, 2, 0);
    EXPECT_EQ(w.Count(WM_USER + 1), 0);
    HWND goneHandle = gone.hwnd;
    DestroyWindow(goneHandle);
    EXPECT_FALSE(PostMessage(goneHandle, WM_USER, 0, 0));
    ProcessMessages();
    std::vector<UINT> posted;
    for (const MSG& m : w.messages) {
        // Leaves out system messages, which may arrive in between, and keeps those the test
        // posted.
        if (m.message >= WM_USER) posted.push_back(m.message);
    }
    EXPECT_EQ(posted, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
}

TEST_F(MessageTest, ExceptionsFromDispatchedMessagesReachTheHandlerAndTheLoopGoesOn) {
    std::vector<std::string> reported;
    SetExceptionHandler([&](std::exception& e) { reported.push_back(e.what()); });
    TestWindow& w = Create(WS_POPUP | WS_VISIBLE, {0, 0, 60, 60});
    w.handler = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_USER || m == WM_LBUTTONDOWN) throw std::runtime_error(m == WM_USER ? "posted" : "clicked");
        return std::nullopt;
    };
    PostMessage(w.hwnd, WM_USER, 0, 0);
    PostMessage(w.hwnd, WM_USER + 1, 0, 0);
    ProcessMessages();
    EXPECT_EQ(w.Count(WM_USER + 1), 1);
    UiDriver::Click(w.hwnd, {10, 10});
    EXPECT_EQ(reported, (std::vector<std::string>{"posted", "clicked"}));
    // The press threw, yet the release of the same click is still delivered.
    EXPECT_EQ(w.Count(WM_LBUTTONUP), 1);
    // Sent directly, the exception reaches the caller.
    EXPECT_THROW(SendMessage(w.hwnd, WM_USER, 0, 0), std::runtime_error);
    // Still two: the exception from the direct call went to the caller and not to the handler.
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(MessageTest, TimersPostTimerMessagesUntilKilled) {
    TestWindow& w = Create(WS_POPUP, {0, 0, 50, 50});
    EXPECT_EQ(SetTimer(w.hwnd, 7, 10, nullptr), 7u);
    UiDriver::Wait(80);
    const int ticks = w.Count(WM_TIMER);
    // A 10 ms timer could tick about eight times in 80 ms; asking for just two leaves room for a
    // slow machine.
    EXPECT_GE(ticks, 2);
    EXPECT_EQ(w.Last(WM_TIMER)->wParam, 7u);
    EXPECT_TRUE(KillTimer(w.hwnd, 7));
    UiDriver::Wait(40);
    // The exact count shows that no tick is delivered once the timer is killed.
    EXPECT_EQ(w.Count(WM_TIMER), ticks);
    EXPECT_FALSE(KillTimer(w.hwnd, 7));
}

TEST_F(MessageTest, MessageLoopRunsUntilQuitWithItsCode) {
    TestWindow& w = Create(WS_POPUP, {0, 0, 50, 50});
    w.handler = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_USER) PostQuitMessage(3);
        return std::nullopt;
    };
    PostMessage(w.hwnd, WM_USER + 5, 0, 0);
    PostMessage(w.hwnd, WM_USER, 0, 0);
    EXPECT_EQ(RunMessageLoop(), 3);
    EXPECT_EQ(w.Count(WM_USER + 5), 1);
    MSG msg;
    // The loop has consumed the quit message itself, so nothing is left to end a later loop early.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageTest, ModalLoopDisablesOtherWindowsUntilFinished) {
    TestWindow& main = Create(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    TestWindow& dialog = Create(WS_POPUP | WS_VISIBLE, {200, 0, 300, 100});
    bool done = false;
    bool mainEnabledInside = true;
    dialog.handler = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_USER) {
            mainEnabledInside = IsWindowEnabled(main.hwnd);
            UiDriver::Click(main.hwnd, {10, 10});
            done = true;
        }
        return std::nullopt;
    };
    main.Clear();
    // Posted before the loop starts, because RunModalLoop returns only after the handler has set
    // done. The checks inside the loop therefore have to run from this message.
    PostMessage(dialog.hwnd, WM_USER, 0, 0);
    RunModalLoop(dialog.hwnd, [&] { return done; });
    EXPECT_FALSE(mainEnabledInside);
    EXPECT_EQ(main.Count(WM_LBUTTONDOWN), 0);
    EXPECT_TRUE(IsWindowEnabled(main.hwnd));
    EXPECT_TRUE(IsWindowEnabled(dialog.hwnd));
}

TEST_F(MessageTest, WindowDataPropertiesAndTextCopies) {
    TestWindow& w = Create(WS_POPUP, {0, 0, 50, 50}, nullptr, 0, PlainClass, "中文");
    int value = 0;
    SetProp(w.hwnd, "owner", &value);
    EXPECT_EQ(GetProp(w.hwnd, "owner"), &value);
    EXPECT_EQ(RemoveProp(w.hwnd, "owner"), &value);
    EXPECT_EQ(GetProp(w.hwnd, "owner"), nullptr);
    EXPECT_EQ(GetWindowTextLength(w.hwnd), 6);
    // A buffer too small for the second character keeps only whole characters.
    char buffer[6] = {};
    // Of the 6 bytes one goes to the terminator. The first character takes 3 of the other 5, and
    // the second would need 3 where 2 are left.
    EXPECT_EQ(SendMessage(w.hwnd, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 3);
    EXPECT_STREQ(buffer, "中");
    SetWindowLongPtr(w.hwnd, GWL_ID, 17);
    EXPECT_EQ(GetDlgCtrlID(w.hwnd), 17);
}
}  // namespace
