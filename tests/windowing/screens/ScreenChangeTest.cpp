// A window moved between two screens of different device pixel ratios (the offscreen platform
// given a standard screen and a dense one to its right): its image, its painting and the
// cursor it shows follow the screen it is on.
#include <QGuiApplication>
#include <QImage>
#include <QWindow>
#include "TestWindows.h"
#include "UiDriver.h"

namespace {
constexpr COLORREF Red = RGB(255, 0, 0);

class ScreenChangeTest : public WindowTest {
protected:
    // The ratio the window's image is kept at, and the image's size.
    std::pair<double, SIZE> Image() {
        HostState state;
        EXPECT_TRUE(GetHostState(top->hwnd, &state));
        return {state.ratio, state.imageSize};
    }
    void MoveTo(int x) {
        SetWindowPos(top->hwnd, nullptr, x, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        UiDriver::ProcessMessages();
    }
    QCursor ShownCursor() {
        const POINT screen = UiDriver::ToScreen(top->hwnd, {20, 20});
        QWindow* window = QGuiApplication::topLevelAt(QPoint(screen.x, screen.y));
        return window ? window->cursor() : QCursor();
    }

    TestWindow* top = nullptr;
};
}  // namespace

TEST_F(ScreenChangeTest, AWindowMovedToADenserScreenIsDrawnAgainAtItsRatio) {
    top = &Create(WS_POPUP | WS_VISIBLE, {100, 100, 220, 160});
    top->handler = [](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        HBRUSH red = CreateSolidBrush(Red);
        RECT r{10, 10, 30, 20};
        FillRect(dc, &r, red);
        DeleteObject(red);
        EndPaint(hwnd, &ps);
        return 0;
    };
    UiDriver::ProcessMessages();
    ASSERT_EQ(Image().first, 1.0);
    EXPECT_EQ(Image().second, (SIZE{120, 60}));
    const BYTE andPlane[2 * 2] = {0x00, 0x00, 0xFF, 0xFF};
    const BYTE xorPlane[2 * 2] = {0x00, 0x00, 0x00, 0x00};
    HCURSOR made = CreateCursor(nullptr, 3, 1, 16, 2, andPlane, xorPlane);
    UiDriver::MoveTo(top->hwnd, {20, 20});
    SetCursor(made);
    EXPECT_EQ(ShownCursor().pixmap().size(), QSize(16, 2));

    top->Clear();
    MoveTo(1000);
    EXPECT_EQ(Image().first, 2.0);
    EXPECT_EQ(Image().second, (SIZE{240, 120}));
    RECT client;
    GetClientRect(top->hwnd, &client);
    EXPECT_EQ(client.right, 120);
    EXPECT_GE(top->Count(WM_PAINT), 1);
    const QImage shot(QString::fromStdString(UiDriver::Screenshot(top->hwnd, "screens-dense")));
    ASSERT_EQ(shot.size(), QSize(240, 120));
    EXPECT_EQ(shot.pixel(20, 20) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shot.pixel(59, 39) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(shot.pixel(60, 40) & 0xFFFFFF, 0xFF0000u);
    // The mouse is still over the window: its cursor is made again for the dense screen.
    const QCursor dense = ShownCursor();
    EXPECT_EQ(dense.pixmap().size(), QSize(32, 4));
    EXPECT_EQ(dense.pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(dense.hotSpot(), QPoint(3, 1));

    MoveTo(100);
    EXPECT_EQ(Image().first, 1.0);
    EXPECT_EQ(Image().second, (SIZE{120, 60}));
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    DestroyCursor(made);
}
