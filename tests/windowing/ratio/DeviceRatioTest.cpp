// Drawing on a window whose image is kept at the screen's device pixel ratio (run once per
// ratio): the image's size, text at device resolution, lines and frames in whole device pixels,
// XOR drawing that undoes itself, and reading back in logical units.
#include <QGuiApplication>
#include <QImage>
#include <QWindow>
#include <cmath>
#include <functional>
#include <set>
#include "RatioTesting.h"
#include "TestWindows.h"
#include "UiDriver.h"

namespace {
constexpr COLORREF White = 0xFFFFFF;
constexpr COLORREF Black = 0x000000;
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

QRgb Rgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

class DeviceRatioTest : public WindowTest {
protected:
    // A shown top-level window, its client area filled with one colour, and a DC on it.
    HDC Open(int width, int height, COLORREF fill = White) {
        top = Create(WS_POPUP | WS_VISIBLE, {0, 0, width, height}).hwnd;
        UiDriver::ProcessMessages();
        dc = GetDC(top);
        Fill({0, 0, width, height}, fill);
        return dc;
    }
    void TearDown() override {
        if (dc) ReleaseDC(top, dc);
        WindowTest::TearDown();
    }
    void Fill(RECT r, COLORREF color) {
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
    void Line(int x1, int y1, int x2, int y2) {
        MoveToEx(dc, x1, y1, nullptr);
        LineTo(dc, x2, y2);
    }
    // The window's image in its own pixels.
    QImage Shot(const std::string& name) {
        return QImage(QString::fromStdString(UiDriver::Screenshot(top, AtRatio(name))));
    }

    HWND top = nullptr;
    HDC dc = nullptr;
};
}  // namespace

TEST_F(DeviceRatioTest, TheImageHasTheScaledPixelSizeAndFollowsTheWindowsSize) {
    Open(120, 75);
    HostState state;
    ASSERT_TRUE(GetHostState(top, &state));
    EXPECT_EQ(state.ratio, Ratio());
    EXPECT_EQ(state.imageSize, (SIZE{Px(120), Px(75)}));
    SetWindowPos(top, nullptr, 0, 0, 101, 33, SWP_NOMOVE | SWP_NOZORDER);
    UiDriver::ProcessMessages();
    ASSERT_TRUE(GetHostState(top, &state));
    EXPECT_EQ(state.imageSize, (SIZE{Px(101), Px(33)}));
    // Positions and sizes stay logical.
    RECT client;
    GetClientRect(top, &client);
    EXPECT_EQ(client.right, 101);
    EXPECT_EQ(client.bottom, 33);
    EXPECT_EQ(Shot("ratio-size").size(), QSize(Px(101), Px(33)));
}

TEST_F(DeviceRatioTest, TextIsDrawnAtTheDeviceResolutionWithLogicalMetrics) {
    constexpr int width = 220, height = 40;
    Open(width, height);
    LOGFONT logFont;
    logFont.lfHeight = -15;
    logFont.lfFaceName = "Sans";
    HFONT font = CreateFontIndirect(&logFont);
    const std::string text = "Crisp Wg 9 rows";
    HGDIOBJ oldFont = SelectObject(dc, font);
    TextOut(dc, 4, 6, text);
    // The same text drawn at one image pixel per logical pixel.
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    RECT all{0, 0, width, height};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HGDIOBJ oldMemoryFont = SelectObject(memory, font);
    TextOut(memory, 4, 6, text);
    SIZE onWindow{}, inMemory{};
    GetTextExtentPoint32(dc, text, &onWindow);
    GetTextExtentPoint32(memory, text, &inMemory);
    EXPECT_EQ(onWindow, inMemory);

    // Compare the window's pixels with the 1x text blown up to the same size.
    const QImage shot = Shot("ratio-text");
    int ink = 0, differing = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const int lx = int(std::ceil((x + 0.5) / Ratio())) - 1;
            const int ly = int(std::ceil((y + 0.5) / Ratio())) - 1;
            const QRgb blownUp = Rgb(GetPixel(memory, lx, ly));
            ink += (shot.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
            differing += (shot.pixel(x, y) & 0xFFFFFF) != (blownUp & 0xFFFFFF);
        }
    }
    ASSERT_GT(ink, 0);
    if (Ratio() == 1)
        EXPECT_EQ(differing, 0);
    else
        EXPECT_GT(differing, ink / 4) << "the text is a pixel-scaled copy of the 1x text";
    SelectObject(memory, oldMemoryFont);
    SelectObject(memory, oldBitmap);
    DeleteDC(memory);
    DeleteObject(bitmap);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

TEST_F(DeviceRatioTest, AOnePixelLineBetweenTwoCellsIsWholeDevicePixelsWithoutGaps) {
    Open(200, 200, Blue);
    // Two cells and the grid line between them, at several places: at a fractional ratio the
    // line falls on one or two device pixels depending on where it lies.
    std::set<int> widths;
    for (const int at : {30, 31, 32, 33}) {
        const int band = 10 * (at - 30);
        // Side by side, the line vertical.
        Fill({10, band, at, band + 6}, Red);
        Line(at, band, at, band + 6);
        Fill({at + 1, band, at + 40, band + 6}, Green);
        // One above the other, the line horizontal.
        Fill({100 + band, 10, 106 + band, at}, Red);
        Line(100 + band, at, 106 + band, at);
        Fill({100 + band, at + 1, 106 + band, at + 40}, Green);
    }
    const QImage shot = Shot("ratio-grid-lines");
    const auto runs = [&](auto pixelAt, int from, int to) {
        // The colours along the scan, each with the length of its run.
        std::vector<std::pair<QRgb, int>> out;
        for (int i = from; i < to; ++i) {
            const QRgb p = pixelAt(i) & 0xFFFFFF;
            if (out.empty() || out.back().first != p)
                out.emplace_back(p, 1);
            else
                ++out.back().second;
        }
        return out;
    };
    for (const int at : {30, 31, 32, 33}) {
        const int band = 10 * (at - 30);
        const int row = Px(band) + 1;
        const int column = Px(100 + band) + 1;
        const auto across = runs([&](int x) { return shot.pixel(x, row); }, Px(10), Px(at + 40));
        const auto down = runs([&](int y) { return shot.pixel(column, y); }, Px(10), Px(at + 40));
        for (const auto& scan : {across, down}) {
            ASSERT_EQ(scan.size(), 3u) << at;
            EXPECT_EQ(scan[0].first, Rgb(Red) & 0xFFFFFF);
            EXPECT_EQ(scan[1].first, 0u);
            EXPECT_EQ(scan[2].first, Rgb(Green) & 0xFFFFFF);
            EXPECT_EQ(scan[1].second, Px(at + 1) - Px(at)) << at;
            widths.insert(scan[1].second);
        }
    }
    const std::set<int> expected = Ratio() == 1.5 ? std::set<int>{1, 2} : std::set<int>{int(Ratio())};
    EXPECT_EQ(widths, expected);
}

TEST_F(DeviceRatioTest, XorDrawingTwiceLeavesTheImageAsItWas) {
    Open(160, 100);
    Fill({20, 20, 90, 70}, Red);
    TextOut(dc, 30, 40, "Value");
    const QImage before = Shot("ratio-xor-before");
    HPEN pen = CreatePen(PS_SOLID, 1, White);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    const RECT focus{25, 30, 97, 52};
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"divider line",
         [&] {
             SetROP2(dc, R2_XORPEN);
             Line(57, 0, 57, 100);
             SetROP2(dc, R2_COPYPEN);
         }},
        {"focus rectangle", [&] { DrawFocusRect(dc, &focus); }},
        {"inverted block", [&] { PatBlt(dc, 11, 13, 37, 29, DSTINVERT); }},
    };
    for (const Case& c : cases) {
        c.draw();
        EXPECT_NE(Shot("ratio-xor-once"), before) << c.name;
        c.draw();
        EXPECT_EQ(Shot("ratio-xor-twice"), before) << c.name;
    }
    // The divider is as wide as one logical pixel.
    SetROP2(dc, R2_XORPEN);
    Line(57, 0, 57, 100);
    const QImage once = Shot("ratio-xor-divider");
    int changed = 0;
    for (int x = 0; x < once.width(); ++x) changed += once.pixel(x, Px(5)) != before.pixel(x, Px(5));
    EXPECT_EQ(changed, Px(58) - Px(57));
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

