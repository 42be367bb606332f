/*
 * Gives tests windows whose whole message traffic can be inspected. Create makes a record and
 * passes its address as the creation parameter; the window procedure stores it in the window at
 * WM_NCCREATE, then logs each message there and offers it to the record's handler before
 * DefWindowProc. Tests read the log through Count and Last, and TearDown destroys the windows that
 * are left.
 */
#include "TestWindows.h"
#include <algorithm>

namespace {
LRESULT TestProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE)
        SetWindowLongPtr(hwnd, GWLP_USERDATA,
                         reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams));
    auto* w = reinterpret_cast<TestWindow*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    if (w) {
        // Logged before the handler runs, so messages the handler answers are counted too.
        w->messages.push_back(MSG{hwnd, msg, wParam, lParam, 0, {}});
        if (w->handler) {
            if (auto answer = w->handler(hwnd, msg, wParam, lParam)) return *answer;
        }
        if (msg == WM_NCDESTROY) w->hwnd = nullptr;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

void RegisterTestClasses() {
    WNDCLASS wc;
    wc.lpfnWndProc = TestProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(std::uintptr_t(COLOR_WINDOW + 1));
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = PlainClass;
    RegisterClass(wc);
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = DoubleClickClass;
    RegisterClass(wc);
}
}  // namespace

int TestWindow::Count(UINT msg) const {
    return int(std::count_if(messages.begin(), messages.end(), [msg](const MSG& m) { return m.message == msg; }));
}

const MSG* TestWindow::Last(UINT msg) const {
    for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
        if (it->message == msg) return &*it;
    }
    return nullptr;
}

void WindowTest::SetUp() { RegisterTestClasses(); }

void WindowTest::TearDown() {
    // Windows without a parent go first and take their children with them; the second pass
    // destroys whatever is still alive.
    for (auto& w : windows) {
        if (w->hwnd && IsWindow(w->hwnd) && !GetParent(w->hwnd)) DestroyWindow(w->hwnd);
    }
    for (auto& w : windows) {
        if (w->hwnd && IsWindow(w->hwnd)) DestroyWindow(w->hwnd);
    }
    ReleaseCapture();
    SetExceptionHandler(nullptr);
    ProcessMessages();
}

TestWindow& WindowTest::Create(DWORD style, RECT r, HWND parent, DWORD exStyle, const char* className,
                               const std::string& text) {
    // The record must exist before the window, since messages arrive during creation. Each is
    // allocated separately, so the pointer kept in the window stays valid when the vector grows.
    windows.push_back(std::make_unique<TestWindow>());
    TestWindow& w = *windows.back();
    w.hwnd = CreateWindowEx(exStyle, className, text, style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                            nullptr, nullptr, &w);
    EXPECT_NE(w.hwnd, nullptr);
    return w;
}

POINT PointOf(const MSG& m) { return POINT{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)}; }