TEST_F(DeviceRatioTest, ReadingBackAndTheMouseStayInLogicalUnits) {
    Open(120, 80);
    SetPixel(dc, 7, 9, Red);
    EXPECT_EQ(GetPixel(dc, 7, 9), Red);
    EXPECT_EQ(GetPixel(dc, 8, 9), White);
    Fill({20, 20, 30, 25}, Green);
    // Copied to a bitmap of the logical size, the window reads as drawn in logical pixels.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 120, 80);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, 120, 80, dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(memory, 7, 9), Red);
    EXPECT_EQ(GetPixel(memory, 8, 9), White);
    for (const POINT p : {POINT{20, 20}, POINT{29, 24}}) EXPECT_EQ(GetPixel(memory, p.x, p.y), Green);
    for (const POINT p : {POINT{19, 20}, POINT{30, 24}, POINT{25, 25}}) EXPECT_EQ(GetPixel(memory, p.x, p.y), White);
    BITMAP info{};
    GetObject(bitmap, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 120);

    // A two-colour picture copied onto the window: sharp blocks at whole ratios, smoothed at
    // fractional ones.
    RECT left{0, 0, 5, 80}, right{5, 0, 10, 80};
    FillRect(memory, &left, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FillRect(memory, &right, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    StretchBlt(dc, 40, 40, 30, 10, memory, 0, 0, 10, 10, SRCCOPY);
    const QImage shot = Shot("ratio-stretched");
    std::set<QRgb> colours;
    for (int x = Px(40); x < Px(70); ++x) colours.insert(shot.pixel(x, Px(45)) & 0xFFFFFF);
    if (Ratio() == std::floor(Ratio()))
        EXPECT_EQ(colours, (std::set<QRgb>{0x000000, 0xFFFFFF}));
    else
        EXPECT_GT(colours.size(), 2u);
    SelectObject(memory, oldBitmap);
    DeleteDC(memory);
    DeleteObject(bitmap);

    // A click lands at the logical point it was aimed at.
    TestWindow& child = Create(WS_CHILD | WS_VISIBLE, {30, 30, 90, 70}, top);
    UiDriver::ProcessMessages();
    UiDriver::Click(child.hwnd, {17, 23});
    ASSERT_NE(child.Last(WM_LBUTTONDOWN), nullptr);
    EXPECT_EQ(PointOf(*child.Last(WM_LBUTTONDOWN)).x, 17);
    EXPECT_EQ(PointOf(*child.Last(WM_LBUTTONDOWN)).y, 23);
}

TEST_F(DeviceRatioTest, AScaledBitmapIsDrawnAtItsScaleAndCopiedOntoTheWindowPixelForPixel) {
    Open(120, 60);
    const double ratio = GetDeviceScale(dc);
    EXPECT_EQ(ratio, Ratio());
    // A diagonal, a frame and text: drawn once on the window, once on a bitmap at the window's
    // scale that is then copied next to it. An even logical distance keeps both at the same
    // place within the device pixels at 1.5 too.
    constexpr int kWidth = 40, kHeight = 30, kCopyX = 60;
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateScaledBitmap(kWidth, kHeight, 32, ratio);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    const auto draw = [&](HDC target, int x) {
        HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        RECT r{x, 0, x + kWidth, kHeight};
        FillRect(target, &r, white);
        HBRUSH red = CreateSolidBrush(Red);
        FrameRect(target, &r, red);
        DeleteObject(red);
        MoveToEx(target, x + 2, 27, nullptr);
        LineTo(target, x + 37, 3);
        TextOut(target, x + 4, 8, "Ag");
    };
    draw(dc, 0);
    draw(memory, 0);
    BitBlt(dc, kCopyX, 0, kWidth, kHeight, memory, 0, 0, SRCCOPY);
    const QImage shot = Shot("ratio-scaled-bitmap");
    const QRect drawn = QRect(0, 0, Px(kWidth), Px(kHeight));
    EXPECT_EQ(shot.copy(drawn.translated(Px(kCopyX), 0)), shot.copy(drawn));

    // Everything but drawing sees the logical size and logical pixels.
    BITMAP info{};
    GetObject(bitmap, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, kWidth);
    EXPECT_EQ(info.bmHeight, kHeight);
    EXPECT_EQ(GetBitmapBits(bitmap, 0, nullptr), kWidth * kHeight * 4);
    for (const POINT p : {POINT{0, 0}, POINT{20, 15}, POINT{39, 29}, POINT{5, 10}})
        EXPECT_EQ(GetPixel(memory, p.x, p.y), GetPixel(dc, p.x, p.y)) << p.x << "," << p.y;
    std::vector<uint32_t> bits(kWidth * kHeight, 0x0000FF00);
    EXPECT_EQ(SetBitmapBits(bitmap, DWORD(bits.size() * 4), bits.data()), LONG(bits.size() * 4));
    EXPECT_EQ(GetPixel(memory, 39, 29), Green);
    SelectObject(memory, oldBitmap);
    DeleteDC(memory);
    DeleteObject(bitmap);
    EXPECT_EQ(CreateScaledBitmap(10, 10, 32, 0.5), nullptr);
}

TEST_F(DeviceRatioTest, AMadeCursorIsShownAtTheWindowsRatioWithItsHotSpotInLogicalUnits) {
    Open(100, 60);
    // 16 x 4: a black row, a white row, two clear rows.
    const BYTE andPlane[2 * 4] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    const BYTE xorPlane[2 * 4] = {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00};
    HCURSOR made = CreateCursor(nullptr, 5, 1, 16, 4, andPlane, xorPlane);
    ASSERT_NE(made, nullptr);
    UiDriver::MoveTo(top, {20, 20});
    SetCursor(made);
    const POINT screen = UiDriver::ToScreen(top, {20, 20});
    QWindow* window = QGuiApplication::topLevelAt(QPoint(screen.x, screen.y));
    ASSERT_NE(window, nullptr);
    const QCursor shown = window->cursor();
    EXPECT_EQ(shown.hotSpot(), QPoint(5, 1));
    EXPECT_EQ(shown.pixmap().devicePixelRatio(), Ratio());
    const QImage picture = shown.pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(Px(16), Px(4)));
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb expected = y < Px(1) ? 0xFF000000u : (y < Px(2) ? 0xFFFFFFFFu : 0x00000000u);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            ASSERT_EQ(qAlpha(expected) ? p : p & 0xFF000000u, expected) << x << "," << y;
        }
    }
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    EXPECT_TRUE(DestroyCursor(made));
}
